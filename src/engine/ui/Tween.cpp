/*
 * Turns moves and scalings into TweenStep closures and hands them to the one process-wide
 * TweenRunner. Each step notes its start value when it begins, not when it is made, so in a
 * sequence it sets out from where the step before left the object. Objects are held by Ref, so a
 * step whose object is gone does nothing.
 */
#include "engine/ui/Tween.h"

#include <memory>

#include "engine/ui/Input.h"

namespace engine::ui {

namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

TweenStep Vec3Step(Object* obj, float duration, bool scale, int axis, Vec3 to) {
  Ref<Object> ref(obj);
  // Shared, because begin writes the start value and apply reads it from a separate closure.
  auto from = std::make_shared<Vec3>();
  auto get = [scale](Object* o) { return scale ? o->LocalScale() : o->LocalPosition(); };
  auto set = [scale](Object* o, const Vec3& v) {
    if (scale)
      o->SetLocalScale(v);
    else
      o->SetLocalPosition(v);
  };
  return TweenStep{duration,
                   [=] {
                     if (Object* o = ref.Get()) *from = get(o);
                   },
                   [=](float t) {
                     Object* o = ref.Get();
                     if (!o) return;
                     // Reads the current value and changes just the chosen axis (-1 means all
                     // three), so an x tween and a y tween can run on one object together.
                     Vec3 v = get(o);
                     if (axis < 0 || axis == 0) v.x = Lerp(from->x, to.x, t);
                     if (axis < 0 || axis == 1) v.y = Lerp(from->y, to.y, t);
                     if (axis < 0) v.z = Lerp(from->z, to.z, t);
                     set(o, v);
                   }};
}

TweenSpec& Start(Object* obj, TweenStep step) {
  Ref<Object> ref(obj);
  TweenSpec tween;
  // DestroyRequested ends the tween while the object is still there but marked for destruction.
  tween.Then(std::move(step)).AliveWhile([ref] { return ref.Alive() && !ref->DestroyRequested(); });
  return TweenRunner::Main().Add(std::move(tween));
}

}  // namespace

TweenStep MoveStep(Object* obj, Vec3 to, float duration) { return Vec3Step(obj, duration, false, -1, to); }
TweenStep MoveXStep(Object* obj, float to, float duration) { return Vec3Step(obj, duration, false, 0, {to, 0, 0}); }
TweenStep MoveYStep(Object* obj, float to, float duration) { return Vec3Step(obj, duration, false, 1, {0, to, 0}); }
TweenStep ScaleStep(Object* obj, Vec3 to, float duration) { return Vec3Step(obj, duration, true, -1, to); }

TweenSpec& DoLocalMove(Object* obj, Vec3 to, float duration) { return Start(obj, MoveStep(obj, to, duration)); }
TweenSpec& DoLocalMoveX(Object* obj, float to, float duration) { return Start(obj, MoveXStep(obj, to, duration)); }
TweenSpec& DoLocalMoveY(Object* obj, float to, float duration) { return Start(obj, MoveYStep(obj, to, duration)); }
TweenSpec& DoScale(Object* obj, Vec3 to, float duration) { return Start(obj, ScaleStep(obj, to, duration)); }

// Liveness follows obj alone; a step made for another object skips itself once that one is gone.
TweenSpec& DoSequence(Object* obj, std::initializer_list<TweenStep> steps) {
  Ref<Object> ref(obj);
  TweenSpec tween;
  for (const auto& s : steps) tween.Then(s);
  tween.AliveWhile([ref] { return ref.Alive() && !ref->DestroyRequested(); });
  return TweenRunner::Main().Add(std::move(tween));
}

// Counts the tweens it newly marks; they end without their completion callback and leave the list
// at the runner's next step.
std::size_t KillTweens(const std::string& id) { return TweenRunner::Main().Kill(id); }

int InstallUiFrameHook(Engine& engine) {
  return engine.AddFrameHook([](float dt) {
    // Clicks come first, so a tween started by a released click takes its first step in the same
    // frame.
    RaiseHeldClicks();
    TweenRunner::Main().Step(dt);
  });
}

}  // namespace engine::ui
