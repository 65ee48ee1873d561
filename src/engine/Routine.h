// Routines: long work written as C++20 coroutines and stepped on the main thread.
//
// A routine is any function returning `Routine` that uses `co_yield` to hand over a
// wait instruction (and `co_return;` or falling off the end to finish):
//
//   Routine Blink(Ref<Object> node) {
//     while (node) {
//       node->SetActive(!node->ActiveSelf());
//       co_yield WaitSeconds(0.5);
//     }
//   }
//
// What may be yielded:
//   NextFrame()              resume in the next frame
//   WaitSeconds(t)           resume at the first frame whose time >= now + t (virtual)
//   EndOfFrame()             resume at the end of the current frame
//   a RoutineHandle          resume once that (started) routine has ended
//   a Routine (moved)        run it nested, as a call: its first step runs at once,
//                            the outer routine goes on after it ends
//   shared_ptr<AsyncOperation> (e.g. an HTTP request)  resume once it is done
// Apart from EndOfFrame, a wait is never over in the frame that handed it over: even
// WaitSeconds(0) or an operation that is already done resumes in the next frame.
//
// A routine is lazy: nothing runs until its first Step. Component::StartRoutine hands
// it to the engine's scheduler, which runs the first step inside that call. Other
// code may also drive a routine by hand with Step() and read the wait its last step
// handed over with current(), so a wrapper routine can advance an inner routine once
// and then wait with exactly that instruction (`co_yield inner.current();`).
// An exception escaping a routine's body is logged at error level and ends the
// routine (and any routine it was running nested); it never reaches the caller.
//
// Mind lifetimes: a routine's parameters are copied into its frame, but a lambda's
// captures stay in the lambda object. A routine that outlives the expression that
// made it takes what it needs as parameters (or captures nothing that can die).

#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

// Anything with a completion test that a routine can wait for.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
};

struct RoutineSlot;

// A weak handle to a routine started on a component (see Component::StartRoutine).
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineSlot> slot) : slot_(std::move(slot)) {}
  // True while the routine has not ended or been stopped.
  bool Running() const;
  explicit operator bool() const { return Running(); }
  const std::weak_ptr<RoutineSlot>& slot() const { return slot_; }

 private:
  std::weak_ptr<RoutineSlot> slot_;
};

// A wait instruction handed to the scheduler.
struct Wait {
  enum class Kind : unsigned char { NextFrame, Seconds, EndOfFrame, Routine, Async };
  Kind kind = Kind::NextFrame;
  double seconds = 0.0;
  RoutineHandle routine;
  std::shared_ptr<const AsyncOperation> async;

  static Wait Frame() { return {}; }
  static Wait For(double seconds) {
    Wait w;
    w.kind = Kind::Seconds;
    w.seconds = seconds;
    return w;
  }
  static Wait EndOfFrame() {
    Wait w;
    w.kind = Kind::EndOfFrame;
    return w;
  }
  static Wait For(RoutineHandle handle) {
    Wait w;
    w.kind = Kind::Routine;
    w.routine = std::move(handle);
    return w;
  }
  static Wait For(std::shared_ptr<const AsyncOperation> op) {
    Wait w;
    w.kind = Kind::Async;
    w.async = std::move(op);
    return w;
  }
};

inline Wait NextFrame() { return Wait::Frame(); }
inline Wait WaitSeconds(double seconds) { return Wait::For(seconds); }
inline Wait EndOfFrame() { return Wait::EndOfFrame(); }

class Routine {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;
    // The routine this one runs nested (yielded by value), owned here.
    std::coroutine_handle<promise_type> child;
    // Set by yield_value(Routine&&) until Step picks it up.
    bool child_started = false;

    ~promise_type() {
      if (child) child.destroy();
    }
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always yield_value(Wait w) {
      wait = std::move(w);
      return {};
    }
    std::suspend_always yield_value(RoutineHandle h) { return yield_value(Wait::For(std::move(h))); }
    template <class Op>
    std::suspend_always yield_value(std::shared_ptr<Op> op) {
      return yield_value(Wait::For(std::shared_ptr<const AsyncOperation>(std::move(op))));
    }
    // Suspends unless the nested routine is empty (then there is nothing to run).
    struct NestedAwaiter {
      bool suspend;
      bool await_ready() const noexcept { return !suspend; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    NestedAwaiter yield_value(Routine&& nested);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& other) noexcept : h_(std::exchange(other.h_, {})), failed_(other.failed_) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Runs the routine to its next wait; false once it has ended (also when it has
  // just ended in this step, and for an empty routine). After a true result,
  // current() is the wait instruction that step handed over.
  bool Step();
  // True when there is nothing left to run (ended, failed or empty).
  bool Done() const { return !h_ || h_.done(); }
  // True when the routine ended through an exception.
  bool Failed() const { return failed_; }
  bool Valid() const { return static_cast<bool>(h_); }
  // The wait handed over by the last step (of the innermost nested routine).
  const Wait& current() const;
  // Destroys the coroutine (and any nested one) without running it further.
  void Reset();

 private:
  Handle h_{};
  bool failed_ = false;
};

}  // namespace engine
