// Moves its object towards a target, straight or with a bobbing motion, and reports
// the arrival once.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

enum class MoveType { qx = 0, zx = 1 };

class AnimalMove : public engine::Component {
 public:
  engine::Ref<engine::Object> targetObj;
  MoveType dicType = MoveType::qx;
  bool isEnd = false;
  engine::Ref<engine::Object> testEnd;
  float nSpeed = 50;
  float up_down_offect = 20;
  float c_up_Speed = 20;
  float u_d_Speed = 0;
  float constY = 0;
  float maxY = 0;
  float minY = 0;
  bool isUP = true;
  std::function<void()> EndCall;

  void InitData(engine::Object* target, MoveType type, float seconds, std::function<void()> end);

 protected:
  void OnStart() override;
  void OnFrame(float dt) override;

 private:
  float DrawOffset();
  // The bob's own height above the straight path.
  float bob_ = 0;
};

// Pulses its object's scale between MinScale and MaxScale while Work is set.
class AnimalScale : public engine::Component {
 public:
  bool Work = true;
  float Speed = 1;
  float MinScale = 0.8f;
  float MaxScale = 1.2f;
  float dic_scale = 1;
  bool is_enlarge = true;

 protected:
  void OnFrame(float dt) override;
};
