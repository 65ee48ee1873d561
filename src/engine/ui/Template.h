// List templates and shipped template objects. Live components cannot be copied
// generically, so a template row carries the builder that made it: cloning runs that
// builder on a fresh object, which gives the same tree and components as the original
// had when it was built.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {

using NodeBuilder = std::function<void(Object* node)>;

class Template : public Component {
 public:
  NodeBuilder build;
};

// A new object named `name` under parent, built by `build` and remembered as
// cloneable. It is created inactive when `active` is false (a hidden template row).
Object* CreateTemplated(std::string name, Object* parent, NodeBuilder build, bool active = true);

// A copy of `original` appended as parent's last child: same name, rectangle
// (anchors, pivot, size delta: the template's offsets), built by the original's
// builder, with local scale 1 and position 0, activated. Null (and an error logged)
// when the original is missing or was not built from a template.
Object* CloneTemplate(const Object* original, Object* parent);

// Template objects shipped with the game, by path ("Prefab/Row").
// `active` is the template's own active flag, which instances keep.
void RegisterPrefab(std::string path, NodeBuilder build, bool active = true);
bool HasPrefab(std::string_view path);
// A new instance under parent, scale 1; position as its builder leaves it and the
// template's active flag. Null (and an error logged) for an unknown path.
Object* InstantiatePrefab(std::string_view path, Object* parent);
void ClearPrefabs();

}  // namespace engine::ui
