#include "framework/GameToolUi.h"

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

}  // namespace

float GetXsize(const engine::Object* node) { return Size(node, true); }
float GetYsize(const engine::Object* node) { return Size(node, false); }

}  // namespace GameTool
