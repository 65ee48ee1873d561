/*
 * Moves the scale by AnimateSpeed per second, reading x and writing all three axes.
 */
#include "framework/ScaleAnimate.h"

#include "engine/Object.h"

void ScaleAnimate::OnFrame(float dt) {
  if (!OpenState) return;
  const float s = object()->LocalScale().x;
  const float step = AnimateSpeed * dt;
  if (_direct_flag) {
    float n = s + step;
    // With a maximum of 1.2, 1.21 is cut to 1.2 and the next frame shrinks.
    if (n > MaximumSize) {
      n = MaximumSize;
      _direct_flag = false;
    }
    object()->SetLocalScale(n, n, n);
  } else {
    float n = s - step;
    if (n < MinimumSize) {
      n = MinimumSize;
      _direct_flag = true;
    }
    object()->SetLocalScale(n, n, n);
  }
}
