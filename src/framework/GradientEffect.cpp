/*
 * Recolours a mesh in place in two passes, since the full height range must be known before any
 * vertex can be placed within it.
 */
#include "framework/GradientEffect.h"

#include <algorithm>

namespace {

std::uint8_t Blend(std::uint8_t bottom, std::uint8_t top, float t) {
  const float v = static_cast<float>(bottom) + (static_cast<float>(top) - static_cast<float>(bottom)) * t;
  // The cast drops the fraction: 0 to 255 at t 0.5 gives 127.5, stored as 127.
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace

void GradientEffect::ModifyMesh(std::vector<UIVertex>& vertices) const {
  if (vertices.empty()) return;
  float bottom = vertices[0].y;
  float top = vertices[0].y;
  for (const auto& v : vertices) {
    bottom = std::min(bottom, v.y);
    top = std::max(top, v.y);
  }
  const float height = top - bottom;
  for (auto& v : vertices) {
    // A flat mesh (height 0) takes the bottom colour instead of dividing by zero.
    const float t = height > 0 ? std::clamp((v.y - bottom) / height, 0.0f, 1.0f) : 0.0f;
    // Replaces the vertex's earlier colour, alpha included, rather than tinting it.
    v.color = {Blend(bottomColor.r, topColor.r, t), Blend(bottomColor.g, topColor.g, t),
               Blend(bottomColor.b, topColor.b, t), Blend(bottomColor.a, topColor.a, t)};
  }
}
