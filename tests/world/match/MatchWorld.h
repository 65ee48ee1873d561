// A small world for the competition tests: the hand-made table set, a game root on a
// fixed date with country 101 as the player's, the countries and continents of the
// tables, the match constants and a fixed random seed. Competition and stage rows are
// added by each test.
#pragma once

#include <memory>
#include <string>

#include "../../config/ConfTestSupport.h"
#include "config/ConfManager.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/MatchStgy.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

class MatchWorld {
 public:
  static constexpr int kToday = 20250110;
  static constexpr int kMaster = 101;

  explicit MatchWorld(int today = kToday) : scope_(TestDataSet("world_min")) {
    ConfManager& conf = ConfManager::Instance();
    conf.LoadAll();
    conf.ConstInts.Set("FightShootRatio", 3);
    conf.ConstInts.Set("FightGoalRatio", 3);
    conf.ConstInts.Set("FightPointRatio", 2);
    conf.ConstInts.Set("InviteScoreRatio", 30);
    conf.ConstInts.Set("ImpactDwLimit", 100);
    conf.ConstInts.Set("CombatRandStd", 10);
    conf.ConstInts.Set("YearCombatLimit", 3);
    conf.MatchItems.Clear();
    conf.MatchSteps.Clear();
    conf.MatchDates.clear();
    conf.PrizeRanks.Clear();
    GameTool::SetSeed(7);
    root = std::make_unique<ChiefData>();
    root->TimeMgr()->Init(today);
    root->Chose(kMaster);
    root->ContMgr().Init();
    root->CntryMgr().Init();
    root->RelateData();
  }

  // A competition row; the caller adjusts it before MakeMatch.
  static MatchItem& Item(int id, int main, int kind, int union_id) {
    MatchItem row;
    row.id = id;
    row.name = "Match" + std::to_string(id);
    row.main = main;
    row.kind = kind;
    row.team = 1;
    row.union_ = union_id;
    row.is_fight = 1;
    row.inter_year = 1;
    row.last_year = 2000;
    row.impact = 3000;
    return ConfManager::Instance().MatchItems.Set(id, row);
  }

  static MatchStep& Step(int id, int step, int groups, int loop) {
    MatchStep row;
    row.id = id;
    row.step = step;
    row.name = "Step" + std::to_string(step);
    row.group = groups;
    row.loop = loop;
    row.week_day = -1;
    row.inter_day = 7;
    row.score_ratio = 40;
    return ConfManager::Instance().MatchSteps[id].Set(step, row);
  }

  MatchData& MakeMatch(int id) {
    auto data = std::make_unique<MatchData>(root.get());
    data->Init(*ConfManager::Instance().MatchItems.Find(id));
    MatchData* raw = data.get();
    root->MatchMgr().Datas().Set(id, std::move(data));
    return *raw;
  }

  ClubData& AddClub(int id, int cntry, int std_player) {
    auto club = std::make_unique<ClubData>(root.get());
    club->Init(id, "City1&ClubName" + std::to_string(id), ClubKindMember, 0, cntry, 1000, std_player);
    return *root->ClubMgr().Add(std::move(club));
  }

  CntryData& Cntry(int id) { return *root->CntryMgr().GetData(id); }

  // Moves the date on one day and runs the competitions' day alone, so the tests do
  // not depend on what the other members do on that day.
  void NextDay() {
    root->TimeMgr()->Init(MatchStgy::AddDays(root->Today(), 1));
    root->MatchMgr().NextDay();
  }

  std::unique_ptr<ChiefData> root;

 private:
  ResourceFolderScope scope_;
};
