// A widget event: listeners bound in the layout and listeners added in code, kept
// apart so that code can replace its own listeners without touching the layout's.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddLayout(Listener fn) { layout_.push_back(std::move(fn)); }
  void Add(Listener fn) { code_.push_back(std::move(fn)); }
  void RemoveCode() { code_.clear(); }
  void RemoveAll() {
    layout_.clear();
    code_.clear();
  }

  // Layout listeners first, then code ones, each in the order added. The lists are
  // copied first: a listener may replace listeners (ButtonEx.Setup inside a click).
  void Invoke(Args... args) const {
    const auto layout = layout_;
    const auto code = code_;
    for (const auto& fn : layout) {
      if (fn) fn(args...);
    }
    for (const auto& fn : code) {
      if (fn) fn(args...);
    }
  }

  std::size_t LayoutCount() const { return layout_.size(); }
  std::size_t CodeCount() const { return code_.size(); }

 private:
  std::vector<Listener> layout_;
  std::vector<Listener> code_;
};

}  // namespace engine::ui
