// Hides its element once it has been visible for ShowTime seconds.
#pragma once

#include "engine/Component.h"

class ObjectTimer : public engine::Component {
 public:
  float ShowTime = 2;
  float _now_time = 0;

 protected:
  void OnFrame(float dt) override;
};
