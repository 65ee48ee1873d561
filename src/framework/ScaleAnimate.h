// Pulses its element's scale between MinimumSize and MaximumSize.
#pragma once

#include "engine/Component.h"

class ScaleAnimate : public engine::Component {
 public:
  bool OpenState = true;
  float AnimateSpeed = 0.2f;
  float MinimumSize = 0.8f;
  float MaximumSize = 1.2f;
  bool _direct_flag = true;

 protected:
  void OnFrame(float dt) override;
};
