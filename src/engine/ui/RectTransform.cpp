/*
 * Derives sizes and canvas rectangles on demand from anchors, size delta, pivot, local position
 * and scale; nothing is cached, so a change to an ancestor shows in the next call. Sizes come from
 * a recursion up the parents' rectangles, positions and scales from a separate one in WorldOf, and
 * World joins the two.
 */
#include "engine/ui/RectTransform.h"

#include <utility>

namespace engine::ui {

namespace {

struct Accum {
  float x = 0, y = 0, sx = 1, sy = 1;
};

// Pivot position and scale on the canvas.
Accum WorldOf(const Object* obj) {
  // The defaults, origin and scale 1, end the recursion above a root. A parent at x 100 with scale
  // 2 puts a child at local x 10 on 120.
  if (!obj) return {};
  Accum p = WorldOf(obj->parent());
  const Vec3& lp = obj->LocalPosition();
  const Vec3& ls = obj->LocalScale();
  Accum out;
  out.x = p.x + p.sx * lp.x;
  out.y = p.y + p.sy * lp.y;
  out.sx = p.sx * ls.x;
  out.sy = p.sy * ls.y;
  return out;
}

}  // namespace

Vec2 RectTransform::ParentSize() const {
  const Object* p = object() ? object()->parent() : nullptr;
  const RectTransform* r = RectOf(p);
  // A parent without a rectangle counts as size zero, which leaves the size delta as the whole
  // size.
  return r ? r->Size() : Vec2{};
}

Vec2 RectTransform::Size() const {
  // One walk up the tree for both sides: asking each side on its own would walk every
  // stretched ancestor twice per level, which doubles with each level of nesting.
  const Vec2 ps = ParentSize();
  return {(anchor_max.x - anchor_min.x) * ps.x + size_delta.x, (anchor_max.y - anchor_min.y) * ps.y + size_delta.y};
}

Vec2 RectTransform::ParentPivot() const {
  const Object* p = object() ? object()->parent() : nullptr;
  const RectTransform* r = RectOf(p);
  return r ? r->pivot : Vec2{0.5f, 0.5f};
}

float RectTransform::Width() const { return (anchor_max.x - anchor_min.x) * ParentSize().x + size_delta.x; }
float RectTransform::Height() const { return (anchor_max.y - anchor_min.y) * ParentSize().y + size_delta.y; }

// Solves the Width formula for the size delta: under a parent 200 wide with anchors 0 to 1, a
// width of 150 stores -50, and the node grows to 250 if the parent becomes 300.
void RectTransform::SetWidth(float w) { size_delta.x = w - (anchor_max.x - anchor_min.x) * ParentSize().x; }
void RectTransform::SetHeight(float h) { size_delta.y = h - (anchor_max.y - anchor_min.y) * ParentSize().y; }

void RectTransform::Stretch() {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  size_delta = {0, 0};
}

Vec2 RectTransform::AnchorReference() const {
  // The point between the anchors at the pivot's fraction, in the parent's pivot space.
  const Vec2 ps = ParentSize();
  const Vec2 pp = ParentPivot();
  // With a parent 200 wide and pivot 0.5, both anchors at 1 give (1 - 0.5) * 200 = 100, the
  // parent's right edge.
  const float ax = anchor_min.x + (anchor_max.x - anchor_min.x) * pivot.x;
  const float ay = anchor_min.y + (anchor_max.y - anchor_min.y) * pivot.y;
  return {(ax - pp.x) * ps.x, (ay - pp.y) * ps.y};
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 ref = AnchorReference();
  const Vec3& lp = object()->LocalPosition();
  return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  const Vec2 ref = AnchorReference();
  // Starts from the present position so that z is kept.
  Vec3 lp = object()->LocalPosition();
  lp.x = ref.x + p.x;
  lp.y = ref.y + p.y;
  object()->SetLocalPosition(lp);
}

Vec2 RectTransform::OffsetMin() const {
  const Vec2 a = AnchoredPosition();
  // With a size delta of -20, pivot 0.5 and anchored position 0 this gives 10, and OffsetMax -10:
  // under stretched anchors, an inset of 10 on each side.
  return {a.x - size_delta.x * pivot.x, a.y - size_delta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
  const Vec2 a = AnchoredPosition();
  return {a.x + size_delta.x * (1 - pivot.x), a.y + size_delta.y * (1 - pivot.y)};
}

WorldRect RectTransform::World() const {
  const Accum w = WorldOf(object());
  const float wd = Width() * w.sx;
  const float ht = Height() * w.sy;
  WorldRect r;
  r.x0 = w.x - pivot.x * wd;
  r.x1 = r.x0 + wd;
  r.y0 = w.y - pivot.y * ht;
  r.y1 = r.y0 + ht;
  // A negative scale reverses the corners, and Contains needs them in order: width 100 at scale -1
  // with pivot 0 at x 50 runs from 50 to -50 until swapped.
  if (r.x1 < r.x0) std::swap(r.x0, r.x1);
  if (r.y1 < r.y0) std::swap(r.y0, r.y1);
  return r;
}

RectTransform* RectOf(const Object* obj) { return obj ? obj->GetComponent<RectTransform>() : nullptr; }

RectTransform& EnsureRect(Object* obj) {
  if (auto* r = RectOf(obj)) return *r;
  return *obj->AddComponent<RectTransform>();
}

Object* CreateNode(std::string name, Object* parent, float w, float h, bool active) {
  Object* obj = Object::Create(std::move(name), parent, active);
  auto* r = obj->AddComponent<RectTransform>();
  r->size_delta = {w, h};
  return obj;
}

}  // namespace engine::ui
