/*
 * Builds widgets from code and places them by top-left coordinates. Node and Place underlie the
 * labels, buttons, pictures and panels, while SetText fits a string to its box by shrinking and
 * then cutting it. Some state lives in small components on the nodes themselves: the base size of
 * a text and the normal colour of a button. VirtualList keeps a small pool of row objects and
 * moves and refills them from Show and from scroll events.
 */
#include "screens/common/Kit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Files.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "shell/BlankBtn.h"

namespace kit {

namespace ui = engine::ui;

namespace {

// The size a text was made with, which fitting shrinks from.
class TextBase : public engine::Component {
 public:
  explicit TextBase(float size) : size(size) {}
  // Stays fixed while font_size follows the last fit, so a short text set after a long one returns
  // to full size.
  float size;
};

// Wrapping text is measured against the box width; other text is measured with 0 and so on its
// natural width. The half pixel absorbs rounding in the measurements.
bool Fits(const ui::Text& t, const std::string& s, float size, float w, float h) {
  const ui::TextSize m = ui::Metrics().Measure(s, size, t.wrap ? w : 0);
  return m.width <= w + 0.5f && m.height <= h + 0.5f;
}

// The colour of an interactable button.
class ButtonTint : public engine::Component {
 public:
  explicit ButtonTint(Color c) : normal(c) {}
  Color normal;
};

}  // namespace

Object* Node(std::string name, Object* parent, float x, float y, float w, float h) {
  Object* o = ui::CreateNode(std::move(name), parent, w, h);
  Place(o, x, y, w, h);
  return o;
}

void Place(Object* node, float x, float y, float w, float h) {
  ui::RectTransform& r = ui::EnsureRect(node);
  // Anchors and pivot all sit at the top-left corner, where the engine's y axis points up. The y
  // given here points down, so 52 is stored as -52.
  r.anchor_min = {0, 1};
  r.anchor_max = {0, 1};
  r.pivot = {0, 1};
  r.size_delta = {w, h};
  r.SetAnchoredPosition({x, -y});
}

void Fill(Object* node) { ui::EnsureRect(node).Stretch(); }

ui::Text* Label(std::string name, Object* parent, float x, float y, float w, float h, float size, ui::TextAlign align,
                Color color) {
  Object* o = Node(std::move(name), parent, x, y, w, h);
  auto* t = o->AddComponent<ui::Text>();
  t->font_size = size;
  t->align = align;
  t->color = color;
  o->AddComponent<TextBase>(size);
  return t;
}

// Fitting starts from the base size, not the current one. A box without width or height, or an
// empty text, skips fitting and just gets the base size.
void SetText(ui::Text* text, std::string value) {
  if (!text) return;
  const ui::RectTransform* r = ui::RectOf(text->object());
  const auto* base = text->GetComponent<TextBase>();
  float size = base ? base->size : text->font_size;
  if (r && r->Width() > 0 && r->Height() > 0 && !value.empty()) {
    const float w = r->Width();
    const float h = r->Height();
    while (size > kSmallSize && !Fits(*text, value, size, w, h)) size = std::max(kSmallSize, size - 2);
    if (!Fits(*text, value, size, w, h)) {
      // Cut at the last code point that still fits with the ellipsis.
      std::u32string cps = ui::DecodeUtf8(value);
      std::size_t lo = 0, hi = cps.size();
      while (lo < hi) {
        // Rounding up is what ends the search: with lo 0 and hi 1, mid is 1, so either branch
        // closes the gap. Rounding down would give 0 and loop forever. If nothing fits, lo stays 0
        // and the ellipsis stands alone.
        const std::size_t mid = (lo + hi + 1) / 2;
        if (Fits(*text, ui::EncodeUtf8(cps.substr(0, mid)) + "…", size, w, h)) {
          lo = mid;
        } else {
          hi = mid - 1;
        }
      }
      value = ui::EncodeUtf8(cps.substr(0, lo)) + "…";
    }
  }
  text->font_size = size;
  text->SetText(std::move(value));
}

void SetText(Object* node, std::string_view name, std::string value) {
  if (!node) return;
  Object* child = name.empty() ? node : node->Find(name);
  if (!child) return;
  SetText(child->GetComponent<ui::Text>(), std::move(value));
}

std::string TextOf(Object* node, std::string_view name) {
  Object* child = node ? (name.empty() ? node : node->Find(name)) : nullptr;
  const auto* t = child ? child->GetComponent<ui::Text>() : nullptr;
  return t ? t->text() : std::string();
}

ui::Button* Button(std::string name, Object* parent, float x, float y, float w, float h, Color color, float size) {
  Object* o = Node(std::move(name), parent, x, y, w, h);
  o->AddComponent<ui::Image>()->color = color;
  auto* b = o->AddComponent<ui::Button>();
  Label("Text", o, 8, 0, w - 16, h, size, ui::TextAlign::Center);
  return b;
}

void SetButton(ui::Button* button, std::string label, bool interactable) {
  if (!button) return;
  Object* o = button->object();
  SetText(o, "Text", std::move(label));
  auto* img = o->GetComponent<ui::Image>();
  // The button keeps its own colour for when it becomes interactable again.
  auto* tint = o->GetComponent<ButtonTint>();
  // The colour is captured on the first call, before any greying. A colour written straight to the
  // image later is overwritten by the next SetButton.
  if (!tint && img) tint = o->AddComponent<ButtonTint>(img->color);
  if (img && tint) img->color = interactable ? tint->normal : colour::kDisabled;
  if (Object* t = o->Find("Text")) {
    if (auto* text = t->GetComponent<ui::Text>()) text->color = interactable ? colour::kText : colour::kDisabledText;
  }
  button->interactable = interactable;
}

void SetButtonLabel(Object* button_node, std::string label) { SetText(button_node, "Text", std::move(label)); }

ui::Image* Picture(std::string name, Object* parent, float x, float y, float w, float h, std::string sprite) {
  Object* o = Node(std::move(name), parent, x, y, w, h);
  auto* img = o->AddComponent<ui::Image>();
  img->sprite = SpriteOr(std::move(sprite));
  return img;
}

std::string SpriteOr(std::string sprite) {
  // The file is checked with its ".png" ending, but sprite names are passed on without it.
  if (sprite.empty() || !engine::Files::Exists(engine::Resources::PathOf(sprite + ".png"))) return "Sprite/unknown";
  return sprite;
}

std::string HeadSprite(int icon) { return SpriteOr("Sprite/Head/" + std::to_string(icon)); }

Panel BuildPanel(Object* root, float height, bool blank_close, bool close_button, std::function<void()> close_fn,
                 bool action_bar) {
  Panel p;
  p.root = root;
  ui::RectTransform& rr = ui::EnsureRect(root);
  rr.Stretch();
  root->AddComponent<ui::Image>()->color = colour::kBackdrop;
  // Capped so the panel stays inside the 1280 canvas. A height of 900 puts its top at (1280 - 900)
  // / 2 = 190.
  height = std::min(height, 1180.0f);
  p.panel = Node("Panel", root, (kCanvasW - kPanelW) / 2, (kCanvasH - height) / 2, kPanelW, height);
  p.panel->AddComponent<ui::Image>()->color = colour::kPanel;
  // A press on the panel itself stays there.
  p.panel->AddComponent<ui::Button>()->transition = false;
  Object* bar = Node("TitleBar", p.panel, 0, 0, kPanelW, kTitleH);
  bar->AddComponent<ui::Image>()->color = colour::kTitleBar;
  p.title = Label("Title", bar, 96, 0, kPanelW - 192, kTitleH, kTitleSize, ui::TextAlign::Center);
  if (close_button) {
    p.close = Button("CloseBtn", bar, kPanelW - 8 - 72, 8, 72, 72, colour::kNeutral, kHeaderSize);
    SetButtonLabel(p.close->object(), "×");
    if (close_fn) p.close->onClick.Add(close_fn);
  }
  const float actions_h = action_bar ? kActionH : 0;
  // With an action bar, a height of 900 leaves 900 - 88 - 112 = 700 for content; without one, 812.
  p.content_h = height - kTitleH - actions_h;
  p.content = Node("Content", p.panel, 0, kTitleH, kPanelW, p.content_h);
  if (action_bar) p.actions = Node("Actions", p.panel, 0, height - kActionH, kPanelW, kActionH);
  if (blank_close) root->AddComponent<BlankBtn>();
  return p;
}

// Returns null on a panel built without an action bar. Two buttons stand at x 76 and 364, with 48
// between them around the centre. Three share 608 pixels, about 202.7 each, with gaps of 16; index
// then runs from 0 to 2.
ui::Button* ActionButton(const Panel& p, std::string name, int index, int count, Color color) {
  if (!p.actions) return nullptr;
  float w = kPanelW - 2 * kMargin;
  float x = kMargin;
  if (count == 2) {
    w = 240;
    x = index == 0 ? kPanelW / 2 - 24 - w : kPanelW / 2 + 24;
  } else if (count >= 3) {
    w = (kPanelW - 2 * kMargin - 2 * 16) / 3;
    x = kMargin + static_cast<float>(index) * (w + 16);
  }
  return Button(std::move(name), p.actions, x, 16, w, 80, color);
}

Object* ValueRow(std::string name, Object* parent, float y, float w) {
  Object* row = Node(std::move(name), parent, kMargin, y, w - 2 * kMargin, 56);
  // Label and value split the row 45 to 55: a width of 680 gives a row of 640, with 288 for the
  // label and 352 for the value.
  Label("Label", row, 0, 0, (w - 2 * kMargin) * 0.45f, 56, kBodySize, ui::TextAlign::Left, colour::kSecondary);
  Label("Value", row, (w - 2 * kMargin) * 0.45f, 0, (w - 2 * kMargin) * 0.55f, 56, kBodySize, ui::TextAlign::Right);
  return row;
}

VirtualList* VirtualList::Build(Object* node, float row_h, RowBuilder build) {
  auto* list = node->AddComponent<VirtualList>();
  list->scroll_ = ui::ScrollView::Build(node);
  list->row_h_ = row_h > 0 ? row_h : 72;
  list->build_ = std::move(build);
  // The scroll callback holds a Ref instead of the bare pointer, so an event that arrives when the
  // list is gone does nothing.
  engine::Ref<VirtualList> self(list);
  list->scroll_->onValueChanged.Add([self](ui::Vec2) {
    if (VirtualList* l = self.Get()) l->Refresh();
  });
  return list;
}

void VirtualList::Show(int count, RowFiller fill) {
  count_ = std::max(0, count);
  // The filler is kept and called again on later scrolls, so whatever it captures must live as
  // long as the list shows these rows.
  fill_ = std::move(fill);
  // Marks the rows as not yet refilled. If moving the offset runs Refresh through the scroll
  // event, first_ is 0 or more afterwards and a second refill is spared.
  first_ = -1;
  scroll_->SetContentHeight(static_cast<float>(count_) * row_h_);
  if (scroll_->VerticalOffset() != 0) {
    scroll_->SetVerticalOffset(0);  // refills through the scroll event
    if (first_ >= 0) return;
  }
  Refresh();
}

std::size_t VirtualList::Built() const { return scroll_->content->ChildCount(); }

void VirtualList::Refresh() {
  Object* content = scroll_->content;
  const float vh = scroll_->ViewportHeight();
  // The extra row covers a partly scrolled top row: a viewport of 500 with rows of 72 needs 7 rows
  // at rest and up to 8 while scrolled.
  const int visible = static_cast<int>(std::ceil(vh / row_h_)) + 1;
  const int first = std::clamp(static_cast<int>(scroll_->VerticalOffset() / row_h_), 0, std::max(0, count_ - 1));
  first_ = first;
  const float w = ui::RectOf(content) ? ui::RectOf(content)->Width() : kPanelW;
  for (int k = 0; k < visible; ++k) {
    const int index = first + k;
    // Child k of the content shows index first + k, which RowOf relies on, so nothing else may be
    // added to the content. Rows are reused for other indices, so the filler must set everything
    // that varies, including what a previous entry left behind.
    Object* row = content->GetChild(static_cast<std::size_t>(k));
    if (index >= count_) {
      if (row) row->SetActive(false);
      continue;
    }
    if (!row) {
      row = Node("Row", content, 0, 0, w, row_h_);
      row->AddComponent<ui::Image>();
      if (build_) build_(row);
    }
    Place(row, 0, static_cast<float>(index) * row_h_, w, row_h_);
    row->SetActive(true);
    if (auto* img = row->GetComponent<ui::Image>()) img->color = index % 2 == 0 ? colour::kRowOdd : colour::kRowEven;
    row->SetName("Row" + std::to_string(index));
    if (fill_) fill_(row, index);
  }
  // Hides pool rows left over from a time when the viewport was taller.
  for (std::size_t k = static_cast<std::size_t>(visible); k < content->ChildCount(); ++k) {
    content->GetChild(k)->SetActive(false);
  }
}

// With first_ at 2, index 5 is child 3. Rows hidden by Refresh count as not shown.
Object* VirtualList::RowOf(int index) const {
  if (index < first_ || index >= count_) return nullptr;
  Object* row = scroll_->content->GetChild(static_cast<std::size_t>(index - first_));
  return row && row->ActiveSelf() ? row : nullptr;
}

void VirtualList::ScrollTo(int index) { scroll_->SetVerticalOffset(static_cast<float>(index) * row_h_); }

}  // namespace kit
