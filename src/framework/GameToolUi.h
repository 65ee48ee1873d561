// Sizes of UI nodes for layout code that needs a node's width or height before the
// tree has been laid out: a node with a positive size delta has that size; a node that
// follows its parent is the parent's size less its corner insets. And where the pointer
// is on a node's canvas, for code that places things under it.
#pragma once

#include "engine/Object.h"

namespace GameTool {

// 0 for a node without a rectangle, and at the top of a tree that has no positive size.
float GetXsize(const engine::Object* node);
float GetYsize(const engine::Object* node);

// The pointer's place on the canvas the node is drawn on: the first node named
// "Canvas" (with a rectangle) among the node's root and its descendants, depth first.
// The canvas is flat and faces the viewer, so the pointer always lands on its plane
// and the point is in canvas coordinates with z 0. (0, 0, 0) when the node has no
// canvas or there is no pointer.
engine::Vec3 ScreenToWorld(const engine::Object* node);

}  // namespace GameTool
