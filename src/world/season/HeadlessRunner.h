// Seasons without a window: a new game in a slot (or the slot's saved game), every
// player event answered as its screen's default would, a save each month as the
// auto-save does, and a summary at the end of each season. The summary goes to out
// and depends only on the seed and the data; the timings go to err.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

struct HeadlessOptions {
  std::uint64_t seed = 1;
  int years = 1;
  int slot = 0;
  std::string data_dir;  // the storage root; the default one when empty
  bool strict = false;   // fail when anything was logged at error level
};

// Reads `--headless [--seed N] [--years N] [--slot K] [--data-dir D] [--strict]`;
// false with a reason when an option is unknown or its value is not a number.
bool ParseHeadless(int argc, char** argv, HeadlessOptions& options, std::string& error);

// Runs the seasons; the exit code (0 success).
int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err);
