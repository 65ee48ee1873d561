#include "config/ConfCheck.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ConfTestSupport.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(CheckData, SoundSetPasses) {
  std::ostringstream out;
  EXPECT_EQ(RunCheckData(TestDataSet("conf_min"), out), 0) << out.str();
  EXPECT_EQ(Lines(out.str()).size(), 1u) << out.str();
}

TEST(CheckData, BrokenSetIsReportedLineByLine) {
  std::ostringstream out;
  EXPECT_EQ(RunCheckData(TestDataSet("conf_broken"), out), 1);
  const auto lines = Lines(out.str());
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
  };
  for (const auto& want : expected) {
    bool found = false;
    for (const auto& line : lines) found = found || line == want;
    EXPECT_TRUE(found) << "missing line: " << want << "\nin:\n" << out.str();
  }
  EXPECT_EQ(lines.back(), "16 problem(s) in " + TestDataSet("conf_broken") + "/");
}

}  // namespace
