#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../config/ConfTestSupport.h"
#include "testing/TempDir.h"
#include "world/season/HeadlessRunner.h"

TEST(HeadlessRunnerTest, OptionsAreReadAndBadOnesRefused) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
    std::uint64_t seed;
    int years;
    int slot;
    bool strict;
  };
  const std::vector<Case> cases = {
      {{"tolmar", "--headless"}, true, 1, 1, 0, false},
      {{"tolmar", "--headless", "--seed", "9", "--years", "10", "--slot", "2", "--strict"}, true, 9, 10, 2, true},
      {{"tolmar", "--headless", "--years", "-1"}, false, 0, 0, 0, false},
      {{"tolmar", "--headless", "--seed"}, false, 0, 0, 0, false},
      {{"tolmar", "--headless", "--slot", "two"}, false, 0, 0, 0, false},
      {{"tolmar", "--headless", "--years", "1.5"}, false, 0, 0, 0, false},
      {{"tolmar", "--headless", "--fast"}, false, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    HeadlessOptions options;
    std::string error;
    std::vector<char*> argv;
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    const bool ok = ParseHeadless(static_cast<int>(argv.size()), argv.data(), options, error);
    EXPECT_EQ(ok, c.ok) << c.args.back();
    if (!ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(options.seed, c.seed);
    EXPECT_EQ(options.years, c.years);
    EXPECT_EQ(options.slot, c.slot);
    EXPECT_EQ(options.strict, c.strict);
  }
}
