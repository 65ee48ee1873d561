// Seasons without a window: a new game in a slot (or the slot's saved game), every
// player event answered as its screen's default would, a save each month as the
// auto-save does, and a report at the end of each season. The report goes to out and
// depends only on the seed, the data and the game the slot held; the timings and the
// progress go to err.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "engine/Engine.h"
#include "engine/Routine.h"

struct HeadlessOptions {
  std::uint64_t seed = 1;
  int years = 1;
  int slot = 0;
  std::string data_dir;   // the storage root; the default one when empty
  bool strict = false;    // fail when anything was logged at error level
  bool fresh = false;     // a new game even over the game the slot holds (--new)
  bool progress = false;  // a line on err as each season ends
};

// Reads `--headless [--seed N] [--years N] [--slot K] [--data-dir D] [--new] [--strict]`
// (and skips `--resources D`); false with a reason when an option is unknown or its
// value is not a number.
bool ParseHeadless(int argc, char** argv, HeadlessOptions& options, std::string& error);

// Runs the seasons; the exit code: 0 success, 1 a failure (a slot in use, a game that
// cannot be loaded or would be replaced, a failed save), 2 a slot that does not exist.
int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err);

// Runs a save routine to its end, one engine frame at a time, however many frames it
// takes. The routine is made by `make` with the completion to call; what that
// completion writes is shared with it, so nothing it refers to ends before it does.
struct SaveRun {
  bool ok = false;  // the completion reported success
  int frames = 0;
  double slowest_frame_ms = 0.0;
};
SaveRun SaveByFrames(engine::Engine& eng, engine::Component& host,
                     const std::function<engine::Routine(std::function<void(bool)>)>& make);
