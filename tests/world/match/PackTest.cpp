/*
 * Checks that the two ways of writing a competition's save agree: the text written directly and
 * the text of the tree from MatchData::Pack(). One MatchData is filled with two stages, prizes and
 * entrants, then taken through a table of changes, and after each change the two texts are
 * compared. The rows share that object, so each starts from what the rows before it left, and
 * their order matters. UnitOf and ReadGroup let a row alter data deep inside a stage, the kind of
 * change that a text kept from an earlier pack could miss.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "MatchWorld.h"
#include "framework/JsonOut.h"
#include "testing/PackText.h"

namespace {

// The competition's save text, written straight as the save writes it.
std::string Text(const MatchData& match) { return testing_support::PackText(match); }

// The same from the tree, which is written afresh each time.
std::string TreeText(const MatchData& match) { return Json::Write(JsonValue(match.Pack())); }

// Every link of the chain is dereferenced unchecked, so the stage, the group and the entry must
// exist when a row asks for them. The reference goes straight to the entry, so a row can alter one
// field with no method of the stage or group called afterwards.
GroupUnit& UnitOf(MatchData& match, int step, int group, int id) {
  return *match.Step(step)->Group(group)->Unit(id);
}

// Reads the second tie of the second stage from a saved table of one matchday.
void ReadGroup(MatchData& match, const std::string& hosts, int index) {
  // With hosts {"13":"14", "12":"11"} and index 1 the text reads {"ident":2, "duals":[{"index":1,
  // "hosts":{"13":"14", "12":"11"}}], "units":{}}. The units table is empty, so the rows that need
  // an entry of this tie stand before the first row that reads it.
  const std::string text = R"({"ident":2, "duals":[{"index":)" + std::to_string(index) + R"(, "hosts":)" + hosts +
                           R"(}], "units":{}})";
  match.Step(2)->Group(2)->Init(Json::ParseObject(text).get());
}

// A league stage of one group of four and a stage of two ties, with a prize history and
// entrants, packed once, then changed a piece at a time, each change packed twice: the
// text written straight must be the tree's every time, whatever the stages kept from
// the pack before.
TEST(MatchPackTest, TextFollowsEveryChangeInsideStagesGroupsAndPrizes) {
  MatchWorld world;
  MatchWorld::Item(500, MatchMainClub, MatchKindLeague, 101);
  MatchData& match = world.MakeMatch(500);
  {
    StepData& league = match.Steps().emplace_back();
    league.Init(1);
    // Four teams in two cycles need 2 x 3 = 6 matchdays, hence six dates.
    for (int date : {20250301, 20250308, 20250315, 20250322, 20250329, 20250405}) league.AddDate(date);
    league.DealDate();
    std::vector<int> four{11, 12, 13, 14};
    league.AddGroup(1, four, 2);
    // Steps() is a vector, so this call may move the stages: league must not be used from here on.
    StepData& ties = match.Steps().emplace_back();
    ties.Init(2);
    ties.AddDate(20250501);
    ties.AddDate(20250508);
    std::vector<int> first{11, 12};
    std::vector<int> second{13, 14};
    ties.AddGroup(1, first, 2);
    ties.AddGroup(2, second, 2);
  }
  match.Prize().Add(2023, {12, 11, 14, 13});
  match.Prize().Add(2024, {11, 13});
  match.Joins().Add({11, 12, 13, 14});

  struct Change {
    const char* what;
    std::function<void(MatchData&)> change;
  };
  const Change changes[] = {
      {"nothing", [](MatchData&) {}},
      {"a win", [](MatchData& m) { UnitOf(m, 1, 1, 11).AddHostWin(2, 1); }},
      {"a draw", [](MatchData& m) { UnitOf(m, 1, 1, 12).AddAwayDraw(0, 0); }},
      {"a defeat", [](MatchData& m) { UnitOf(m, 2, 2, 14).AddHostFail(0, 3); }},
      {"shoot-out points", [](MatchData& m) { UnitOf(m, 2, 1, 12).SetPoint(4); }},
      {"an entry's id", [](MatchData& m) { UnitOf(m, 1, 1, 13).id = 31; }},
      {"home goals alone", [](MatchData& m) { ++UnitOf(m, 1, 1, 14).host_goal; }},
      {"away goals alone", [](MatchData& m) { ++UnitOf(m, 1, 1, 14).away_goal; }},
      {"home goals against alone", [](MatchData& m) { ++UnitOf(m, 1, 1, 14).host_lost; }},
      {"away goals against alone", [](MatchData& m) { ++UnitOf(m, 1, 1, 14).away_lost; }},
      {"a count back to what it was", [](MatchData& m) { --UnitOf(m, 1, 1, 14).away_lost; }},
      {"wins, draws and defeats alone", [](MatchData& m) {
         GroupUnit& unit = UnitOf(m, 2, 2, 13);
         ++unit.win;
         ++unit.draw;
         ++unit.fail;
       }},
      {"an entry added to a table",
       [](MatchData& m) {
         GroupUnit unit;
         unit.Init(15);
         m.Step(1)->Group(1)->Units().Set(15, unit);
       }},
      {"a group drawn again",
       [](MatchData& m) {
         // The fixed seed makes this draw the same on each run.
         GameTool::SetSeed(99);
         std::vector<int> ids{11, 12, 13, 14};
         m.Step(1)->Group(1)->Init(1, ids, 2);
       }},
      {"a group drawn again with one cycle",
       [](MatchData& m) {
         std::vector<int> ids{11, 12, 13, 14};
         m.Step(1)->Group(1)->Init(1, ids, 1);
       }},
      {"a tie drawn again between others",
       [](MatchData& m) {
         std::vector<int> ids{13, 12};
         m.Step(2)->Group(2)->Init(2, ids, 2);
       }},
      {"a tie read from a table", [](MatchData& m) { ReadGroup(m, R"({"13":"14", "12":"11"})", 1); }},
      {"the tie read with one away team changed", [](MatchData& m) { ReadGroup(m, R"({"13":"14", "12":"15"})", 1); }},
      {"the tie read with one home team changed", [](MatchData& m) { ReadGroup(m, R"({"13":"14", "16":"15"})", 1); }},
      {"the tie read with its matchday numbered anew", [](MatchData& m) { ReadGroup(m, R"({"13":"14", "16":"15"})", 2); }},
      {"the next matchday", [](MatchData& m) { m.Step(1)->Advance(); }},
      {"a date added", [](MatchData& m) { m.Step(2)->AddDate(20250515); }},
      {"a group added", [](MatchData& m) {
         std::vector<int> ids{15, 16};
         m.Step(2)->AddGroup(3, ids, 1);
       }},
      {"the stages in the other order", [](MatchData& m) { std::swap(m.Steps()[0], m.Steps()[1]); }},
      {"the stages copied, then one changed",
       [](MatchData& m) {
         // The right side is a full copy, made before the old stages are replaced, so whatever
         // texts the stages keep travel by copy too; the win that follows must still show in the
         // next text.
         m.Steps() = std::vector<StepData>(m.Steps());
         UnitOf(m, 1, 1, 11).AddAwayWin(1, 0);
       }},
      {"a stage started again", [](MatchData& m) { m.Steps()[0].Init(1); }},
      {"a prize recorded", [](MatchData& m) { m.Prize().Add(2025, {14, 12}); }},
      {"the rank", [](MatchData& m) { m.Rank(3); }},
      {"the money", [](MatchData& m) { m.Money(1234567890123); }},
      {"the share", [](MatchData& m) { m.Undiv(12); }},
      {"the score", [](MatchData& m) { m.Score(4200); }},
      {"an entrant added", [](MatchData& m) { m.Joins().Add(15); }},
      {"an entrant removed", [](MatchData& m) { m.Joins().Del(12); }},
      {"the entrants in another order", [](MatchData& m) { m.Joins().Init({15, 14, 13, 11}); }},
      {"the stages cleared", [](MatchData& m) { m.Reset(); }},
      {"a new stage", [](MatchData& m) {
         StepData& step = m.Steps().emplace_back();
         step.Init(1);
         std::vector<int> ids{21, 22, 23};
         step.AddGroup(1, ids, 1);
       }},
  };
  EXPECT_EQ(Text(match), TreeText(match));
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.change(match);
    // The tree is written once per change and the direct text twice: the first must notice the
    // change, the second must still be right when it can draw on what the first one kept.
    const std::string tree = TreeText(match);
    EXPECT_EQ(Text(match), tree);
    EXPECT_EQ(Text(match), tree);
  }
  // A copy of a stage keeps its texts with the values they were written from.
  const StepData copy = match.Steps()[0];
  match.Steps().push_back(copy);
  // The two stages have the same number and contents until this win reaches one of them; a text
  // kept for one must not be written for the other.
  UnitOf(match, 1, 1, 21).AddHostWin(1, 0);
  EXPECT_EQ(Text(match), TreeText(match));
}

}  // namespace
