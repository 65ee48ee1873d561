// One competition of the world and its editions: a daily state machine that opens an
// edition in its years, fills its entrants through its strategy, sells its broadcast
// rights, draws, dates and plays its stages, then ranks the entrants on its closing
// date and hands out prizes and money. Only the month-day of the next action is kept.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/MatchItem.h"
#include "framework/IdentSet.h"
#include "framework/JsonOut.h"
#include "framework/UnitData.h"
#include "world/match/StepData.h"
#include "world/record/GPrizeData.h"

class ChiefData;
class MatchFightData;
class TeamData;
class UnionData;
struct RelayItem;

enum MatchKindEnum { MatchKindLeague = 1, MatchKindCup = 2 };
enum MatchMainEnum { MatchMainClub = 1, MatchMainCntry = 2 };

class MatchData final : public UnitData<ChiefData> {
 public:
  explicit MatchData(ChiefData* main) : UnitData<ChiefData>(main) {}

  // New game, from the competition's row.
  void Init(const MatchItem& conf);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  // Clears the stages.
  void Reset() override { steps_.clear(); }
  void NextDay() override;

  // The month-day stage `step` starts on, or −1 when it is not played.
  int StepDate(int step) const;
  // Sets the next action date after a matchday of the stage.
  void StepNext(StepData& step);
  // True to play the stage's matchday now; false when an event waits for the player.
  bool CheckDual(StepData& step);
  // Whether a club match may be played on the date (yyyymmdd or mmdd).
  bool CheckDate(int date) const;
  void RelayDeal();
  // Plays the stage's current matchday; done is the player's match, already played.
  void DualDeal(StepData& step, MatchFightData* done);
  // Called with every match a matchday settles; empty unless a season runner counts
  // results (it is never saved and never changes a result).
  static std::function<void(const MatchData&, const MatchFightData&)> on_played;
  void OverDeal();
  // The group's entries in table order.
  std::vector<GroupUnit> GroupRank(int step, const GroupData& group) const;

  std::int64_t RelayFee() const;
  const RelayItem* RandRelay() const;
  void RelaySign(const RelayItem* relay, std::int64_t money);
  void UnionDiv();
  void SetupDiv(int percent);
  void JoinDiv();
  int CalcLevel();
  void UpdImpact(int value);
  bool CanSpread() const { return impact_ < score_; }

  // Untranslated name of an entrant; its team of the competition's team kind.
  std::string FightName(int id) const;
  TeamData* GetTeam(int id) const;
  int PrizeScore(float ratio) const;
  int PrizeImpact(float ratio) const;

  int ID() const { return id_; }
  int Rank() const { return rank_; }
  void Rank(int value) { rank_ = value; }
  int Date() const { return date_; }
  int Over() const { return over_; }
  int Relay() const { return relay_; }
  std::int64_t Money() const { return money_; }
  void Money(std::int64_t value) { money_ = value; }
  int Undiv() const { return undiv_; }
  void Undiv(int value) { undiv_ = value; }
  int Level() const { return level_; }
  int Score() const { return score_; }
  void Score(int value) { score_ = value < 9000 ? value + 1000 : 10000; }
  int Impact() const { return impact_; }
  // The row, looked up by id each time (rows can move when the tables change); null
  // only for a saved competition the tables no longer hold.
  const MatchItem* Conf() const;
  GPrizeData& Prize() { return prize_; }
  const GPrizeData& Prize() const { return prize_; }
  std::vector<StepData>& Steps() { return steps_; }
  const std::vector<StepData>& Steps() const { return steps_; }
  IdentSet& Joins() { return joins_; }
  const IdentSet& Joins() const { return joins_; }
  // The stage with the number, or null.
  StepData* Step(int step);

  std::string Name() const;
  std::string Stgy() const;
  int KindEnum() const;
  int MainEnum() const;
  int TeamKind() const;
  int Union() const;
  int CountLmt() const;
  int UpCount() const;
  int DwCount() const;
  int UnionLevel() const;
  bool UpCntry() const { return UnionLevel() > 1; }
  bool OfMaster() const;
  bool IsFight() const;
  bool HasMaster() const;
  // The player's assistant mutes this competition.
  bool IsMasked() const;
  // The stage row of this competition, or null.
  const MatchStep* StepRow(int step) const;

  // Declared last: the name is also the name of the class it returns.
  ::UnionData* UnionData() const;

 private:
  // One action of the state machine on today's date; true when another action may
  // follow on the same day (the next date was set to today).
  bool Act();
  void Placing(int mark, const std::vector<int>& order);
  void RankDiv();
  void RankDiv(const std::vector<int>& order);
  void PayEntrant(int id, std::int64_t amount, const char* note);
  void QueueEvent(const char* name, JsonObjectPtr args);
  int CalcLevel(bool note);
  int TodayMd() const;

  int id_ = 0;
  int rank_ = 0;
  int date_ = 0;
  int over_ = 1;
  int relay_ = 0;
  std::int64_t money_ = 0;
  int undiv_ = 0;
  int level_ = 0;
  int score_ = 0;
  int impact_ = 0;
  GPrizeData prize_;
  std::vector<StepData> steps_;
  IdentSet joins_;
  // The saved text of the members before the prizes and of the entrants, with the
  // values each was written from (the stages and the prizes keep their own).
  Json::MemberRun<int, int, int, int, int, std::int64_t, int, int, int> head_run_;
  Json::MemberRun<OrderedSet<int>> joins_run_;
  // A "MatchDual" is waiting for the player's matchday (not saved: after a load the
  // saved event is answered again).
  bool dual_wait_ = false;
};
