// Raises OnMultiClick when ClickCount clicks come each within half a second of the
// previous one. Gaps are measured on a monotonic clock, so a change of the wall
// clock neither fires nor breaks a count.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ui/UiEvent.h"

class UIMultiClick : public engine::Component {
 public:
  int ClickCount = 0;
  int _click_count = 0;
  double _click_time = 0;
  engine::ui::UiEvent<> OnMultiClick;

  // Seconds on a clock that never goes back; replaceable for tests.
  std::function<double()> clock;

  void OnClick();

 protected:
  void OnCreate() override;
};
