// One football club: its seat, league, player standard, fans, finances, teams and
// honours, with the impact and level derived from them. Clubs refer to their city,
// country, league, ground and owner by id.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ClubItem.h"
#include "framework/IdentSet.h"
#include "framework/JsonOut.h"
#include "framework/UnitData.h"
#include "world/club/FiscalData.h"
#include "world/record/WAwardData.h"
#include "world/record/WPrizeData.h"
#include "world/record/RecordMap.h"

class ChiefData;
class CityData;
class CntryData;
class CoachData;
class FieldData;
class MatchData;
class PlayerData;
class TeamData;
class TeamMgr;
class TyconData;

enum ClubKindEnum { ClubKindTycon = 1, ClubKindMember = 2 };

class ClubData final : public UnitData<ChiefData> {
 public:
  explicit ClubData(ChiefData* main);
  ~ClubData() override;

  // A club of the tables (new game).
  void Init(const ClubItem& conf);
  // A founded club.
  void Init(int id, std::string name, int kind, int city, int union_id, int fan_count, int std_player);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  void Reset() override;

  void AttachData();
  void DetachData();
  void AddPlayer(const PlayerData& data);
  void DelPlayer(int id);
  void TeamUpdate();
  // The least current ability a coach needs for the club team of that kind.
  int CoackLimit(int team) const;
  void SignCoach(CoachData& data, TeamData& team);
  void UpdMatch(const MatchData* data);
  void TyconBuy(TyconData& data);
  int CalcScore(int date) const;
  void AppendAward(int id, int date, int rank, int impact);
  void AppendPrize(int id, int date, int rank, int score, int impact);
  void CalcImpact(bool init);
  // The player standard at the start of a rest period.
  void StdUpdate();
  // Transfers while the window is open; the monthly books, fans, members and growth.
  void NextDay() override;
  void NextMonth() override;

  int ID() const { return id_; }
  const std::string& Name() const { return name_; }
  void Name(std::string value) { name_ = std::move(value); }
  int Kind() const { return kind_; }
  int Rank() const { return rank_; }
  void Rank(int value) { rank_ = value; }
  int City() const { return city_; }
  int Union() const { return union_; }
  int Field() const { return field_; }
  void Field(int value) { field_ = value; }
  int Match() const { return match_; }
  int Level() const { return level_; }
  int Impact() const { return impact_; }
  int FanCount() const { return fan_count_; }
  void FanCount(int value) { fan_count_ = value; }
  int StdPlayer() const { return std_player_; }
  int TrfWindow() const { return trf_window_; }
  void TrfWindow(int value);
  FiscalData& Fiscal() { return fiscal_; }
  const FiscalData& Fiscal() const { return fiscal_; }
  RecordMap<WAwardData>& Awards() { return awards_; }
  const RecordMap<WAwardData>& Awards() const { return awards_; }
  RecordMap<WPrizeData>& Prizes() { return prizes_; }
  const RecordMap<WPrizeData>& Prizes() const { return prizes_; }
  // Transfer targets by id; a target that has left the game is simply not found.
  std::vector<int>& TgtPlayers() { return tgt_players_; }
  OrderedMap<int, std::vector<int>>& TgtCoachs() { return tgt_coachs_; }
  IdentSet& PlayerSet() { return players_; }
  const IdentSet& PlayerSet() const { return players_; }
  bool OfMaster() const;
  std::vector<PlayerData*> Players() const;

  // Declared last: their names are also the names of the classes they return.
  ::TeamMgr& TeamMgr() { return *team_mgr_; }
  const ::TeamMgr& TeamMgr() const { return *team_mgr_; }
  ::CityData* CityData() const;
  ::FieldData* FieldData() const;
  ::MatchData* MatchData() const;
  ::CntryData* UnionData() const;

 private:
  void InitCommon();
  // The game news of a club of the player's country.
  void MasterNote(const std::string& desc, std::vector<std::string> args);

  int id_ = 0;
  std::string name_;
  int kind_ = 0;
  int rank_ = 0;
  int city_ = 0;
  int union_ = 0;
  int field_ = 0;
  int match_ = 0;
  int level_ = 0;
  int impact_ = 0;
  int fan_count_ = 0;
  int std_player_ = 0;
  int trf_window_ = 0;
  FiscalData fiscal_;
  std::unique_ptr<::TeamMgr> team_mgr_;
  RecordMap<WAwardData> awards_;
  RecordMap<WPrizeData> prizes_;
  std::vector<int> tgt_players_;
  OrderedMap<int, std::vector<int>> tgt_coachs_;
  IdentSet players_;
  // Runs of the pack kept as text with the values they were written from: the name and
  // the seat change a few times in a game, the standard and the window a few times a
  // season, the books every month while the club has an owner or members (most have
  // neither); the rank and the fans change every month.
  Json::MemberRun<int, std::string, int> name_run_;
  Json::MemberRun<int, int, int> seat_run_;
  Json::MemberRun<int, int, int, int, std::int64_t, std::int64_t, std::int64_t> books_run_;
};
