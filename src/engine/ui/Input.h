// Hit testing and presses. Draw order is the tree order (roots in order, each depth
// first, later siblings on top), so the topmost target is the last one met.
#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

// Whether the object itself can take a press: active in the hierarchy, with a
// rectangle, and carrying a graphic marked as a raycast target or a pointer handler.
bool IsRaycastTarget(const Object* obj);
// The topmost raycast target whose rectangle holds the point, or null.
Object* HitTest(const Engine& engine, float x, float y);
// The object (itself or its nearest ancestor) whose handlers a press on `hit` reaches.
Object* HandlerOf(Object* hit);
// A press at a canvas point: the topmost target's handlers get the click. Returns the
// handler object, or null when the press landed on nothing that handles it.
Object* PressAt(const Engine& engine, float x, float y, PointerButton button = PointerButton::Left);
// Where the pointer is now, in canvas coordinates. There is one pointer per process:
// the window moves it with the mouse (and clears it when the mouse leaves), a press
// puts it where it lands, the headless Driver starts without one. Empty while there
// is no pointer over the canvas.
std::optional<Vec2> PointerPosition();
void SetPointerPosition(Vec2 p);
void ClearPointerPosition();
// Raises the click on every pointer handler of the object, without any check; while
// clicks are held it is kept instead.
void ClickHandlers(Object* obj, PointerButton button = PointerButton::Left);
// Holds clicks while work that nothing may interrupt runs over several frames: each
// one is kept with the object it landed on, and raised, in order and on the objects
// still alive, by RaiseHeldClicks once the hold has ended.
void HoldClicks(bool held);
bool ClicksHeld();
// Raises the kept clicks unless they are held; the UI frame hook calls it every frame.
void RaiseHeldClicks();

// Path of an object from its root, "Canvas/SetupControl/OnSaveClick".
std::string PathOf(const Object* obj);

}  // namespace engine::ui
