/*
 * Runs the data check as a command would, on a sound set and on a deliberately broken one, and
 * compares its return value and printed lines. The sound set must give 0 and a single line; the
 * broken one must give 1, the listed problems and a closing total.
 */
#include "config/ConfCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ConfTestSupport.h"

namespace {

// Splits at line breaks. A final line break adds no empty entry, so "a\nb\n" gives two lines.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CheckData, SoundSetPasses) {
  std::ostringstream out;
  EXPECT_EQ(RunCheckData(TestDataSet("conf_min"), out), 0) << out.str();
  // Only the closing line is left when there is nothing to report.
  EXPECT_EQ(Lines(out.str()).size(), 1u) << out.str();
}

TEST(CheckData, BrokenSetIsReportedLineByLine) {
  std::ostringstream out;
  EXPECT_EQ(RunCheckData(TestDataSet("conf_broken"), out), 1);
  const auto lines = Lines(out.str());
  // One fault may give several lines: the unreadable ClubCreateDay is reported while loading, and
  // again as missing because its row was skipped.
  const std::vector<std::string> expected = {
      "const_int ClubCreateDay: the value \"abc\" is not a 32-bit integer; the row is skipped",
      "city_level: the table is not a JSON array",
      "player_state: the table is missing",
      "const_int ClubCreateDay: missing",
      "const_int OneYearDays: missing",
      "const_int MembershipFee: must be above 0 (a divisor)",
      "cntry_item 101: kind 9 has no cntry_kind row",
      "player_state 1: required row is missing",
      "forma_item 1: place 7 has no player_place row",
      "match_step 1001/1: group must be at least 1 (a divisor)",
      "award_item 1: count must be 2 or 3",
      "award_rank 1/4: missing",
      "club_item 1: language key \"Club1\" has no lang_info row",
      "match_step 1002/1: the rest periods and international windows leave room for 1 of 2 matchdays before over_date 131",
      "match_step 1002/2: week_day must be 0 to 6, or negative for any day",
      "cntry_item 102: summer_rest must not wrap over the new year (start after end)",
      "tycon_level 0: level must be above 0 (owners buy in with their level as weight)",
      "club_level 2: no tycon_level row lies in tycon_level [5, 6]: its clubs can never get an owner",
      "tycon_item: the chosen country has 0 owners fitting club level 2 for 1 owner-backed clubs",
      "cntry_item 102: league 1001 is not loaded (load 0): list only loaded leagues or none",
      "cntry_item 102: has no loaded city: it makes no people abroad",
      "lang_info GameNote8091: missing (result news of competition 1002)",
      "match_item 52: inter_year 0 holds one edition, in last_year 2022, which the game's start passes: it never runs",
      // Values that cannot be read, or lie outside their field's range; repeated keys and entries.
      "club_item 2: fan_count \"lots\" is not a 32-bit whole number; read as 0",
      "club_item 3: std_player 1E+20 is not a 32-bit whole number; read as 0",
      "club_item 4: the key is repeated; this row replaces the earlier one",
      "match_step 1002/1: dates \"\" is not a list; read as empty",
      "cntry_item 102: leagues lists 1001 more than once",
      "cntry_item 102: area 999 names no region",
      "cntry_item 102: std_player -50 is outside 0 to 100",
      "cntry_item 102: reg_coach -5 is below 0",
      "match_step 1002/2: group 2000000000 is more than the 6 teams the tables hold",
  };
  // Whole lines are compared, wherever they stand, so the order of the checks may change but their
  // wording may not.
  for (const auto& want : expected) {
    bool found = false;
    for (const auto& line : lines) found = found || line == want;
    EXPECT_TRUE(found) << "missing line: " << want << "\nin:\n" << out.str();
  }
  // The total also counts problems not listed above, 35 against 32 listed lines. A check that
  // finds one more or one fewer in this set changes it, so the number has to be kept in step with
  // the data and the checks.
  EXPECT_EQ(lines.back(), "35 problem(s) in " + TestDataSet("conf_broken") + "/");
}

}  // namespace
