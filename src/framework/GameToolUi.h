// Sizes of UI nodes for layout code that needs a node's width or height before the
// tree has been laid out: a node with a positive size delta has that size; a node that
// follows its parent is the parent's size less its corner insets.
#pragma once

#include "engine/Object.h"

namespace GameTool {

// 0 for a node without a rectangle, and at the top of a tree that has no positive size.
float GetXsize(const engine::Object* node);
float GetYsize(const engine::Object* node);

}  // namespace GameTool
