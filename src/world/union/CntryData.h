// One country's football association, the player's own or a computer-run one, with
// its registrations, standards, world rank history, rating, national teams,
// sponsorships and placings. The registry holds every country row of the tables.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/AwardItem.h"
#include "config/CntryItem.h"
#include "framework/IdentSet.h"
#include "framework/JsonOut.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"
#include "world/match/InviteData.h"
#include "world/record/SponsData.h"
#include "world/record/WPrizeData.h"
#include "world/record/RecordMap.h"
#include "world/union/TailText.h"
#include "world/union/UnionData.h"

class AreaData;
class CityData;
class ClubData;
class CoachData;
class ContData;
class FieldData;
class JudgeData;
class PlayerData;
class TeamMgr;
class TyconData;

class CntryData final : public UnionData {
 public:
  explicit CntryData(ChiefData* main);
  ~CntryData() override;

  void Init(const CntryItem& conf);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  void Reset() override;

  void CalcLimit();
  void CalcPotent();
  void CalcImpact(bool init);
  // Stores a world rank and keeps it in the rank history.
  void Rank(int value);
  void AddScore(int delta);
  // A placing in a competition (dated by the year), with its news and the new impact.
  void AppendPrize(int id, int year, int rank, int score, int impact);
  // The impact one place of an award adds, from its rank row.
  int CalcAward(const AwardRank& row) const;
  using UnionData::CalcAward;
  // The yearly ceremony of one of the country's awards.
  void CalcAward(GAwardData& award) override;
  // The country's season: its day, month and year steps.
  void NextDay() override;
  void NextMonth() override;
  void NextYear() override;
  void DelPlayer(int id);
  // Rebuilds the national squads from the country's players good enough for them.
  void TeamUpdate();
  // Whether the transfer window is open on the date (its month-day lies in a rest period).
  bool CanTransfer(int date) const;
  bool CanTransfer() const;

  int ID() const { return id_; }
  int Rank() const { return rank_; }
  int Field() const { return field_; }
  void Field(int value) { field_ = value; }
  int Level() const { return level_; }
  int Score() const { return score_; }
  int Impact() const { return impact_; }
  int AreaUnion() const { return area_union_; }
  int ContUnion() const { return cont_union_; }
  void ContUnion(int value) { cont_union_ = value; }
  int WorldUnion() const { return world_union_; }
  int PopCount() const { return pop_count_; }
  int EnvIndex() const { return env_index_; }
  void EnvIndex(int value) { env_index_ = value; }
  int RegPlayer() const { return reg_player_; }
  int RegCoach() const { return reg_coach_; }
  int RegJudge() const { return reg_judge_; }
  void RegPlayer(int value) { reg_player_ = value; }
  void RegCoach(int value) { reg_coach_ = value; }
  void RegJudge(int value) { reg_judge_ = value; }
  std::pair<int, int> LmtPlayer() const { return lmt_player_; }
  std::pair<int, int> LmtCoach() const { return lmt_coach_; }
  std::pair<int, int> LmtJudge() const { return lmt_judge_; }
  float PotPlayer() const { return pot_player_; }
  float PotCoach() const { return pot_coach_; }
  float PotJudge() const { return pot_judge_; }
  int StdPlayer() const { return std_player_; }
  int StdCoach() const { return std_coach_; }
  int StdJudge() const { return std_judge_; }
  void StdPlayer(int value) { std_player_ = value; }
  void StdCoach(int value) { std_coach_ = value; }
  void StdJudge(int value) { std_judge_ = value; }
  const std::vector<int>& Ranks() const { return ranks_; }
  InviteData& Invite() { return invite_; }
  OrderedMap<int, SponsData>& Sponss() { return sponss_; }
  RecordMap<WPrizeData>& Prizes() { return prizes_; }
  const RecordMap<WPrizeData>& Prizes() const { return prizes_; }
  IdentSet& PolicySet() { return policys_; }
  IdentSet& PlayerSet() { return players_; }
  IdentSet& CoachSet() { return coachs_; }
  IdentSet& JudgeSet() { return judges_; }
  IdentSet& TyconSet() { return tycons_; }
  IdentSet& CitySet() { return citys_; }
  const IdentSet& PlayerSet() const { return players_; }
  const IdentSet& CitySet() const { return citys_; }
  const IdentSet& TyconSet() const { return tycons_; }

  const CntryItem* Conf() const;
  std::string Name() const;
  int Kind() const;
  int Area() const;
  int Cont() const;
  int Ascii() const;
  int FigureName() const;
  std::string KindName() const;
  bool IsMaster() const;
  std::vector<const CntryPolicy*> Policys() const;
  std::vector<PlayerData*> Players() const;
  std::vector<CoachData*> Coachs() const;
  std::vector<JudgeData*> Judges() const;
  std::vector<TyconData*> Tycons() const;
  std::vector<CityData*> Citys() const;
  std::vector<ClubData*> Members() const;

  // Declared last: their names are also the names of the classes they return.
  ::TeamMgr& TeamMgr() { return *team_mgr_; }
  const ::TeamMgr& TeamMgr() const { return *team_mgr_; }
  ::AreaData* AreaData() const;
  ::ContData* ContData() const;
  ::FieldData* FieldData() const;

 private:
  void ClearSets();

  int id_ = 0;
  int rank_ = 0;
  int field_ = -1;
  int level_ = 0;
  int score_ = 0;
  int impact_ = 0;
  int area_union_ = 0;
  int cont_union_ = 0;
  int world_union_ = 0;
  int pop_count_ = 0;
  int env_index_ = 0;
  int reg_player_ = 0;
  int reg_coach_ = 0;
  int reg_judge_ = 0;
  std::pair<int, int> lmt_player_{0, 0};
  std::pair<int, int> lmt_coach_{0, 0};
  std::pair<int, int> lmt_judge_{0, 0};
  float pot_player_ = 0.0f;
  float pot_coach_ = 0.0f;
  float pot_judge_ = 0.0f;
  int std_player_ = 0;
  int std_coach_ = 0;
  int std_judge_ = 0;
  std::vector<int> ranks_;
  InviteData invite_;
  std::unique_ptr<::TeamMgr> team_mgr_;
  OrderedMap<int, SponsData> sponss_;
  RecordMap<WPrizeData> prizes_;
  IdentSet policys_;
  IdentSet players_;
  IdentSet coachs_;
  IdentSet judges_;
  IdentSet tycons_;
  IdentSet citys_;
  // Runs of the pack kept as text with the values they were written from (see
  // Json::MemberRun), apart from what changes every month (power, money, rank, counts):
  // the seat and population, the standards, the friendly offer (changed with each
  // friendly), the policies. The rank history gains a rank every month and drops its
  // oldest.
  Json::MemberRun<int, int, int, int, int> seat_run_;
  Json::MemberRun<int, int, int> std_run_;
  TailText ranks_text_;
  Json::MemberRun<OrderedSet<int>> policys_run_;
  Json::MemberRun<int, int, int, std::vector<int>> invite_run_;
};

// Registration limits from a population.
struct CntryTool {
  static int PlayerDwLimit(int pop);
  static int PlayerUpLimit(int pop);
  static int CoachDwLimit(int pop);
  static int CoachUpLimit(int pop);
  static int JudgeDwLimit(int pop);
  static int JudgeUpLimit(int pop);
};

class CntryMgr : public UnitMgr<ChiefData, CntryData> {
 public:
  explicit CntryMgr(ChiefData* main) : UnitMgr<ChiefData, CntryData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void NextDay() override;
  // At the start of an international window every country picks its national squads.
  void CntryUpdate();
};
