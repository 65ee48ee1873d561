// The sound hand-made set with one change at a time: each change either keeps the set
// sound or yields the named problem line.
#include "config/ConfCheck.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

#include "ConfTestSupport.h"
#include "config/ConfManager.h"
#include "engine/Log.h"

namespace {

// In the sound set the chosen country 101 plays league 1001 (two clubs, home and away): the
// edition opens on 1 August 2025, its stage is drawn a week later (a Friday) and plays on
// Saturdays every 7 days; winter rest 1220–0110, summer rest 0601–0731, window 0901–0909.
struct Case {
  // Also becomes the test's name, with other characters than letters and digits turned into
  // underscores, so two cases must differ in more than punctuation.
  const char* name;
  // Edits the tables in memory after loading; the files of the set stay as they are.
  std::function<void(ConfManager&)> change;
  const char* line;  // nullptr: the set stays sound
};

// Both helpers dereference the row they find, so league 1001 and its step 1 must exist in the
// sound set.
MatchItem& League(ConfManager& c) { return *c.MatchItems.Find(1001); }
MatchStep& Stage(ConfManager& c) { return *c.MatchSteps.Find(1001)->Find(1); }

// Dates are month times 100 plus day. The draw falls on Friday 8 August, so the Saturdays are the
// 9th and the 16th: closing on 817 leaves room for both, closing on 816 only for the first.
const Case kCases[] = {
    {"two Saturdays before the closing day fit", [](ConfManager& c) { League(c).over_date = 817; }, nullptr},
    {"the closing day itself is not playable",
     [](ConfManager& c) { League(c).over_date = 816; },
     "match_step 1001/1: the rest periods and international windows leave room for 1 of 2 matchdays before over_date 816"},
    {"an international window takes the first Saturday",
     [](ConfManager& c) {
       // The window from 5 to 12 August covers Saturday the 9th. Play moves to the 16th and 23rd,
       // and the 23rd is the closing day, so one matchday is left.
       c.MatchDates.push_back(MatchDate{});
       c.MatchDates.back().igday_beg = 805;
       c.MatchDates.back().igday_end = 812;
       League(c).over_date = 823;
     },
     "match_step 1001/1: the rest periods and international windows leave room for 1 of 2 matchdays before over_date 823"},
    {"a wrapping winter rest fills the season",
     [](ConfManager& c) { c.CntryItems.Find(101)->winter_rest = {805, 530}; },
     "match_step 1001/1: the rest periods and international windows leave room for 0 of 2 matchdays before over_date 531"},
    {"a draw on the matchday's weekday plays a week later",
     [](ConfManager& c) {
       // 5 is Friday, the weekday of the draw itself. The first matchday is then the 15th and the
       // second the 22nd, which is the closing day; if the draw's own day counted, both would fit.
       Stage(c).week_day = 5;
       League(c).over_date = 822;
     },
     "match_step 1001/1: the rest periods and international windows leave room for 1 of 2 matchdays before over_date 822"},
    {"any weekday starts the day after the draw",
     [](ConfManager& c) {
       // Without a fixed weekday play starts on the 9th, the day after the draw, and the second
       // matchday on the 16th still lies before 817.
       Stage(c).week_day = -1;
       League(c).over_date = 817;
     },
     nullptr},
    {"a fixed matchday in the winter rest",
     [](ConfManager& c) { Stage(c).dates = {1225, 301}; },
     "match_step 1001/1: the matchday 1225 falls in a rest period of country 101"},
    {"a one-off edition still ahead", [](ConfManager& c) { League(c).inter_year = 0; League(c).last_year = 2025; }, nullptr},
    {"every year counted backwards", [](ConfManager& c) { League(c).inter_year = -1; }, nullptr},
    {"a one-off edition already past",
     [](ConfManager& c) {
       League(c).inter_year = 0;
       League(c).last_year = 2024;
     },
     "match_item 1001: inter_year 0 holds one edition, in last_year 2024, which the game's start passes: it never runs"},
    {"club level beyond every owner level",
     [](ConfManager& c) { c.ClubLevels.Find(1)->tycon_level = {2, 3}; },
     "club_level 1: no tycon_level row lies in tycon_level [2, 3]: its clubs can never get an owner"},
    {"owner levels exist but no owner holds one",
     [](ConfManager& c) {
       // The level row is added so that the range [2, 2] is not empty; what remains to report is
       // that no owner has that level.
       c.TyconLevels.Set(2, TyconLevel{});
       c.ClubLevels.Find(1)->tycon_level = {2, 2};
     },
     "club_level 1: no owner has a level in tycon_level [2, 2]"},
    {"the chosen country's owner-backed club finds no fitting owner",
     [](ConfManager& c) {
       // Owner 3 keeps level 1 filled, so the check for a level without owners stays quiet. Its
       // country is 999, though, and the chosen country's own owners are all at level 2, so none
       // there fits.
       for (auto& [id, t] : c.TyconItems) t.level = 2;
       c.TyconLevels.Set(2, TyconLevel{});
       c.ClubLevels.Find(1)->tycon_level = {1, 1};
       c.TyconItems.Set(3, *c.TyconItems.Find(1));
       c.TyconItems.Find(3)->cntry = 999;
       c.TyconItems.Find(3)->level = 1;
     },
     "tycon_item: the chosen country has 0 owners fitting club level 1 for 1 owner-backed clubs"},
    {"a position's ability weight of 0",
     [](ConfManager& c) { c.PlayerPlaces.At(0).second.ability_calc.Set(2, 0.0f); },
     "player_place 1: ability_calc weight of property 2 must be above 0 (a divisor)"},
    {"a coach kind's negative ability weight",
     [](ConfManager& c) { c.CoachKinds.At(0).second.ability_calc.Set(1, -0.5f); },
     "coach_kind 1: ability_calc weight of property 1 must be above 0 (a divisor)"},
    {"a referee kind's ability weight of 0",
     [](ConfManager& c) { c.JudgeKinds.At(0).second.ability_calc.Set(4, 0.0f); },
     "judge_kind 1: ability_calc weight of property 4 must be above 0 (a divisor)"},
    {"a two-group final stage names one entrant per group",
     [](ConfManager& c) {
       // Two go up from the first stage into two groups, which puts one in each. The second step
       // is a copy, changed before it is stored, so the first stage keeps its own values.
       Stage(c).up_count = 2;
       MatchStep second = Stage(c);
       second.step = 2;
       second.group = 2;
       second.loop = 1;
       second.start_date = -1;
       second.rank_div = 0;
       c.MatchSteps.Find(1001)->Set(2, second);
     },
     "lang_info GameNote8091: missing (result news of competition 1001)"},
};

// GoogleTest calls this when it prints a parameter; without it a failure would show the raw bytes
// of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ConfCheckCase : public ::testing::TestWithParam<Case> {};

TEST_P(ConfCheckCase, ReportsTheChange) {
  // Has to stay alive while LoadAll reads the tables from this folder.
  ResourceFolderScope scope(TestDataSet("conf_min"));
  ConfManager conf;
  {
    // Takes up the messages of loading only; the block ends before the check runs.
    engine::LogCapture quiet;
    conf.LoadAll();
  }
  GetParam().change(conf);
  std::string report;
  bool found = false;
  for (auto& p : ConfCheck::Run(conf)) {
    report += p.Line() + "\n";
    found = found || (GetParam().line && p.Line() == GetParam().line);
  }
  // A sound case allows no line at all. A case with a named line only needs that line among the
  // others, since one change may cause further problems.
  if (GetParam().line)
    EXPECT_TRUE(found) << "missing line: " << GetParam().line << "\nin:\n" << report;
  else
    EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(Changes, ConfCheckCase, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  // The cast matters because isalnum is undefined for negative values, which a plain char may
  // hold. "a position's" becomes "a_position_s".
  for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

}  // namespace
