#include <gtest/gtest.h>

#include <vector>

#include "MatchWorld.h"
#include "world/match/GroupData.h"
#include "world/match/MatchStgy.h"
#include "world/match/MatchTool.h"

namespace {

GroupUnit Unit(int id, int win, int draw, int goal, int lost, int away_goal = 0, int point = 0) {
  GroupUnit u;
  u.Init(id);
  u.win = win, u.draw = draw;
  u.host_goal = goal - away_goal, u.away_goal = away_goal;
  u.host_lost = lost;
  u.point = point;
  return u;
}

TEST(ToolTest, TableOrderAppliesEveryTieBreakInTurn) {
  struct Case {
    GroupUnit a, b;
    int is_away, is_point;
    bool a_first;
  };
  const Case cases[] = {
      {Unit(9, 2, 0, 3, 3), Unit(1, 1, 2, 9, 0), 0, 0, true},           // points
      {Unit(9, 1, 0, 5, 1), Unit(1, 1, 0, 6, 3), 0, 0, true},           // goal difference
      {Unit(9, 1, 0, 6, 2), Unit(1, 1, 0, 5, 1), 0, 0, true},           // goals
      {Unit(9, 1, 0, 4, 2, 2), Unit(1, 1, 0, 4, 2, 1), 1, 0, true},     // away goals
      {Unit(9, 1, 0, 4, 2, 2), Unit(1, 1, 0, 4, 2, 1), 0, 0, false},    // ... only when counted
      {Unit(9, 1, 0, 4, 2, 0, 5), Unit(1, 1, 0, 4, 2, 0, 4), 0, 1, true},  // shoot-out goals
      {Unit(9, 1, 0, 4, 2, 0, 5), Unit(1, 1, 0, 4, 2, 0, 4), 0, 0, false},
      {Unit(9, 1, 1, 4, 2), Unit(1, 1, 1, 4, 2), 1, 1, false},          // lower id
  };
  for (const Case& c : cases) {
    MatchStep row;
    row.is_away = c.is_away, row.is_point = c.is_point;
    const int ab = MatchTool::CompareUnit2(c.a, c.b, row);
    const int ba = MatchTool::CompareUnit2(c.b, c.a, row);
    EXPECT_EQ(ab < 0, c.a_first);
    EXPECT_EQ(ba < 0, !c.a_first);
    EXPECT_NE(ab, 0);
  }
}

TEST(ToolTest, AggregateTieWithAwayGoals) {
  // Each side wins its home leg 2–1: three goals each, one away goal each.
  GroupUnit a, b;
  a.Init(1), b.Init(2);
  a.AddHostWin(2, 1), b.AddAwayFail(1, 2);
  b.AddHostWin(2, 1), a.AddAwayFail(1, 2);
  MatchStep row;
  row.is_away = 1;
  EXPECT_EQ(MatchTool::CompareUnit1(a, b, row), 0);
  b.away_goal += 1;
  EXPECT_GT(MatchTool::CompareUnit1(a, b, row), 0);
}

TEST(ToolTest, RatingChangesFollowTheExpectedResult) {
  struct Case {
    int s1, s2, g1, g2, p1, p2, k, c1, c2;
  };
  const Case cases[] = {
      {1500, 1500, 1, 0, 0, 0, 40, 20, -20},
      {1500, 1500, 1, 1, 0, 0, 40, 0, 0},
      {1500, 1500, 1, 1, 4, 3, 40, 10, 0},
      {1600, 1000, 2, 0, 0, 0, 40, 3, -3},
      {1000, 1600, 2, 0, 0, 0, 40, 36, -36},
  };
  for (const Case& c : cases) {
    const auto ch = MatchTool::Changes(c.s1, c.s2, c.g1, c.g2, c.p1, c.p2, static_cast<float>(c.k));
    EXPECT_EQ(ch[0], c.c1);
    EXPECT_EQ(ch[1], c.c2);
  }
  EXPECT_NEAR(MatchTool::Expect(1600, 1000), 0.909f, 0.001f);
}

TEST(ToolTest, EstimateAndFriendlyNeedTwoCountries) {
  MatchWorld world;
  CntryData& a = world.Cntry(101);
  CntryData& b = world.Cntry(102);
  a.AddScore(1500 - a.Score());
  b.AddScore(1500 - b.Score());
  const auto est = MatchTool::EstScore(a, b);
  EXPECT_EQ(est[0], 15);
  EXPECT_EQ(est[1], 0);
  EXPECT_EQ(est[2], -15);
}

// Dates of a stage drawn on `today` with a rule of the test.
std::vector<int> Dates(int today, int week_day, int inter, int count, int start, int over,
                       const std::function<bool(int)>& check = [](int) { return true; }) {
  MatchStep row;
  row.week_day = week_day;
  row.inter_day = inter;
  MatchItem item;
  item.start_date = start;
  item.over_date = over;
  return MatchStgy::MakeDates(today, row, item, count, check);
}

TEST(ToolTest, GeneratedDatesFollowTheRhythmAroundClosedDays) {
  // 2025-01-08 is a Wednesday.
  EXPECT_EQ(MatchStgy::WeekDay(20250108), 3);
  EXPECT_EQ(Dates(20250108, 3, 7, 2, 801, 530), (std::vector<int>{20250115, 20250122}));
  EXPECT_EQ(Dates(20250108, -1, 7, 2, 801, 530), (std::vector<int>{20250109, 20250116}));
  // Refused days are skipped, the rhythm goes on.
  EXPECT_EQ(Dates(20250108, -1, 7, 2, 801, 530, [](int d) { return d != 20250109; }),
            (std::vector<int>{20250116, 20250123}));
  // Across the new year the limit lies in the next year.
  StepData step;
  step.Init(1);
  for (int d : Dates(20251212, 6, 7, 3, 801, 530)) step.AddDate(d);
  step.DealDate();
  EXPECT_EQ(step.Dates(), (std::vector<int>{1213, 1220, 1227}));
  // The closing day comes after the third date: the rest go backwards from 3 days
  // before the last candidate, never onto a refused day.
  EXPECT_EQ(Dates(20250301, -1, 10, 5, 101, 325), (std::vector<int>{20250302, 20250312, 20250322, 20250319,
                                                                       20250309}));
  EXPECT_EQ(Dates(20250301, -1, 10, 5, 101, 325, [](int d) { return d != 20250319; }),
            (std::vector<int>{20250302, 20250312, 20250322, 20250309}));
}

TEST(ToolTest, DateSearchStopsInsteadOfLoopingForEver) {
  const auto never = [](int) { return false; };
  EXPECT_TRUE(Dates(20250301, -1, 7, 4, 101, 1201, never).empty());
  // A gap of 0 days is taken as 1.
  EXPECT_EQ(Dates(20250301, -1, 0, 3, 101, 1201), (std::vector<int>{20250302, 20250303, 20250304}));
  // Backward dates never land on a forward one or on today.
  const auto dates = Dates(20250301, -1, 2, 20, 101, 310);
  for (std::size_t i = 0; i < dates.size(); ++i) {
    EXPECT_GT(dates[i], 20250301);
    for (std::size_t j = i + 1; j < dates.size(); ++j) EXPECT_NE(dates[i], dates[j]);
  }
}

}  // namespace
