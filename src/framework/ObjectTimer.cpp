/*
 * Sums frame times, zeroing the sum before hiding for the next showing.
 */
#include "framework/ObjectTimer.h"

#include "engine/Object.h"

void ObjectTimer::OnFrame(float dt) {
  _now_time += dt;
  if (_now_time > ShowTime) {
    _now_time = 0;
    object()->SetActive(false);
  }
}
