// The backdrop of a panel: a tap outside the panel's content (the backdrop's first
// child) closes the panel; taps on the content stay with the content.
#pragma once

#include "engine/Component.h"

class BlankBtn : public engine::Component {
 protected:
  void OnCreate() override;

 private:
  void OnBlankClick();
};
