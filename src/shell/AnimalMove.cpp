/*
 * Moves an object to a target at constant speed, with an optional bob laid over the straight path;
 * a second component pulses an object's scale. InitData sets the speed and the bob's first upper
 * limit, and OnFrame then advances both until the arrival.
 */
#include "shell/AnimalMove.h"

#include "shell/DecorRandom.h"

#include <cmath>

#include "engine/Log.h"

void AnimalMove::OnStart() {
  // Without a target in the scene there is nothing to move to.
  if (!testEnd.Alive()) return;
  InitData(testEnd.Get(), MoveType::qx, 15, [] { engine::Log::Info("结束"); });
}

// Also draws a new vertical speed: with the default fields the offset lies within 20 either way
// and the speed is 20 plus a random part.
float AnimalMove::DrawOffset() {
  const float a = std::fabs(up_down_offect);
  const float offset = DecorRandom::Float(-a, a);
  u_d_Speed = c_up_Speed + static_cast<float>(DecorRandom::Int(0, 40));
  return offset;
}

void AnimalMove::InitData(engine::Object* target, MoveType type, float seconds, std::function<void()> end) {
  targetObj = target;
  dicType = type;
  isEnd = false;
  EndCall = std::move(end);
  constY = object()->LocalPosition().y;
  bob_ = 0;
  const float offset = DrawOffset();
  isUP = true;
  maxY = constY + 50 + offset;
  if (!target) return;
  const engine::Vec3 p = object()->LocalPosition();
  const engine::Vec3 t = target->LocalPosition();
  const float dist = std::hypot(t.x - p.x, t.y - p.y);
  // A journey of no time is made in one step.
  nSpeed = seconds > 0 ? dist / seconds : dist * 1000.0f;
}

void AnimalMove::OnFrame(float dt) {
  if (isEnd || !targetObj.Alive()) return;
  engine::Object* obj = object();
  const engine::Vec3 t = targetObj->LocalPosition();
  engine::Vec3 p = obj->LocalPosition();
  // The straight path, without the bob.
  float px = p.x;
  // The last frame's bob is taken off first; otherwise it would be added again at each frame.
  float py = p.y - bob_;
  const float dx = t.x - px;
  const float dy = t.y - py;
  const float dist = std::hypot(dx, dy);
  const float step = nSpeed * dt;
  // Landing exactly on the target prevents overshooting, and a zero distance never reaches the
  // division.
  if (dist <= step || dist == 0) {
    px = t.x;
    py = t.y;
  } else {
    px += dx / dist * step;
    py += dy / dist * step;
  }
  if (dicType == MoveType::qx) {
    const float bob_y = constY + bob_;
    float y = bob_y + (isUP ? 1.0f : -1.0f) * u_d_Speed * dt;
    if (isUP && y > maxY) {
      y = maxY;
      // Each turn draws the opposite limit and the speed anew, so the swings vary.
      const float offset = DrawOffset();
      minY = constY + offset;
      isUP = false;
    } else if (!isUP && y < minY) {
      y = minY;
      const float offset = DrawOffset();
      maxY = constY + 50 + offset;
      isUP = true;
    }
    bob_ = y - constY;
  }
  obj->SetLocalPosition(px, py + bob_, 0);
  if (std::fabs(t.x - px) < 3) {
    // OnFrame returns early once this is set, so EndCall runs once for each InitData.
    isEnd = true;
    if (EndCall) EndCall();
  }
}

// With the defaults a sweep from 0.8 to 1.2 takes 0.4 seconds; clearing Work puts the scale back
// to 1.
void AnimalScale::OnFrame(float dt) {
  if (Work) {
    if (is_enlarge) {
      dic_scale += Speed * dt;
      if (dic_scale > MaxScale) {
        dic_scale = MaxScale;
        is_enlarge = false;
      }
    } else {
      dic_scale -= Speed * dt;
      if (dic_scale < MinScale) {
        dic_scale = MinScale;
        is_enlarge = true;
      }
    }
  } else {
    dic_scale = 1;
  }
  object()->SetLocalScale(dic_scale, dic_scale, 0);
}
