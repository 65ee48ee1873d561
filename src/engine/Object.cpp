/*
 * Keeps the object tree and turns changes in it into component hooks. SetActive and SetParent go
 * through UpdateHierarchy, which compares the wanted state with active_in_hierarchy_ and, on a
 * change, walks the subtree with Activate or Deactivate; these call the hooks through
 * EnableComponent and DisableComponent. Routines, delayed calls, starts, destruction and the list
 * of roots belong to the Engine singleton, to which the methods here forward.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// --- Component

Component::~Component() = default;

bool Component::IsActive() const { return object_ && object_->active_in_hierarchy_ && !destroyed_; }

RoutineHandle Component::StartRoutine(Routine r) { return Engine::Instance().StartRoutine(this, std::move(r)); }

void Component::StopRoutine(const RoutineHandle& handle) {
  // The handle does not own its slot; once the slot is gone, lock gives null and the call does
  // nothing.
  if (auto slot = handle.slot().lock()) Engine::Instance().StopRoutine(slot);
}

void Component::StopAllRoutines() {
  if (routine_count_ > 0) Engine::Instance().StopRoutinesOf(this);
}

InvokeId Component::Invoke(double seconds, std::function<void()> fn) {
  return Engine::Instance().AddInvoke(this, seconds, std::move(fn));
}

void Component::CancelInvoke(InvokeId id) { Engine::Instance().CancelInvoke(this, id); }

void Component::CancelInvokes() {
  if (invoke_count_ > 0) Engine::Instance().CancelInvokesOf(this);
}

// --- Object

Object* Object::Create(std::string name, Object* parent, bool active) {
  Engine& engine = Engine::Instance();
  std::unique_ptr<Object> obj(new Object(std::move(name)));
  Object* raw = obj.get();
  raw->active_self_ = active;
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(obj));
    // The flag is set directly, without Activate, because a new object has no components or
    // children to notify.
    raw->active_in_hierarchy_ = active && parent->active_in_hierarchy_;
  } else {
    engine.AdoptRoot(std::move(obj));
    raw->active_in_hierarchy_ = active;
  }
  return raw;
}

Object::~Object() = default;

std::vector<std::unique_ptr<Object>>& Object::Siblings() {
  return parent_ ? parent_->children_ : Engine::Instance().roots_;
}

Object* Object::Root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool Object::SetParent(Object* parent) {
  if (parent == parent_) return true;
  // Walks up from the new parent; meeting this object on the way means the move would close a
  // loop. A null parent skips the walk.
  for (Object* a = parent; a; a = a->parent_) {
    if (a == this) {
      Log::Error("object '" + name_ + "' cannot become a child of itself or of its own child");
      return false;
    }
  }
  auto& from = Siblings();
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  if (it == from.end()) return false;
  // Ownership is taken out before the erase, which would otherwise destroy the object. Siblings
  // depends on parent_, so the old list is fetched before parent_ changes and the new one after.
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  Siblings().push_back(std::move(self));
  UpdateHierarchy();
  return true;
}

void Object::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  UpdateHierarchy();
}

void Object::UpdateHierarchy() {
  // Looking one level up is enough, since the parent's flag already includes its own ancestors.
  bool want = active_self_ && !dying_ && (parent_ ? parent_->active_in_hierarchy_ : true);
  if (want == active_in_hierarchy_) return;
  if (want)
    Activate();
  else
    Deactivate();
}

// Hooks may change the tree under our feet (deactivate this object again, add
// components or children); indices are re-read and the state re-checked after each.
void Object::Activate() {
  // Set before the hooks run, so that a component added by a hook is enabled at once in Attach;
  // the loop then reaches it and EnableComponent returns early.
  active_in_hierarchy_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (!active_in_hierarchy_) return;
    EnableComponent(components_[i].get());
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (!active_in_hierarchy_) return;
    Object* child = children_[i].get();
    // A child switched off itself stays off with its whole subtree. One that a hook has already
    // activated is skipped.
    if (child->active_self_ && !child->dying_ && !child->active_in_hierarchy_) child->Activate();
  }
}

void Object::Deactivate() {
  // Cleared first, so IsActive already returns false inside OnDisable.
  active_in_hierarchy_ = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (active_in_hierarchy_) return;
    DisableComponent(components_[i].get());
  }
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (active_in_hierarchy_) return;
    Object* child = children_[i].get();
    if (child->active_in_hierarchy_) child->Deactivate();
  }
}

void Object::EnableComponent(Component* c) {
  if (c->enabled_ || c->destroyed_) return;
  if (!c->created_) {
    c->created_ = true;
    c->OnCreate();
    // OnCreate may have deactivated the object or destroyed the component. If it switched the
    // object off and on again, the nested call has already enabled the component, and going on
    // would run OnEnable twice.
    if (!active_in_hierarchy_ || c->destroyed_ || c->enabled_) return;
  }
  c->enabled_ = true;
  c->OnEnable();
  if (c->enabled_ && !c->started_) Engine::Instance().QueueStart(c);
}

void Object::DisableComponent(Component* c) {
  // Comes before the enabled_ test because OnCreate can start routines on a component that never
  // gets enabled. Delayed calls are not cancelled here.
  if (c->routine_count_ > 0) Engine::Instance().StopRoutinesOf(c);
  if (!c->enabled_) return;
  c->enabled_ = false;
  c->OnDisable();
}

Component* Object::Attach(std::unique_ptr<Component> c, bool wants_frame) {
  Component* raw = c.get();
  raw->object_ = this;
  raw->wants_frame_ = wants_frame;
  components_.push_back(std::move(c));
  // On an inactive object OnCreate waits until the first activation.
  if (active_in_hierarchy_) EnableComponent(raw);
  return raw;
}

int Object::SiblingIndex() const {
  auto& sib = const_cast<Object*>(this)->Siblings();
  for (std::size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Object::SetSiblingIndex(std::size_t index) {
  auto& sib = Siblings();
  int at = SiblingIndex();
  if (at < 0) return;
  std::size_t from = static_cast<std::size_t>(at);
  std::size_t to = std::min(index, sib.size() - 1);
  // Rotation shifts the objects in between and keeps their order. In [A, B, C, D], moving A to 2
  // gives [B, C, A, D]; moving D to 1 gives [A, D, B, C].
  if (from < to)
    std::rotate(sib.begin() + from, sib.begin() + from + 1, sib.begin() + to + 1);
  else if (to < from)
    std::rotate(sib.begin() + to, sib.begin() + from, sib.begin() + from + 1);
}

void Object::BringToFront() { SetSiblingIndex(Siblings().size()); }

Object* Object::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

Object* Object::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Object* at = this;
  while (true) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Empty steps fail, so "/A", "A//B" and "A/" all give null.
    if (part.empty()) return nullptr;
    at = at->FindChild(part);
    if (!at) return nullptr;
    if (slash == std::string_view::npos) return const_cast<Object*>(at);
    path.remove_prefix(slash + 1);
  }
}

void Object::Destroy() {
  if (destroy_requested_) return;
  destroy_requested_ = true;
  Engine::Instance().RequestDestroy(this);
}

}  // namespace engine
