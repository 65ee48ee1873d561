/*
 * Keeps the virtual clock in one shared state that Advance moves on, and reads real time from the
 * system.
 */
#include "engine/Time.h"

#include <chrono>

namespace engine {
namespace {

struct Clock {
  float delta = 0.0f;
  double since_start = 0.0;
  std::uint64_t frames = 0;
  int frame_rate = 30;
};

// Built on first use, so calls during static initialisation find it ready.
Clock& State() {
  static Clock clock;
  return clock;
}

}  // namespace

float Time::DeltaTime() { return State().delta; }
double Time::TimeSinceStart() { return State().since_start; }
std::uint64_t Time::FrameCount() { return State().frames; }
int Time::FrameRate() { return State().frame_rate; }

// Also puts the frame rate back to 30; set another rate after this.
void Time::Reset() { State() = Clock{}; }

void Time::Advance(float dt) {
  auto& c = State();
  c.delta = dt;
  // Summed as double, so short frames still count in a long run.
  c.since_start += dt;
  ++c.frames;
}

void Time::SetFrameRate(int rate) { State().frame_rate = rate; }

double WallClock::Now() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

double WallClock::Monotonic() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
