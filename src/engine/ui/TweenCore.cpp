#include "engine/ui/TweenCore.h"

#include <algorithm>

namespace engine::ui {

TweenSpec& TweenRunner::Add(TweenSpec tween) {
  tweens_.push_back(std::make_unique<TweenSpec>(std::move(tween)));
  return *tweens_.back();
}

std::size_t TweenRunner::Kill(const std::string& id) {
  std::size_t n = 0;
  for (auto& t : tweens_) {
    if (!t->killed_ && t->id_ == id) {
      t->killed_ = true;
      ++n;
    }
  }
  return n;
}

void TweenRunner::KillAll() {
  for (auto& t : tweens_) t->killed_ = true;
}

std::size_t TweenRunner::Count() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed_; }));
}

std::size_t TweenRunner::Count(const std::string& id) const {
  return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [&](const auto& t) {
    return !t->killed_ && t->id_ == id;
  }));
}

void TweenRunner::Step(float dt) {
  // Tweens added by callbacks during this step start on the next one.
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    TweenSpec* t = tweens_[i].get();
    if (t->killed_) continue;
    if (t->alive_ && !t->alive_()) {
      t->killed_ = true;  // the object it moves is gone: drop it silently
      continue;
    }
    if (t->steps_.empty()) {
      t->killed_ = true;
      if (t->on_complete_) t->on_complete_();
      continue;
    }
    float left = dt;
    // Each pass finishes at least one step or consumes all the time; a cycle of
    // zero-length steps is cut off after one round per frame.
    std::size_t guard = t->steps_.size() + 1;
    bool done = false;
    while (!t->killed_ && guard-- > 0) {
      TweenStep& step = t->steps_[t->index_];
      if (!t->begun_) {
        t->begun_ = true;
        t->elapsed_ = 0;
        if (step.begin) step.begin();
      }
      const float need = step.duration - t->elapsed_;
      if (step.duration > 0 && left < need) {
        t->elapsed_ += left;
        if (step.apply) step.apply(t->elapsed_ / step.duration);
        break;
      }
      left = step.duration > 0 ? left - need : left;
      if (step.apply) step.apply(1.0f);
      t->begun_ = false;
      if (++t->index_ < t->steps_.size()) continue;
      t->index_ = 0;
      ++t->loops_done_;
      if (t->loops_ >= 0 && t->loops_done_ >= t->loops_) {
        done = true;
        break;
      }
    }
    if (done && !t->killed_) {
      t->killed_ = true;
      if (t->on_complete_) t->on_complete_();
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->killed_; });
}

TweenRunner& TweenRunner::Main() {
  static TweenRunner runner;
  return runner;
}

}  // namespace engine::ui
