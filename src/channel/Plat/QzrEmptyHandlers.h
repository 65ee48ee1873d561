// Two components of the app's own with no behaviour; nothing creates them. They live
// outside the channel namespace, as the scene that may carry them expects.
#pragma once

#include "engine/Component.h"

class QzrCasHandler : public engine::Component {};

class QzrRdcHandler : public engine::Component {
 protected:
  void OnCreate() override {}
  void OnFrame(float) override {}
};
