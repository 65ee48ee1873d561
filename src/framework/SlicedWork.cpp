#include "framework/SlicedWork.h"

#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define TOLMAR_ASAN_FIBERS 1
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#define TOLMAR_VALGRIND_STACKS 1
#endif

namespace {

// As deep as the main thread's own stack; only touched pages take memory.
constexpr std::size_t kStackBytes = 8u << 20;
// At most this many safe points between two readings of the clock: a slice may run
// past its deadline by the work of that many points when it turns heavy all at once.
constexpr int kMostStride = 8;

}  // namespace

constinit thread_local SlicedWork* SlicedWork::running_ = nullptr;

struct SlicedWork::Fiber {
  ucontext_t caller{};
  ucontext_t self{};
  // The mapping: one guard page below the stack, so an overflow faults at once.
  void* map = nullptr;
  std::size_t map_bytes = 0;
  void* stack = nullptr;
  std::size_t stack_bytes = 0;
  unsigned valgrind_id = 0;
  // What the address sanitizer needs to follow the switches.
  void* caller_fake = nullptr;
  const void* caller_bottom = nullptr;
  std::size_t caller_size = 0;

  Fiber() {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    map_bytes = kStackBytes + page;
    map = mmap(nullptr, map_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK,
               -1, 0);
    if (map == MAP_FAILED) throw std::bad_alloc();
    mprotect(map, page, PROT_NONE);
    stack = static_cast<char*>(map) + page;
    stack_bytes = kStackBytes;
#ifdef TOLMAR_VALGRIND_STACKS
    valgrind_id = VALGRIND_STACK_REGISTER(stack, static_cast<char*>(stack) + stack_bytes);
#endif
  }
  ~Fiber() {
#ifdef TOLMAR_VALGRIND_STACKS
    VALGRIND_STACK_DEREGISTER(valgrind_id);
#endif
    munmap(map, map_bytes);
  }
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;
};

SlicedWork::SlicedWork() = default;

SlicedWork::~SlicedWork() {
  if (!in_progress_) return;
  try {
    Finish();
  } catch (...) {
    // The work has ended either way; nobody is left to tell.
  }
}

bool SlicedWork::Begin(std::function<void()> work) {
  if (in_progress_) return false;
  if (!fiber_) fiber_ = std::make_unique<Fiber>();
  work_ = std::move(work);
  error_ = nullptr;
  ended_ = false;
  slices_ = 0;
  Fiber& f = *fiber_;
  getcontext(&f.self);
  f.self.uc_stack.ss_sp = f.stack;
  f.self.uc_stack.ss_size = f.stack_bytes;
  f.self.uc_link = nullptr;
  const auto self = reinterpret_cast<std::uintptr_t>(this);
  makecontext(&f.self, reinterpret_cast<void (*)()>(&SlicedWork::Entry), 2, static_cast<unsigned>(self >> 32),
              static_cast<unsigned>(self & 0xffffffffu));
  in_progress_ = true;
  return true;
}

bool SlicedWork::Run(Clock::time_point deadline) {
  if (!in_progress_) return true;
  deadline_ = deadline;
  checked_ = Clock::now();
  stride_ = 1;
  countdown_ = 1;
  ++slices_;
  SlicedWork* outer = std::exchange(running_, this);
  SwitchIn();
  running_ = outer;
  if (!ended_) return false;
  in_progress_ = false;
  work_ = nullptr;
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  return true;
}

void SlicedWork::SwitchIn() {
  Fiber& f = *fiber_;
#ifdef TOLMAR_ASAN_FIBERS
  __sanitizer_start_switch_fiber(&f.caller_fake, f.stack, f.stack_bytes);
#endif
  swapcontext(&f.caller, &f.self);
#ifdef TOLMAR_ASAN_FIBERS
  __sanitizer_finish_switch_fiber(f.caller_fake, nullptr, nullptr);
#endif
}

void SlicedWork::Pause() {
  if (--countdown_ > 0) return;
  const Clock::time_point now = Clock::now();
  if (now < deadline_) {
    // The next reading after a tenth of the time left, at the pace of the last points.
    const Clock::duration per_point = (now - checked_) / stride_;
    const Clock::duration tenth = (deadline_ - now) / 10;
    stride_ = per_point.count() <= 0 ? kMostStride
                                     : static_cast<int>(std::min<Clock::rep>(kMostStride, tenth / per_point));
    if (stride_ < 1) stride_ = 1;
    countdown_ = stride_;
    checked_ = now;
    return;
  }
  Fiber& f = *fiber_;
#ifdef TOLMAR_ASAN_FIBERS
  void* fake = nullptr;
  __sanitizer_start_switch_fiber(&fake, f.caller_bottom, f.caller_size);
#endif
  swapcontext(&f.self, &f.caller);
#ifdef TOLMAR_ASAN_FIBERS
  __sanitizer_finish_switch_fiber(fake, &f.caller_bottom, &f.caller_size);
#endif
}

void SlicedWork::Entry(unsigned hi, unsigned lo) {
  auto* w = reinterpret_cast<SlicedWork*>((static_cast<std::uintptr_t>(hi) << 32) | lo);
  Fiber& f = *w->fiber_;
#ifdef TOLMAR_ASAN_FIBERS
  __sanitizer_finish_switch_fiber(nullptr, &f.caller_bottom, &f.caller_size);
#endif
  try {
    w->work_();
  } catch (...) {
    w->error_ = std::current_exception();
  }
  w->ended_ = true;
#ifdef TOLMAR_ASAN_FIBERS
  // This stack is done with: the sanitizer may forget its frames.
  __sanitizer_start_switch_fiber(nullptr, f.caller_bottom, f.caller_size);
#endif
  // Never resumed: the next Begin makes a fresh context on the stack.
  setcontext(&f.caller);
}
