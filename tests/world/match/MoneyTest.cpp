#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchWorld.h"
#include "framework/EventMgr.h"
#include "world/match/MatchTool.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/union/UnionMgr.h"

namespace {

class MoneyTest : public ::testing::Test {
 protected:
  MatchData& Cup(int id, int union_id) {
    MatchItem& row = MatchWorld::Item(id, MatchMainCntry, MatchKindCup, union_id);
    row.join_div = 50;
    row.stgy = "ContCntryPreStgy";
    MatchTool::Init();
    MatchData& match = world.MakeMatch(id);
    for (int c : {101, 102, 103, 201}) match.Joins().Add(c);
    return match;
  }

  std::vector<std::string> TakeEvents() {
    std::vector<std::string> names;
    while (EventData* e = world.root->EventMgr()->First()) {
      names.push_back(e->name);
      ScriptedAnswerer::Answer(*world.root, *e);
      world.root->EventMgr()->Remove();
    }
    return names;
  }

  MatchWorld world;
};

TEST_F(MoneyTest, SharesOfTheAssociationAndTheEntrants) {
  MatchData& match = Cup(400, 1);
  const std::int64_t before = world.root->UnionMgr().GetData(1)->Money();
  match.Money(1000);
  match.SetupDiv(30);
  EXPECT_EQ(world.root->UnionMgr().GetData(1)->Money() - before, 300);
  EXPECT_EQ(world.Cntry(102).Money(), 87);  // 350 shared by 4, the remainder lost
  EXPECT_EQ(match.Money(), 350);

  // A share outside 0..100 is clamped: never a negative share nor an overdraft.
  match.Money(1000);
  match.SetupDiv(150);
  EXPECT_EQ(match.Undiv(), 100);
  EXPECT_EQ(match.Money(), 0);
}

TEST_F(MoneyTest, RankMoneyOfEveryStageComesFromTheSameSum) {
  MatchData& match = Cup(410, 1);
  MatchWorld::Step(410, 1, 2, 1).rank_div = 20;
  MatchWorld::Step(410, 2, 1, 1).rank_div = 60;
  StepData& one = match.Steps().emplace_back();
  one.Init(1);
  one.AddGroup(1, {101, 102}, 1).Unit(101)->win = 1;
  one.AddGroup(2, {103, 201}, 1).Unit(103)->win = 1;
  StepData& two = match.Steps().emplace_back();
  two.Init(2);
  two.AddGroup(1, {101, 103}, 1).Unit(101)->win = 1;
  match.Money(6000);
  match.OverDeal();
  // Stage 1: 1200 over weights 2 + 1 + 2 + 1; stage 2: 3600 over 2 + 1.
  EXPECT_EQ(world.Cntry(101).Money(), 400 + 2400);
  EXPECT_EQ(world.Cntry(102).Money(), 200);
  EXPECT_EQ(world.Cntry(103).Money(), 400 + 1200);
  EXPECT_EQ(world.Cntry(201).Money(), 200);
  EXPECT_EQ(match.Money(), 0);
  int rank_news = 0;  // only the player's country's rank money is news
  for (const auto& note : world.root->Notes()) rank_news += note.Desc() == "GameNote0002";
  EXPECT_EQ(rank_news, 1);
  ASSERT_EQ(match.Prize().Infos().size(), 1u);
  EXPECT_EQ(match.Prize().Infos()[0].Datas(), (std::vector<int>{101, 103}));
}

TEST_F(MoneyTest, PlayersMatchdayWaitsForItsAnswerAndADroppedOneIsPlayedNextDay) {
  MatchItem& row = MatchWorld::Item(421, MatchMainCntry, MatchKindCup, 1);
  row.stgy = "ContCntryPreStgy";
  row.start_date = 111;
  row.over_date = 601;
  MatchStep& step_row = MatchWorld::Step(421, 1, 1, 1);
  step_row.start_date = 111;  // the stage starts on the opening day itself
  step_row.dates = {112, 113, 114};
  MatchTool::Init();
  MatchData& edition = world.MakeMatch(421);
  world.NextDay();  // 0111: opens and, the same day, draws its stage
  ASSERT_EQ(edition.Steps().size(), 1u);
  EXPECT_EQ(edition.Date(), 112);
  EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"MatchStart"}));
  StepData& current = edition.Steps().back();
  int waited = 0;
  for (int day = 0; day < 3 && waited == 0; ++day) {
    world.NextDay();
    if (world.root->EventMgr()->Count() == 0) continue;
    // The player's country plays today: the matchday waits for the answer.
    ++waited;
    const int index = current.Index();
    EXPECT_EQ(edition.Date(), world.root->Today() % 10000);
    EXPECT_EQ(world.root->EventMgr()->First()->name, "MatchDual");
    while (world.root->EventMgr()->First()) world.root->EventMgr()->Remove();
    // Dropped: the next day plays it without the player instead of waiting a year.
    world.NextDay();
    EXPECT_GE(current.Index(), index + 1);
  }
  EXPECT_EQ(waited, 1);
}

}  // namespace

