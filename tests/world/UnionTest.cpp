/*
 * Checks registration limits from bare population figures, then drives country and region data in
 * an OrgWorld built for each test. Country tests change a CntryData through its own calls, then
 * read its getters or the values that the root's change events pushed into a local vector. The
 * impact, transfer window and award tests first edit rows held by ConfManager, because the calls
 * under test take their rules from there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OrgWorld.h"

TEST(UnionTest, RegistrationLimitsFollowThePopulation) {
  struct Case {
    int pop;
    int player_dw, player_up, coach_dw, coach_up;
  };
  // Ten times the population raises the player limits only fivefold and leaves the coach limits
  // unchanged, so no fixed share of the population fits both rows. Zero people must give zero
  // everywhere, lower limits included.
  for (const Case& c : std::vector<Case>{{10000000, 2000, 2000000, 1000, 100000},
                                         {100000000, 10000, 10000000, 1000, 100000},
                                         {0, 0, 0, 0, 0}}) {
    EXPECT_EQ(CntryTool::PlayerDwLimit(c.pop), c.player_dw) << c.pop;
    EXPECT_EQ(CntryTool::PlayerUpLimit(c.pop), c.player_up) << c.pop;
    EXPECT_EQ(CntryTool::CoachDwLimit(c.pop), c.coach_dw) << c.pop;
    EXPECT_EQ(CntryTool::CoachUpLimit(c.pop), c.coach_up) << c.pop;
    EXPECT_EQ(CntryTool::JudgeUpLimit(c.pop), c.coach_up) << c.pop;
  }
}

TEST(UnionTest, MoneyAndPowerAnnounceOnlyThePlayersCountry) {
  OrgWorld w;
  std::vector<std::int64_t> money;
  std::vector<int> power;
  w.root->OnMoneyChange.Add(&money, [&money](std::int64_t v) { money.push_back(v); });
  w.root->OnPowerChange.Add(&power, [&power](int v) { power.push_back(v); });
  w.Cntry(102).AddMoney(500);
  w.Cntry(101).AddMoney(0);
  w.Cntry(101).AddMoney(-300);
  w.Cntry(101).AddPower(7);
  // The events carry the change, not the balance, and a change of 0 is still announced. Country
  // 102's 500 is booked but raises nothing.
  EXPECT_EQ(money, (std::vector<std::int64_t>{0, -300}));
  EXPECT_EQ(power, (std::vector<int>{7}));
  EXPECT_EQ(w.Cntry(102).Money(), 500);
}

TEST(UnionTest, ScoreNeverFallsBelowZeroAndTipsTheRequestedChange) {
  OrgWorld w;
  std::vector<std::string> tips;
  w.root->OnTipNotify.Add(&tips, [&tips](const std::string& t) { tips.push_back(t); });
  CntryData& c = w.Cntry(101);
  const int score = c.Score();
  c.AddScore(0);
  EXPECT_TRUE(tips.empty());
  // Takes away 50 more than the country has: a score of 200 would get -250 and stop at 0, while
  // the tip still shows -250.
  c.AddScore(-(score + 50));
  EXPECT_EQ(c.Score(), 0);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find(std::to_string(-(score + 50))), std::string::npos);
  c.AddScore(12);
  EXPECT_EQ(c.Score(), 12);
  EXPECT_NE(tips.back().find("+12"), std::string::npos);
}

TEST(UnionTest, RankHistoryKeepsTheNewestRanks) {
  OrgWorld w;
  OrgWorld::SetConst("HistRankCount", 3);
  std::vector<int> ranks;
  w.root->OnRankChange.Add(&ranks, [&ranks](int v) { ranks.push_back(v); });
  CntryData& c = w.Cntry(101);
  for (int r : {5, 6, 7, 8}) c.Rank(r);
  EXPECT_EQ(c.Ranks(), (std::vector<int>{6, 7, 8}));
  EXPECT_EQ(c.Rank(), 8);
  EXPECT_EQ(ranks.size(), 4u);
  w.Cntry(102).Rank(1);
  EXPECT_EQ(ranks.size(), 4u);
}

TEST(UnionTest, ImpactCountsRecentListedPlacingsAndFallsBackToTheFirstLevel) {
  OrgWorld w;
  auto& conf = ConfManager::Instance();
  PrizeRank rank;
  rank.id = 77;
  rank.rank = 1;
  conf.PrizeRanks[77].Set(1, rank);
  OrgWorld::SetConst("CntryImpactYear", 2);
  CntryData& c = w.Cntry(102);
  const int base = c.StdPlayer() * 100;
  struct Case {
    int year, place, impact, gain;
  };
  // With a window of two years, 2023 still counts and 2022 does not. The 2025 placing adds nothing
  // because prize 77 lists only place 1.
  for (const Case& k : std::vector<Case>{{2023, 1, 40, 40}, {2022, 1, 40, 0}, {2025, 2, 40, 0}}) {
    c.Prizes().Clear();
    c.AppendPrize(77, k.year, k.place, 0, k.impact);
    EXPECT_EQ(c.Impact(), base + k.gain) << k.year << " place " << k.place;
  }
  // An impact in no band takes the first band's level.
  conf.CntryLevels.Clear();
  CntryLevel high;
  high.level = 9;
  high.dw_impact = 1000000;
  high.up_impact = 2000000;
  conf.CntryLevels.Set(9, high);
  c.CalcImpact(false);
  EXPECT_EQ(c.Level(), 9);
}

TEST(UnionTest, TransferWindowFollowsTheRestPeriods) {
  OrgWorld w;
  CntryItem& row = *ConfManager::Instance().CntryItems.Find(101);
  struct Case {
    std::vector<int> winter, summer;
    int md;
    bool open;
  };
  // Dates are month times 100 plus day. A winter from 1216 to 214 runs over New Year, so 1220 and
  // 214 are open and 215 is closed. Equal ends behave like such a wrapped range, which is why 501
  // is open; 110 to 220 does not wrap, so 105 is closed.
  for (const Case& c : std::vector<Case>{{{1216, 214}, {701, 714}, 1220, true},
                                         {{1216, 214}, {701, 714}, 214, true},
                                         {{1216, 214}, {701, 714}, 215, false},
                                         {{1216, 214}, {701, 714}, 714, true},
                                         {{100, 100}, {701, 714}, 501, true},
                                         {{110, 220}, {701, 714}, 105, false}}) {
    row.winter_rest = c.winter;
    row.summer_rest = c.summer;
    EXPECT_EQ(w.Cntry(101).CanTransfer(20250000 + c.md), c.open) << c.md;
  }
}

TEST(UnionTest, RegionsKeepAwardRecordsButGiveNone) {
  OrgWorld w;
  auto& conf = ConfManager::Instance();
  AreaData* area = w.root->AreaMgr().Datas().begin()->second.get();
  AwardItem row;
  row.id = 900;
  row.load = 1;
  row.date = OrgWorld::kToday % 10000 + 1;
  row.kind = 1;
  row.union_ = area->Union();
  row.count = 1;
  conf.AwardItem1s.Set(900, row);
  conf.AwardItem2s[area->Union()].push_back(row);
  // The area was built before the row existed, so it has to be set up again to hold award 900.
  area->Reset();
  area->Init(*area->Conf());
  ASSERT_TRUE(area->Awards().Has(900));
  const int events = w.root->EventMgr()->Count();
  w.Days(1);
  EXPECT_EQ(w.root->EventMgr()->Count(), events);
  EXPECT_TRUE(area->Awards().Find(900)->Infos().empty());
}

