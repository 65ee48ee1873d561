/*
 * Runs scale tweens that show, hide or pulse an object, and does nothing for a null one.
 */
#include "shell/AnimateTool.h"

#include "engine/ui/Tween.h"

namespace AnimateTool {

void ScaleShow(engine::Object* obj, float seconds, float scale) {
  if (!obj) return;
  obj->SetLocalScale(scale, scale, 1);
  obj->SetActive(true);
  engine::ui::DoScale(obj, {1, 1, 1}, seconds).Id(obj->name());
}

void ScaleHide(engine::Object* obj, float seconds, float scale) {
  if (!obj) return;
  obj->SetLocalScale(1, 1, 1);
  // The object may be destroyed before the tween ends, so the callback holds a reference and tests
  // it.
  engine::Ref<engine::Object> ref(obj);
  engine::ui::DoScale(obj, {scale, scale, 1}, seconds).Id(obj->name()).OnComplete([ref] {
    if (engine::Object* o = ref.Get()) o->SetActive(false);
  });
}

void StartFlicker(engine::Object* obj, float seconds, float scale) {
  if (!obj) return;
  // Ends any tween under this name first, so that two do not drive the scale at once.
  engine::ui::KillTweens(obj->name());
  engine::ui::DoSequence(obj, {engine::ui::ScaleStep(obj, {scale, scale, 1}, seconds),
                               engine::ui::ScaleStep(obj, {1, 1, 1}, seconds)})
      .Id(obj->name())
      .Loops(-1);
}

void StopFlicker(engine::Object* obj) {
  if (!obj) return;
  engine::ui::KillTweens(obj->name());
  // A killed tween can leave the scale midway.
  obj->SetLocalScale(1, 1, 1);
}

}  // namespace AnimateTool
