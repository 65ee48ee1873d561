/*
 * Text measures itself through the installed metrics and, where the fit flags ask for it, writes
 * the result into its rectangle, so a rebuild has to follow a change before sizes are read.
 * Toggle, Dropdown, Slider and ScrollView share one setter pattern: bring the input into range,
 * return if nothing changed, store, then raise the event. ScrollView keeps no offset of its own;
 * the scroll position is the content rectangle's anchored y, and the offset and normalised forms
 * are both computed from it.
 */
#include "engine/ui/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextMetrics.h"

namespace engine::ui {

void Text::SetText(std::string text) {
  text_ = std::move(text);
  // The hook comes before the rebuild so that a subclass drawing something other than text_ has
  // its DrawnText ready when it is measured.
  OnTextChanged();
  RebuildLayout();
}

float Text::PreferredWidth() const { return Metrics().Measure(DrawnText(), font_size, 0).width; }

float Text::PreferredHeight() const {
  const RectTransform* r = RectOf(object());
  const float wrap_at = wrap && r ? r->Width() : 0.0f;
  return Metrics().Measure(DrawnText(), font_size, wrap_at).height;
}

const std::vector<ColourRun>& Text::ColourRuns() const {
  static const std::vector<ColourRun> none;
  return none;
}

std::vector<GlyphQuad> Text::GlyphQuads() const {
  std::vector<GlyphQuad> quads;
  const RectTransform* r = object() ? RectOf(object()) : nullptr;
  if (!r || DrawnText().empty()) return quads;
  const float w = r->Width(), h = r->Height();
  const TextLayout layout = Metrics().Layout(DrawnText(), font_size, wrap ? w : 0.0f);
  // The rectangle's top-left corner, relative to its pivot.
  const float left = -r->pivot.x * w;
  float top = (1.0f - r->pivot.y) * h;
  if (align == TextAlign::Center) {
    // The block of lines is centred in the height: with h 100 and two lines of 30, top drops by
    // (100 - 60) / 2 = 20. A block taller than the rectangle gives a negative amount and sticks
    // out equally above and below.
    top -= (h - layout.line_height * static_cast<float>(layout.line_widths.size())) * 0.5f;
  }
  quads.reserve(layout.glyphs.size());
  for (const GlyphCell& g : layout.glyphs) {
    const std::size_t line = static_cast<std::size_t>(g.line);
    const float lw = line < layout.line_widths.size() ? layout.line_widths[line] : 0.0f;
    float x = left;
    if (align == TextAlign::Right) x += w - lw;
    if (align == TextAlign::Center) x += (w - lw) * 0.5f;
    const float y1 = top - layout.line_height * static_cast<float>(g.line);
    const float y0 = y1 - layout.line_height;
    quads.push_back({{{x + g.x0, y1}, {x + g.x1, y1}, {x + g.x1, y0}, {x + g.x0, y0}}});
  }
  return quads;
}

void Text::RebuildLayout() {
  RectTransform* r = object() ? RectOf(object()) : nullptr;
  if (!r) return;
  // Width goes first because PreferredHeight wraps at the rectangle's current width.
  if (fit_width) r->SetWidth(PreferredWidth());
  if (fit_height) r->SetHeight(PreferredHeight());
  OnLayoutRebuilt();
}

void RebuildLayout(Object* root) {
  if (!root) return;
  for (std::size_t i = 0; i < root->ComponentCount(); ++i) {
    if (auto* t = dynamic_cast<Text*>(root->GetComponentAt(i))) t->RebuildLayout();
  }
  for (std::size_t i = 0; i < root->ChildCount(); ++i) RebuildLayout(root->GetChild(i));
}

void Button::OnPointerClick(PointerButton button) {
  if (button == PointerButton::Left && interactable) onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  if (on == is_on_) return;
  is_on_ = on;
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerButton button) {
  if (button == PointerButton::Left && interactable) SetIsOn(!is_on_);
}

void Dropdown::SetValue(int v) {
  // No options leaves 0 as the only value; with three options hi is 2, so SetValue(7) selects 2.
  const int hi = options.empty() ? 0 : static_cast<int>(options.size()) - 1;
  v = std::clamp(v, 0, hi);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) {
  const float lo = std::min(min_value, max_value);
  const float hi = std::max(min_value, max_value);
  // NaN is replaced before the clamp, since it would pass through and never compare equal to
  // value_, raising the event on each call.
  if (std::isnan(v)) v = lo;
  v = std::clamp(v, lo, hi);
  if (whole_numbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(v);
}

float ScrollView::ViewportHeight() const {
  const RectTransform* r = RectOf(viewport ? viewport : object());
  return r ? r->Height() : 0.0f;
}

float ScrollView::ContentHeight() const {
  const RectTransform* r = RectOf(content);
  return r ? r->Height() : 0.0f;
}

void ScrollView::SetContentHeight(float h) {
  if (RectTransform* r = RectOf(content)) r->SetHeight(h);
  // With a viewport of 400, shrinking the content from 1000 to 700 lowers the largest offset from
  // 600 to 300; an offset of 500 is then pulled back to 300 and raises onValueChanged.
  SetVerticalOffset(VerticalOffset());  // keep the offset in range
}

float ScrollView::MaxOffset() const { return std::max(0.0f, ContentHeight() - ViewportHeight()); }

float ScrollView::VerticalOffset() const {
  const RectTransform* r = RectOf(content);
  return r ? r->AnchoredPosition().y : 0.0f;
}

void ScrollView::SetVerticalOffset(float s) {
  RectTransform* r = RectOf(content);
  if (!r) return;
  if (std::isnan(s)) s = 0;
  s = std::clamp(s, 0.0f, MaxOffset());
  const Vec2 old = r->AnchoredPosition();
  if (old.y == s) return;
  r->SetAnchoredPosition({old.x, s});
  onValueChanged.Invoke(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
  const float max = MaxOffset();
  // Offset 150 of 600 gives 1 - 0.25 = 0.75. Content that fits the viewport reports 1, the top,
  // which also avoids dividing by zero.
  return {0.0f, max > 0 ? 1.0f - VerticalOffset() / max : 1.0f};
}

void ScrollView::SetNormalizedPosition(Vec2 p) {
  const float y = std::isnan(p.y) ? 0.0f : std::clamp(p.y, 0.0f, 1.0f);
  SetVerticalOffset((1.0f - y) * MaxOffset());
}

ScrollView* ScrollView::Build(Object* obj) {
  EnsureRect(obj);
  auto* sv = obj->AddComponent<ScrollView>();
  Object* vp = CreateNode("Viewport", obj);
  RectOf(vp)->Stretch();
  // Centred on the view whatever the view's pivot is.
  RectOf(vp)->SetAnchoredPosition({0, 0});
  vp->AddComponent<RectMask>();
  Object* ct = CreateNode("Content", vp);
  RectTransform* cr = RectOf(ct);
  // Anchors and pivot on the top edge make an anchored y of 0 the top of the content, so y can
  // serve directly as the scroll offset.
  cr->anchor_min = {0, 1};
  cr->anchor_max = {1, 1};
  cr->pivot = {0.5f, 1};
  cr->SetAnchoredPosition({0, 0});
  sv->viewport = vp;
  sv->content = ct;
  return sv;
}

}  // namespace engine::ui
