// Tweens of UI nodes: local move (xyz, x alone, y alone) and scale, linear, each with
// an identifier to kill it by and a completion callback; sequences loop. They run on
// TweenRunner::Main(), which InstallUiFrameHook steps once per frame. A tween whose
// object is destroyed is dropped without completing.
#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/TweenCore.h"

namespace engine::ui {

TweenStep MoveStep(Object* obj, Vec3 to, float duration);
TweenStep MoveXStep(Object* obj, float to, float duration);
TweenStep MoveYStep(Object* obj, float to, float duration);
TweenStep ScaleStep(Object* obj, Vec3 to, float duration);

// Starts a tween of one step on obj; the returned tween can still take Id, OnComplete
// and Loops until the next frame.
TweenSpec& DoLocalMove(Object* obj, Vec3 to, float duration);
TweenSpec& DoLocalMoveX(Object* obj, float to, float duration);
TweenSpec& DoLocalMoveY(Object* obj, float to, float duration);
TweenSpec& DoScale(Object* obj, Vec3 to, float duration);
// A tween of several steps on obj, played in order.
TweenSpec& DoSequence(Object* obj, std::initializer_list<TweenStep> steps);
std::size_t KillTweens(const std::string& id);

// Steps the main tween runner (and raises held clicks, see Input.h) from the engine's
// frame hook; returns the hook id.
int InstallUiFrameHook(Engine& engine);

}  // namespace engine::ui
