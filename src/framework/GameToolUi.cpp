#include "framework/GameToolUi.h"

#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace GameTool {

namespace {

// Bounded by the depth of the tree: each step goes one parent up.
float Size(const engine::Object* node, bool x) {
  const engine::ui::RectTransform* rect = node ? engine::ui::RectOf(node) : nullptr;
  if (!rect) return 0.0f;
  float delta = x ? rect->size_delta.x : rect->size_delta.y;
  if (delta > 0.0f) return delta;
  const engine::Object* parent = node->parent();
  if (!parent) return 0.0f;
  engine::ui::Vec2 lo = rect->OffsetMin();
  engine::ui::Vec2 hi = rect->OffsetMax();
  // The upper-right offset is negative for an inset, so it is added.
  return Size(parent, x) - (x ? lo.x : lo.y) + (x ? hi.x : hi.y);
}

// Depth first in child order, so the first canvas met is the one drawn first.
const engine::Object* FindCanvas(const engine::Object* node) {
  if (node->name() == "Canvas" && engine::ui::RectOf(node)) return node;
  for (std::size_t i = 0; i < node->ChildCount(); ++i) {
    if (const engine::Object* hit = FindCanvas(node->GetChild(i))) return hit;
  }
  return nullptr;
}

}  // namespace

engine::Vec3 ScreenToWorld(const engine::Object* node) {
  if (!node) return {};
  const engine::Object* root = node;
  while (root->parent()) root = root->parent();
  if (!FindCanvas(root)) return {};
  const std::optional<engine::ui::Vec2> pointer = engine::ui::PointerPosition();
  if (!pointer) return {};
  return {pointer->x, pointer->y, 0.0f};
}

float GetXsize(const engine::Object* node) { return Size(node, true); }
float GetYsize(const engine::Object* node) { return Size(node, false); }

}  // namespace GameTool
