/*
 * Builds nodes by running a stored builder on a fresh object, and keeps a process-wide list of
 * builders by path. Its three ways of making a node share one order: create the object inactive,
 * give it a rectangle, store the builder in its Template, run the builder, and activate last where
 * wanted. The object itself is thus inactive when its builder starts, and the result can be cloned
 * in turn.
 */
#include "engine/ui/Template.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

struct Prefab {
  std::string path;
  NodeBuilder build;
  bool active = true;
};

std::vector<Prefab>& Prefabs() {
  static std::vector<Prefab> prefabs;
  return prefabs;
}

}  // namespace

Object* CreateTemplated(std::string name, Object* parent, NodeBuilder build, bool active) {
  Object* obj = Object::Create(std::move(name), parent, false);
  EnsureRect(obj);
  obj->AddComponent<Template>()->build = build;
  if (build) build(obj);
  if (active) obj->SetActive(true);
  return obj;
}

Object* CloneTemplate(const Object* original, Object* parent) {
  const Template* t = original ? original->GetComponent<Template>() : nullptr;
  if (!t || !parent) {
    Log::Error(std::string("cannot clone ") + (original ? "'" + original->name() + "': not a template" : "a missing template"));
    return nullptr;
  }
  Object* copy = Object::Create(original->name(), parent, false);
  RectTransform& r = EnsureRect(copy);
  // Copied before the builder runs, so the builder sees this rectangle and may still change it.
  if (const RectTransform* src = RectOf(original)) {
    r.anchor_min = src->anchor_min;
    r.anchor_max = src->anchor_max;
    r.pivot = src->pivot;
    r.size_delta = src->size_delta;
  }
  copy->AddComponent<Template>()->build = t->build;
  if (t->build) t->build(copy);
  // Done after the builder, so a scale or position it set on the root is overwritten.
  copy->SetLocalScale(1, 1, 1);
  copy->SetLocalPosition(0, 0, 0);
  copy->SetActive(true);
  return copy;
}

void RegisterPrefab(std::string path, NodeBuilder build, bool active) {
  // Registering a path again replaces its entry, which keeps paths unique; instances already made
  // hold their own copy of the old builder.
  for (auto& p : Prefabs()) {
    if (p.path == path) {
      p.build = std::move(build);
      p.active = active;
      return;
    }
  }
  Prefabs().push_back(Prefab{std::move(path), std::move(build), active});
}

bool HasPrefab(std::string_view path) {
  for (const auto& p : Prefabs()) {
    if (p.path == path) return true;
  }
  return false;
}

Object* InstantiatePrefab(std::string_view path, Object* parent) {
  for (const auto& p : Prefabs()) {
    if (p.path != path) continue;
    const auto slash = p.path.rfind('/');
    // Named by the last part of the path: "Prefab/Row" gives "Row", and a path without a slash is
    // used whole.
    Object* obj = Object::Create(slash == std::string::npos ? p.path : p.path.substr(slash + 1), parent, false);
    EnsureRect(obj);
    obj->AddComponent<Template>()->build = p.build;
    if (p.build) p.build(obj);
    obj->SetLocalScale(1, 1, 1);
    if (p.active) obj->SetActive(true);
    return obj;
  }
  Log::Error("no template object under '" + std::string(path) + "'");
  return nullptr;
}

void ClearPrefabs() { Prefabs().clear(); }

}  // namespace engine::ui
