#include "framework/DownTimer.h"

void DownTimer::Reset() {
  _total_time = -1;
  _curr_time = 0;
  _update_call = nullptr;
  _finish_call = nullptr;
  _routine = {};
}

bool DownTimer::StartTimer(int total_time, std::function<void()> update_call, std::function<void()> finish_call) {
  if (total_time <= 0 || _routine.Running()) return false;
  _total_time = total_time;
  _curr_time = 0;
  _update_call = std::move(update_call);
  _finish_call = std::move(finish_call);
  _routine = StartRoutine(Countdown());
  return true;
}

void DownTimer::StopTimer() {
  if (!_routine.Running()) return;
  StopRoutine(_routine);
  Reset();
}

engine::Routine DownTimer::Countdown() {
  if (_update_call) _update_call();
  for (;;) {
    co_yield engine::WaitSeconds(1.0);
    ++_curr_time;
    if (_curr_time >= _total_time) {
      auto finish = std::move(_finish_call);
      Reset();
      if (finish) finish();
      co_return;
    }
    if (_update_call) _update_call();
  }
}