namespace {

class BroadcastTest : public MoneyTest {
 protected:
  void SetUp() override {
    auto& conf = ConfManager::Instance();
    MatchLevel low;
    low.level = 1;
    low.name = "LevelLow";
    low.dw_impact = 0;
    low.up_impact = 1999;
    low.relay_level = 7;
    MatchLevel high = low;
    high.level = 2;
    high.name = "LevelHigh";
    high.dw_impact = 2000;
    high.up_impact = 5000;
    high.relay_level = 8;
    conf.MatchLevels.Set(1, low);
    conf.MatchLevels.Set(2, high);
    RelayItem unweighted;
    unweighted.id = 81;
    unweighted.level = 8;
    unweighted.dw_ratio = 1.0f;
    unweighted.up_ratio = 1.0f;
    RelayItem weighted = unweighted;
    weighted.id = 82;
    weighted.weight = 5;
    conf.RelayItem2s[8] = {unweighted, weighted};
  }

  int NewsCount(const std::string& desc) const {
    int n = 0;
    for (const auto& note : world.root->Notes()) n += note.Desc() == desc;
    return n;
  }
};

// A competition of another association: the fee from its impact and entrants, the
// broadcaster of its level by weight, and the offer shared out at once.
TEST_F(BroadcastTest, FeeBroadcasterAndTheDealOfAnotherAssociation) {
  MatchData& match = Cup(430, 1);
  ConfManager::Instance().MatchItems.Find(430)->relay_ratio = 0.5f;
  ASSERT_FALSE(match.OfMaster());
  match.Score(4000);
  match.UpdImpact(2000 - match.Impact());
  ASSERT_EQ(match.Impact(), 2000);
  EXPECT_EQ(match.Level(), 2);
  EXPECT_EQ(match.RelayFee(), 1024);  // (2000 / 1000)^9 × 4^0.5
  for (int i = 0; i < 20; ++i) EXPECT_EQ(match.RandRelay()->id, 82);  // the unweighted one never
  match.Undiv(30);
  const std::int64_t union_before = world.root->UnionMgr().GetData(1)->Money();
  const std::int64_t entrant_before = world.Cntry(102).Money();
  match.RelayDeal();
  EXPECT_EQ(match.Relay(), 82);
  // The offer lies between 1 × fee and (1 + 1) × fee / 2: 1024. The association takes 30 %
  // (307), the entrants half of the rest (358, 89 each), the rank money keeps 359.
  EXPECT_EQ(world.root->UnionMgr().GetData(1)->Money() - union_before, 307);
  EXPECT_EQ(world.Cntry(102).Money() - entrant_before, 89);
  EXPECT_EQ(match.Money(), 359);
  EXPECT_EQ(world.root->EventMgr()->First(), nullptr);  // nothing asked of the player
}

// A competition of the player's association asks the player to choose: the offer waits.
TEST_F(BroadcastTest, TheDealOfThePlayersAssociationWaitsForTheChoice) {
  MatchData& match = Cup(431, MatchWorld::kMaster);
  ASSERT_TRUE(match.OfMaster());
  match.Score(4000);
  match.UpdImpact(3000 - match.Impact());
  match.RelayDeal();
  EventData* e = world.root->EventMgr()->First();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->name, "RelayChose");
  EXPECT_EQ(match.Money(), 0);
  const std::int64_t fee = 19683;  // (3000 / 1000)^9 × 4^0
  EXPECT_EQ(match.RelayFee(), fee);
  // The player signs 1000 and keeps 30 % for the association: both shares are news.
  match.RelaySign(match.RandRelay(), 1000);
  match.SetupDiv(30);
  EXPECT_EQ(NewsCount("GameNote0003"), 1);  // the association's 300
  EXPECT_EQ(NewsCount("GameNote0001"), 1);  // the player's country's 87 as an entrant
  EXPECT_EQ(match.Money(), 350);
}

