// A countdown in whole seconds: a call at every second and one at the end.
#pragma once

#include <functional>

#include "engine/Component.h"

class DownTimer : public engine::Component {
 public:
  // False (nothing changes) when total_time <= 0 or a countdown is running.
  bool StartTimer(int total_time, std::function<void()> update_call, std::function<void()> finish_call);
  // Ends a running countdown without its finish call.
  void StopTimer();
  // Seconds left; -1 when idle.
  int RestTime() const { return _total_time - _curr_time; }

  int _total_time = -1;
  int _curr_time = 0;

 protected:
  void OnCreate() override { Reset(); }

 private:
  void Reset();
  engine::Routine Countdown();

  std::function<void()> _update_call;
  std::function<void()> _finish_call;
  engine::RoutineHandle _routine;
};
