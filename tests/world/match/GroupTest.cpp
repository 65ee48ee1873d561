/*
 * Checks the fixture lists and tables of a group. CheckSchedule seeds the generator, draws a round
 * robin and walks its matchdays, noting who met whom and who rested, then judges those notes pair
 * by pair. Other tests cover tiny groups, a group saved and loaded again, and the sums of a table
 * row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "world/match/GroupData.h"

namespace {

struct Case {
  int teams;
  int loop;
  int redo_factor;
};

// Every pair meets once per cycle, each team at most once a matchday, the second cycle
// mirrors the first, and with an odd count every team rests once per cycle.
void CheckSchedule(const Case& c, std::uint64_t seed) {
  SCOPED_TRACE("teams " + std::to_string(c.teams) + " loop " + std::to_string(c.loop) + " factor " +
               std::to_string(c.redo_factor) + " seed " + std::to_string(seed));
  GameTool::SetSeed(seed);
  // redo_factor is static and so shared by every group; it must be set before Init draws, and it
  // is put back to 10 afterwards for later tests.
  GroupData::redo_factor = c.redo_factor;
  std::vector<int> ids;
  for (int i = 1; i <= c.teams; ++i) ids.push_back(i * 10);
  GroupData group;
  group.Init(3, ids, c.loop);
  GroupData::redo_factor = 10;

  // Init fills an odd list up with -1: five teams become n = 6, so 5 matchdays a cycle, each with
  // two matches and one team resting.
  const int n = c.teams + c.teams % 2;
  EXPECT_EQ(static_cast<int>(ids.size()), n);
  if (c.teams % 2) EXPECT_EQ(ids.back(), -1);
  EXPECT_EQ(static_cast<int>(group.Units().Size()), c.teams);
  EXPECT_FALSE(group.Units().Has(-1));
  // Without teams n - 1 would be -1, hence the separate case.
  const int rounds = c.teams == 0 ? 0 : (n - 1) * c.loop;
  ASSERT_EQ(static_cast<int>(group.Duals().size()), rounds);

  std::map<std::pair<int, int>, std::vector<int>> met;  // (host, away) → matchday positions
  std::map<int, int> rests;
  for (int d = 0; d < rounds; ++d) {
    const GroupDual& dual = group.Duals()[static_cast<std::size_t>(d)];
    EXPECT_EQ(dual.Index(), d + 1);
    EXPECT_EQ(static_cast<int>(dual.Hosts().Size()), c.teams / 2);
    std::set<int> busy;
    for (const auto& [h, a] : dual.Hosts()) {
      EXPECT_TRUE(busy.insert(h).second);
      EXPECT_TRUE(busy.insert(a).second);
      EXPECT_EQ(*dual.Aways().Find(a), h);
      met[{h, a}].push_back(d);
    }
    for (int id : ids) {
      if (id > 0 && !busy.count(id)) ++rests[id];
    }
  }
  const int cycle = n - 1;
  for (int x = 1; x <= c.teams; ++x) {
    for (int y = x + 1; y <= c.teams; ++y) {
      const int a = x * 10, b = y * 10;
      const auto& ab = met[{a, b}];
      // A pairing that never took place gets an empty list here; adding it leaves ab valid, as
      // std::map does not move its entries.
      const auto& ba = met[{b, a}];
      EXPECT_EQ(static_cast<int>(ab.size() + ba.size()), c.loop);
      if (c.loop == 2 && ab.size() == 1 && ba.size() == 1) {
        // The return leg mirrors the first, one cycle later, with home and away swapped.
        EXPECT_EQ(std::max(ab[0], ba[0]), std::min(ab[0], ba[0]) + cycle);
      } else if (c.loop == 2) {
        // Reached when both matches have the same host, or when the pair did not meet twice.
        ADD_FAILURE() << a << " and " << b << " never swap home and away";
      }
    }
  }
  if (c.teams % 2 == 1) {
    for (int x = 1; x <= c.teams; ++x) EXPECT_EQ(rests[x * 10], c.loop);
  }
}

TEST(GroupTest, RoundRobinMeetsEveryPairOncePerCycle) {
  const Case cases[] = {{4, 2, 10}, {5, 1, 10}, {2, 2, 10}, {1, 2, 10}, {0, 1, 10}, {20, 2, 10},
                        {19, 1, 10}, {8, 2, 0},  {7, 2, 0},  {16, 1, 1},  {6, 4, 10}};
  for (const Case& c : cases) {
    for (std::uint64_t seed = 1; seed <= 4; ++seed) CheckSchedule(c, seed);
  }
}

TEST(GroupTest, OneTeamHasAMatchdayWithoutPairingAndLoopZeroOnlyATable) {
  std::vector<int> one{5};
  GroupData group;
  group.Init(1, one, 2);
  ASSERT_EQ(group.Duals().size(), 2u);
  EXPECT_TRUE(group.Duals()[0].Hosts().Empty());

  std::vector<int> four{1, 2, 3, 4};
  // Init on a used group has to clear the two matchdays drawn before.
  group.Init(1, four, 0);
  EXPECT_TRUE(group.Duals().empty());
  EXPECT_EQ(group.Units().Size(), 4u);
}

TEST(GroupTest, SavedGroupComesBackWithTheSamePairingsAndReverseMap) {
  GameTool::SetSeed(5);
  std::vector<int> ids{7, 3, 9, 1, 4};
  GroupData group;
  group.Init(2, ids, 2);
  group.Unit(3)->AddHostWin(2, 1);
  const std::string text = Json::Write(JsonValue(group.Pack()));
  GroupData back;
  // The parsed tree is destroyed at the end of this statement, so the group cannot keep pointers
  // into it.
  back.Init(Json::ParseObject(text).get());
  EXPECT_EQ(Json::Write(JsonValue(back.Pack())), text);
  ASSERT_EQ(back.Duals().size(), group.Duals().size());
  for (std::size_t d = 0; d < back.Duals().size(); ++d) {
    EXPECT_EQ(back.Duals()[d].Hosts(), group.Duals()[d].Hosts());
    EXPECT_EQ(back.Duals()[d].Aways(), group.Duals()[d].Aways());
  }
  EXPECT_EQ(back.Unit(3)->Score(), 3);
}

TEST(GroupTest, TableValues) {
  GroupUnit unit;
  unit.Init(8);
  unit.AddHostWin(3, 0);
  unit.AddAwayWin(1, 0);
  unit.AddHostDraw(1, 1);
  unit.AddAwayFail(0, 2);
  EXPECT_EQ(unit.Count(), 4);
  // 3 for each of the two wins, 1 for the draw and 0 for the defeat make 7.
  EXPECT_EQ(unit.Score(), 7);
  EXPECT_EQ(unit.Goal(), 5);
  EXPECT_EQ(unit.Lost(), 3);
}

}  // namespace
