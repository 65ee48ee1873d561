// A lazily produced sequence of text lines: a coroutine that suspends at every
// co_yield, so each request for the next line runs the producer only up to that line.
// A sequence is pulled from one place at a time and owns its coroutine frame.
#pragma once

#include <coroutine>
#include <exception>
#include <string>
#include <utility>

class LineSeq {
 public:
  struct promise_type {
    std::string current;
    std::exception_ptr error;

    LineSeq get_return_object() { return LineSeq(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(std::string line) {
      current = std::move(line);
      return {};
    }
    void return_void() noexcept {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  LineSeq() = default;
  LineSeq(LineSeq&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  LineSeq& operator=(LineSeq&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  LineSeq(const LineSeq&) = delete;
  LineSeq& operator=(const LineSeq&) = delete;
  ~LineSeq() { Destroy(); }

  // Runs the producer to its next line; false when the sequence is exhausted.
  bool Next() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (handle_.promise().error) std::rethrow_exception(std::exchange(handle_.promise().error, {}));
    return !handle_.done();
  }
  // The line the last successful Next produced.
  const std::string& Current() const { return handle_.promise().current; }
  bool Done() const { return !handle_ || handle_.done(); }

  // Pulls every remaining line, discarding them; the producer runs to its end.
  void Drain() {
    while (Next()) {
    }
  }

  class iterator {
   public:
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    explicit iterator(LineSeq* seq) : seq_(seq) { Advance(); }
    const std::string& operator*() const { return seq_->Current(); }
    iterator& operator++() {
      Advance();
      return *this;
    }
    void operator++(int) { Advance(); }
    bool operator==(std::default_sentinel_t) const { return seq_ == nullptr; }

   private:
    void Advance() {
      if (seq_ && !seq_->Next()) seq_ = nullptr;
    }
    LineSeq* seq_ = nullptr;
  };
  iterator begin() { return iterator(this); }
  std::default_sentinel_t end() { return {}; }

 private:
  explicit LineSeq(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_{};
};
