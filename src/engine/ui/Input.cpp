/*
 * Turns a canvas point into click calls: a walk of the tree finds the topmost target, a climb
 * through its parents finds the handler object, and that object's handlers are called. The pointer
 * position and the queue of held clicks are function-local statics, shared by the whole process
 * rather than tied to one engine. Ending a hold raises nothing by itself; the queue waits for
 * RaiseHeldClicks.
 */
#include "engine/ui/Input.h"

#include <deque>
#include <utility>
#include <vector>

namespace engine::ui {

namespace {

// Each match overwrites top, so a child beats its parent and a later sibling an earlier one. A
// child is tested even where its parent's rectangle misses the point, unless a mask cuts the
// branch off.
void Collect(Object* obj, float x, float y, Object*& top) {
  if (!obj->ActiveInHierarchy()) return;
  if (IsRaycastTarget(obj)) {
    if (RectOf(obj)->World().Contains(x, y)) top = obj;
  }
  // Nothing under a mask takes a press outside the mask's rectangle.
  if (obj->GetComponent<RectMask>()) {
    const RectTransform* r = RectOf(obj);
    if (r && !r->World().Contains(x, y)) return;
  }
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) Collect(obj->GetChild(i), x, y, top);
}

std::optional<Vec2>& Pointer() {
  static std::optional<Vec2> pointer;
  return pointer;
}

struct HeldClick {
  Ref<Object> target;
  PointerButton button;
};

struct Hold {
  bool held = false;
  std::deque<HeldClick> clicks;
};

Hold& Held() {
  static Hold hold;
  return hold;
}

bool HasHandler(const Object* obj) {
  for (std::size_t i = 0; i < obj->ComponentCount(); ++i) {
    if (dynamic_cast<PointerHandler*>(obj->GetComponentAt(i))) return true;
  }
  return false;
}

}  // namespace

bool IsRaycastTarget(const Object* obj) {
  if (!obj || !obj->ActiveInHierarchy() || !RectOf(obj)) return false;
  for (std::size_t i = 0; i < obj->ComponentCount(); ++i) {
    Component* c = obj->GetComponentAt(i);
    if (auto* g = dynamic_cast<Graphic*>(c); g && g->raycast_target) return true;
    if (dynamic_cast<PointerHandler*>(c)) return true;
  }
  return false;
}

Object* HitTest(const Engine& engine, float x, float y) {
  Object* top = nullptr;
  for (std::size_t i = 0; i < engine.RootCount(); ++i) Collect(engine.GetRoot(i), x, y, top);
  return top;
}

// Stops at the first object with a handler, so a press on a label inside a button reaches the
// button but no handler further up.
Object* HandlerOf(Object* hit) {
  for (Object* o = hit; o; o = o->parent()) {
    if (HasHandler(o)) return o;
  }
  return nullptr;
}

void ClickHandlers(Object* obj, PointerButton button) {
  if (!obj) return;
  if (Held().held) {
    Held().clicks.push_back({Ref<Object>(obj), button});
    return;
  }
  // Collected first: a handler may add or remove components of this object.
  std::vector<Ref<Component>> handlers;
  for (std::size_t i = 0; i < obj->ComponentCount(); ++i) {
    if (auto* h = dynamic_cast<PointerHandler*>(obj->GetComponentAt(i))) handlers.emplace_back(h);
  }
  // Each entry is looked up again at its turn, so one destroyed or deactivated by an earlier
  // handler is skipped.
  for (auto& h : handlers) {
    if (auto* c = dynamic_cast<PointerHandler*>(h.Get()); c && c->IsActive()) c->OnPointerClick(button);
  }
}

void HoldClicks(bool held) { Held().held = held; }

bool ClicksHeld() { return Held().held; }

void RaiseHeldClicks() {
  Hold& hold = Held();
  // A click raised here may hold the rest again; those wait for the next release.
  while (!hold.held && !hold.clicks.empty()) {
    // Taken off the queue before it is raised, so a handler that calls back into this function
    // cannot raise it twice.
    HeldClick click = std::move(hold.clicks.front());
    hold.clicks.pop_front();
    if (Object* target = click.target.Get(); target && !target->DestroyRequested()) ClickHandlers(target, click.button);
  }
}

std::optional<Vec2> PointerPosition() { return Pointer(); }
void SetPointerPosition(Vec2 p) { Pointer() = p; }
void ClearPointerPosition() { Pointer().reset(); }

Object* PressAt(const Engine& engine, float x, float y, PointerButton button) {
  // Set before the handlers run, so they can already read the press point.
  SetPointerPosition({x, y});
  Object* handler = HandlerOf(HitTest(engine, x, y));
  ClickHandlers(handler, button);
  return handler;
}

std::string PathOf(const Object* obj) {
  std::string path;
  for (const Object* o = obj; o; o = o->parent()) path = path.empty() ? o->name() : o->name() + "/" + path;
  return path;
}

}  // namespace engine::ui
