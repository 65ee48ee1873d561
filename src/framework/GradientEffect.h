// A vertical colour gradient over a UI graphic's mesh: each vertex's colour becomes
// the blend of bottomColor and topColor by its height.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/Widgets.h"

struct UIVertex {
  float x = 0;
  float y = 0;
  engine::ui::Color color;
};

class GradientEffect : public engine::Component {
 public:
  engine::ui::Color topColor{255, 255, 255, 255};
  engine::ui::Color bottomColor{0, 0, 0, 255};

  // Called whenever the graphic's mesh (a list of triangles' vertices) is built.
  void ModifyMesh(std::vector<UIVertex>& vertices) const;
};
