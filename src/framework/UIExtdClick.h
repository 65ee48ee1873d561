// A click on its element split by pointer button.
#pragma once

#include "engine/ui/UiEvent.h"
#include "engine/ui/Widgets.h"

// Each click is passed on at once to the event of its button, so subscribers run inside
// OnPointerClick.
class UIExtdClick : public engine::ui::PointerHandler {
 public:
  engine::ui::UiEvent<> onLeft;
  engine::ui::UiEvent<> onRight;
  engine::ui::UiEvent<> onMiddle;

  void OnPointerClick(engine::ui::PointerButton button) override {
    // There is no default case: a value other than these three raises nothing.
    switch (button) {
      case engine::ui::PointerButton::Left:
        onLeft.Invoke();
        break;
      case engine::ui::PointerButton::Right:
        onRight.Invoke();
        break;
      case engine::ui::PointerButton::Middle:
        onMiddle.Invoke();
        break;
    }
  }
};
