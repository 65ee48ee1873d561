// A node of the engine's object tree: name, parent, ordered children (the order is
// the draw order, later on top), an active flag, a local position and scale, and
// components. Objects are owned by their parent, roots by the engine; hold them
// elsewhere through Ref<Object>.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {

struct Vec3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

class Object : public Trackable {
 public:
  // A new object under parent, or a new root of the current scene when parent is
  // null. Needs a running Engine.
  static Object* Create(std::string name, Object* parent = nullptr, bool active = true);
  Object* CreateChild(std::string name, bool active = true) { return Create(std::move(name), this, active); }
  ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Object* parent() const { return parent_; }
  // Moves the object (last among its new siblings); null makes it a root. Refused
  // (false, nothing changes) when parent is the object itself or one of its children.
  bool SetParent(Object* parent);
  Object* Root();

  void SetActive(bool active);
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }

  std::size_t ChildCount() const { return children_.size(); }
  Object* GetChild(std::size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // Place among the siblings (roots: among the roots); -1 when detached.
  int SiblingIndex() const;
  // Moves the object to `index` among its siblings (clamped).
  void SetSiblingIndex(std::size_t index);
  void BringToFront();
  // The first direct child with that name (active or not).
  Object* FindChild(std::string_view name) const;
  // A descendant by a path of child names, "Icon/Image1"; null when any step fails.
  Object* Find(std::string_view path) const;

  const Vec3& LocalPosition() const { return position_; }
  void SetLocalPosition(const Vec3& p) { position_ = p; }
  void SetLocalPosition(float x, float y, float z) { position_ = {x, y, z}; }
  const Vec3& LocalScale() const { return scale_; }
  void SetLocalScale(const Vec3& s) { scale_ = s; }
  void SetLocalScale(float x, float y, float z) { scale_ = {x, y, z}; }

  // Destroys the object with its children at the end of the frame.
  void Destroy();
  bool DestroyRequested() const { return destroy_requested_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  // The first component that is a T (or derives from T).
  template <class T>
  T* GetComponent() const;
  std::size_t ComponentCount() const { return components_.size(); }
  Component* GetComponentAt(std::size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
  }

 private:
  friend class Engine;
  friend class Component;
  explicit Object(std::string name) : name_(std::move(name)) {}

  Component* Attach(std::unique_ptr<Component> c, bool wants_frame);
  void UpdateHierarchy();
  void Activate();
  void Deactivate();
  void EnableComponent(Component* c);
  void DisableComponent(Component* c);
  std::vector<std::unique_ptr<Object>>& Siblings();

  std::string name_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_;
  Vec3 scale_{1.0f, 1.0f, 1.0f};
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroy_requested_ = false;
  bool persistent_ = false;
  bool dying_ = false;  // being destroyed: can no longer become active
};

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  // Only components that override OnFrame join the per-frame list, so that idle
  // widgets cost nothing per frame. When the check cannot be made (the override is
  // not accessible here) the component is stepped, which is always correct.
  constexpr bool kDefaultFrame =
      requires { requires std::is_same_v<decltype(&T::OnFrame), void (Component::*)(float)>; };
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  Attach(std::move(c), !kDefaultFrame);
  return raw;
}

template <class T>
T* Object::GetComponent() const {
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace engine