// Impact moves within the floor and the edition's score; falling into a lower level is
// news once, rising is not.
TEST_F(BroadcastTest, ImpactMovesTheLevelAndOnlyAFallIsNews) {
  MatchData& match = Cup(432, MatchWorld::kMaster);
  match.Score(4000);  // score 5000
  match.UpdImpact(1000000);
  EXPECT_EQ(match.Impact(), 5000);
  EXPECT_EQ(match.Level(), 2);
  EXPECT_EQ(NewsCount("GameNote8001"), 0);
  match.UpdImpact(-3500);
  EXPECT_EQ(match.Impact(), 1500);
  EXPECT_EQ(match.Level(), 1);
  EXPECT_EQ(NewsCount("GameNote8001"), 1);
  match.UpdImpact(-1000000);
  EXPECT_EQ(match.Impact(), 100);  // ImpactDwLimit
  EXPECT_EQ(NewsCount("GameNote8001"), 1);
  match.UpdImpact(600);
  EXPECT_EQ(match.Level(), 1);
  match.UpdImpact(2000);
  EXPECT_EQ(match.Level(), 2);
  EXPECT_EQ(NewsCount("GameNote8001"), 1);
}

// The end of an edition whose last stage has two groups: each group's placed entrants are
// one news entry with the group's ident; a single final group names its winner first.
TEST_F(BroadcastTest, PlacingNewsNamesEachGroupOfTheLastStage) {
  for (int id : {440, 441}) {
    for (int rank : {1, 2}) {
      PrizeRank row;
      row.id = id;
      row.rank = rank;
      ConfManager::Instance().PrizeRanks[id].Set(rank, row);
    }
  }
  MatchData& groups = Cup(440, 1);
  ASSERT_TRUE(groups.UpCntry());
  MatchWorld::Step(440, 1, 2, 1);
  StepData& stage = groups.Steps().emplace_back();
  stage.Init(1);
  stage.AddGroup(1, {101, 102}, 1).Unit(101)->win = 1;
  stage.AddGroup(2, {103, 201}, 1).Unit(201)->win = 1;
  groups.OverDeal();
  std::vector<std::vector<std::string>> placed;
  for (const auto& note : world.root->Notes())
    if (note.Desc() == "GameNote8092") placed.push_back(note.Args());
  EXPECT_EQ(placed, (std::vector<std::vector<std::string>>{{"Match440", "1", "Cntry101", "Cntry102"},
                                                           {"Match440", "2", "Cntry201", "Cntry103"}}));
  EXPECT_EQ(NewsCount("GameNote8003"), 2);
  EXPECT_EQ(NewsCount("GameNote8004"), 0);

  MatchData& final = Cup(441, 1);
  MatchWorld::Step(441, 1, 1, 1);
  StepData& last = final.Steps().emplace_back();
  last.Init(1);
  last.AddGroup(1, {102, 103}, 1).Unit(103)->win = 1;
  final.OverDeal();
  EXPECT_EQ(NewsCount("GameNote8004"), 1);
  for (const auto& note : world.root->Notes()) {
    if (note.Desc() == "GameNote8004") EXPECT_EQ(note.Args(), (std::vector<std::string>{"Match441", "Cntry103"}));
    if (note.Desc() == "GameNote8082")
      EXPECT_EQ(note.Args(), (std::vector<std::string>{"Match441", "Cntry103", "Cntry102"}));
  }
  EXPECT_EQ(NewsCount("GameNote8082"), 1);
}

}  // namespace
