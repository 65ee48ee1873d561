// Long synchronous work spread over frames. The work runs on a stack of its own, on
// the thread that runs it (everything stays on the main thread, one piece at a time);
// at safe points it calls SlicedWork::Yield(), which hands control back to Run's
// caller once the slice's deadline has passed. Run resumes the work where it stopped.
// Outside a sliced run Yield does nothing, so the same code called at once (the
// headless runner, the tests) never stops. Between two slices nothing may touch what
// the work changes: whoever runs it holds everything else off until it has ended.
#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

class SlicedWork {
 public:
  using Clock = std::chrono::steady_clock;
  // The share of a frame the window gives a simulated day; the rest is the frame's
  // own work (drawing), so that no frame of the game passes 4 ms.
  static constexpr std::chrono::microseconds kDayBudget{2000};

  SlicedWork();
  // Work still in progress is finished first: it is never left half done.
  ~SlicedWork();
  SlicedWork(const SlicedWork&) = delete;
  SlicedWork& operator=(const SlicedWork&) = delete;

  // Takes new work; nothing of it runs before Run. Refused (false) while earlier
  // work is still in progress.
  bool Begin(std::function<void()> work);
  // Runs the work until it ends (true) or a safe point finds the deadline passed
  // (false); a deadline already passed stops at the first safe point. True at once
  // when there is no work. An exception escaping the work ends it and is thrown here.
  bool Run(Clock::time_point deadline);
  // Runs what is left of the work at once.
  void Finish() { Run(Clock::time_point::max()); }
  bool InProgress() const { return in_progress_; }
  // Slices the current work has taken so far (1 for work that ran at once).
  int Slices() const { return slices_; }

  // A safe point: the running work stops here when its slice's time is up.
  static void Yield() {
    if (running_) [[unlikely]]
      running_->Pause();
  }
  // True inside work that is being run in slices.
  static bool Sliced() { return running_ != nullptr; }

 private:
  struct Fiber;
  static void Entry(unsigned hi, unsigned lo);
  void Pause();
  void SwitchIn();

  static constinit thread_local SlicedWork* running_;

  std::unique_ptr<Fiber> fiber_;
  std::function<void()> work_;
  std::exception_ptr error_;
  Clock::time_point deadline_{};
  // The clock is read at one safe point in `stride_` (they come by the thousand and a
  // reading costs more than most of the work between two); countdown_ counts down to
  // the next reading, checked_ is the last one.
  Clock::time_point checked_{};
  int stride_ = 1;
  int countdown_ = 1;
  bool in_progress_ = false;
  bool ended_ = false;
  int slices_ = 0;
};
