// Clocks. `Time` is the engine's virtual clock, advanced once per frame (by a fixed
// step in headless runs, by measured time in the window); waits and delayed calls
// run on it. `WallClock` is the real time, for time stamps only.
#pragma once

#include <cstdint>

namespace engine {

class Time {
 public:
  // Length of the current frame in seconds (0 before the first frame).
  static float DeltaTime();
  // Virtual seconds since the engine started: the sum of all frame times.
  static double TimeSinceStart();
  // Frames run so far; the first frame is number 1.
  static std::uint64_t FrameCount();
  // Target frames per second of the windowed loop (30 by default).
  static int FrameRate();

 private:
  friend class Engine;
  static void Reset();
  static void Advance(float dt);
  static void SetFrameRate(int rate);
};

class WallClock {
 public:
  // Seconds since 1970-01-01 00:00 UTC, with fractions.
  static double Now();
  // Seconds on a clock that never goes backwards (arbitrary origin).
  static double Monotonic();
};

}  // namespace engine
