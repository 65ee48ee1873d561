// Value tweens without knowledge of what they move: a tween is a sequence of timed
// steps (each captures its start value when it begins and applies eased progress), an
// identifier to kill it by, a loop count, a liveness test and a completion callback.
// Node tweens (move, scale) are built on this in Tween.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

struct TweenStep {
  float duration = 0;
  std::function<void()> begin;            // captures the start value
  std::function<void(float)> apply;       // progress 0..1 (linear ease)
};

class TweenRunner;

// A tween under construction or running; the builder calls return *this.
class TweenSpec {
 public:
  TweenSpec& Id(std::string id) {
    id_ = std::move(id);
    return *this;
  }
  // -1 repeats endlessly; 1 (the default) plays once.
  TweenSpec& Loops(int loops) {
    loops_ = loops;
    return *this;
  }
  TweenSpec& OnComplete(std::function<void()> fn) {
    on_complete_ = std::move(fn);
    return *this;
  }
  TweenSpec& Then(TweenStep step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  TweenSpec& AliveWhile(std::function<bool()> alive) {
    alive_ = std::move(alive);
    return *this;
  }
  const std::string& id() const { return id_; }

 private:
  friend class TweenRunner;
  std::string id_;
  int loops_ = 1;
  std::vector<TweenStep> steps_;
  std::function<void()> on_complete_;
  std::function<bool()> alive_;
  // running state
  std::size_t index_ = 0;
  float elapsed_ = 0;
  int loops_done_ = 0;
  bool begun_ = false;
  bool killed_ = false;
};

// Holds the running tweens and steps them; one runner is stepped once per frame.
class TweenRunner {
 public:
  // Adds the tween; it begins (captures start values) on the next Step.
  TweenSpec& Add(TweenSpec tween);
  // Stops every tween with this identifier without completing it; returns how many.
  std::size_t Kill(const std::string& id);
  void KillAll();
  void Step(float dt);
  std::size_t Count() const;
  std::size_t Count(const std::string& id) const;

  // The runner stepped by the UI frame hook.
  static TweenRunner& Main();

 private:
  std::vector<std::unique_ptr<TweenSpec>> tweens_;
};

}  // namespace engine::ui
