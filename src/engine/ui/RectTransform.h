// The rectangle of a UI node. The object's local position is its pivot's place in the
// parent's pivot space; anchors (fractions of the parent's rectangle) and the size
// delta give the size, as `anchoredPosition`, `sizeDelta` and the corner offsets of a
// layout rectangle do. Anchors at one point (the default, the parent's centre) give a
// fixed size equal to the size delta; stretched anchors follow the parent.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {

struct Vec2 {
  float x = 0;
  float y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct WorldRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // lower-left and upper-right corners
  bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
  float CenterX() const { return (x0 + x1) * 0.5f; }
  float CenterY() const { return (y0 + y1) * 0.5f; }
};

class RectTransform : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size_delta{0, 0};

  // Rectangle width and height (read and set: setting keeps the anchors).
  float Width() const;
  float Height() const;
  // Width and height together.
  Vec2 Size() const;
  void SetWidth(float w);
  void SetHeight(float h);
  void SetSize(float w, float h) {
    SetWidth(w);
    SetHeight(h);
  }
  // Fills the parent (anchors 0..1, no size delta).
  void Stretch();

  // The pivot's position relative to the anchors' reference point.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Corner offsets from their anchors (lower-left, upper-right).
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;

  // The rectangle on the canvas, after every ancestor's position and scale.
  WorldRect World() const;

 private:
  Vec2 ParentSize() const;
  Vec2 ParentPivot() const;
  Vec2 AnchorReference() const;
};

// The object's rectangle, or null when it has none.
RectTransform* RectOf(const Object* obj);
// The object's rectangle, added (zero size, centred) when missing.
RectTransform& EnsureRect(Object* obj);
// A new UI node: an object with a rectangle of w × h.
Object* CreateNode(std::string name, Object* parent, float w = 0, float h = 0, bool active = true);

}  // namespace engine::ui
