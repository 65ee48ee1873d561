/*
 * Keeps a start count and a play-time total, with the one live counter held in a function-local
 * slot. OnCreate claims the slot and loads the stored values, OnFrame adds to the run, and
 * OnDestroy writes the sum and frees the slot.
 */
#include "channel/Stat/StatControl.h"

#include <limits>

#include "engine/Prefs.h"

namespace chnl {
namespace {

StatControl*& Live() {
  static StatControl* live = nullptr;
  return live;
}

}  // namespace

StatControl::~StatControl() {
  if (Live() == this) Live() = nullptr;
}

StatControl* StatControl::Current() { return Live(); }

void StatControl::OnCreate() {
  if (Live()) return;  // a second counter would count this start twice
  Live() = this;
  counting_ = true;
  auto& prefs = engine::Prefs::Store();
  start_cnt = 1;
  if (prefs.HasKey(kStartKey)) {
    int stored = prefs.GetInt(kStartKey);
    // A stored 7 becomes 8; the largest int32 value stays, since adding one would overflow.
    start_cnt = stored < std::numeric_limits<std::int32_t>::max() ? stored + 1 : stored;
  }
  prefs.SetInt(kStartKey, start_cnt);
  prefs.Save();
  stored_play_ = prefs.HasKey(kPlayKey) ? prefs.GetFloat(kPlayKey) : 0.0;
}

void StatControl::OnFrame(float dt) {
  if (counting_ && dt > 0) run_seconds_ += dt;
}

void StatControl::OnDestroy() {
  if (!counting_) return;
  auto& prefs = engine::Prefs::Store();
  prefs.SetFloat(kPlayKey, PlayTime());
  prefs.Save();
  counting_ = false;
  if (Live() == this) Live() = nullptr;
}

}  // namespace chnl
