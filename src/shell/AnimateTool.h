// Scale tweens for showing, hiding and pulsing an object; every tween is identified
// by the object's name, so a new effect can stop the old one.
#pragma once

#include "engine/Object.h"

namespace AnimateTool {

void ScaleShow(engine::Object* obj, float seconds, float scale);
void ScaleHide(engine::Object* obj, float seconds, float scale);
void StartFlicker(engine::Object* obj, float seconds, float scale);
void StopFlicker(engine::Object* obj);

}  // namespace AnimateTool
