#include "engine/Routine.h"

#include <string>

#include "engine/Log.h"

namespace engine {
namespace {

using Handle = Routine::Handle;

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

// Advances the coroutine h by one step, passing through nested routines: the
// innermost one is resumed, and when it ends the one that yielded it goes on in the
// same step. Returns true while h is suspended at a wait (its promise's `wait` then
// holds the instruction in force); false when it ended. A failure anywhere down the
// chain is moved to h's promise.
bool StepChain(Handle h) {
  auto& p = h.promise();
  if (p.child) {
    if (StepChain(p.child)) {
      p.wait = p.child.promise().wait;
      return true;
    }
    std::exception_ptr err = p.child.promise().error;
    p.child.destroy();
    p.child = {};
    if (err) {
      p.error = err;
      return false;
    }
  }
  for (;;) {
    h.resume();
    if (h.done()) return false;
    if (!p.child_started) return true;
    // The body just yielded a routine to run nested: its first step runs now.
    p.child_started = false;
    if (StepChain(p.child)) {
      p.wait = p.child.promise().wait;
      return true;
    }
    std::exception_ptr err = p.child.promise().error;
    p.child.destroy();
    p.child = {};
    if (err) {
      p.error = err;
      return false;
    }
    // The nested routine ended in its first step: the outer one goes straight on.
  }
}

const Wait& EmptyWait() {
  static const Wait wait;
  return wait;
}

}  // namespace


Routine::promise_type::NestedAwaiter Routine::promise_type::yield_value(Routine&& nested) {
  if (child) child.destroy();
  child = std::exchange(nested.h_, {});
  child_started = static_cast<bool>(child);
  wait = Wait::Frame();
  return NestedAwaiter{child_started};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Reset();
    h_ = std::exchange(other.h_, {});
    failed_ = other.failed_;
  }
  return *this;
}

void Routine::Reset() {
  if (h_) {
    h_.destroy();
    h_ = {};
  }
}

bool Routine::Step() {
  if (!h_ || h_.done()) return false;
  if (StepChain(h_)) return true;
  if (auto err = h_.promise().error) {
    h_.promise().error = nullptr;
    failed_ = true;
    Log::Error("routine ended by an exception: " + Describe(err));
  }
  return false;
}

const Wait& Routine::current() const {
  if (!h_) return EmptyWait();
  return h_.promise().wait;
}

}  // namespace engine
