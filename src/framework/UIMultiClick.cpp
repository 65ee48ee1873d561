/*
 * Counts clicks arriving through the button on the same object and raises the event when the run
 * is long enough.
 */
#include "framework/UIMultiClick.h"

#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Widgets.h"

namespace {
double Now(const std::function<double()>& clock) { return clock ? clock() : engine::WallClock::Monotonic(); }
}  // namespace

void UIMultiClick::OnCreate() {
  _click_count = 0;
  _click_time = Now(clock);
  if (auto* button = GetComponent<engine::ui::Button>()) {
    // The listener holds a reference it checks on each click, not a bare this.
    engine::Ref<UIMultiClick> self(this);
    button->onClick.Add([self] {
      if (UIMultiClick* m = self.Get()) m->OnClick();
    });
  }
}

void UIMultiClick::OnClick() {
  const double now = Now(clock);
  const double gap = now - _click_time;
  _click_time = now;
  // A gap of exactly 0.5 still continues the run.
  _click_count = gap > 0.5 ? 1 : _click_count + 1;
  if (_click_count >= ClickCount) {
    // Reset before the event, so the next click starts from 1.
    _click_count = 0;
    OnMultiClick.Invoke();
  }
}
