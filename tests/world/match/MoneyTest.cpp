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
