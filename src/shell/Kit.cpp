/*
 * Turns top-left coordinates into anchored rectangles and builds buttons, modal panels, tabs, rows
 * and lists on top of them. Small helpers create a node and attach or reuse its image or text;
 * larger builders combine them and later find the parts again by child name. Layout goes through
 * one placing step that keeps descendants where they were when a parent changes size. Text is
 * measured and then shrunk or cut to its box. Lists and tabs keep their state in components, whose
 * handlers hold engine::Ref handles and check them before use.
 */
#include "shell/Kit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "shell/BlankBtn.h"
#include "shell/FormControl.h"
#include "shell/ViewControl.h"

namespace kit {

namespace ui = engine::ui;

namespace {

const char* const kEllipsis = "\xE2\x80\xA6";  // …

// Gives the width of the node passed in, which callers choose as the parent of what they lay out;
// a null node or one without a rectangle counts as 0.
float ParentWidth(const Object* node) {
  const ui::RectTransform* r = node ? ui::RectOf(node) : nullptr;
  return r ? r->Width() : 0.0f;
}

// Top offset that centres one line of `size` in a box of height h (texts hang from
// their rectangle's top edge when aligned left or right).
float LineTop(float h, float size) { return std::max(0.0f, (h - type::LineHeight(size)) * 0.5f); }

}  // namespace

// Neutral leaves the switch and shares the final return, so a value outside the enum also gets a
// colour.
Color ToneColor(Tone tone) {
  switch (tone) {
    case Tone::Positive:
      return colors::Positive;
    case Tone::Negative:
      return colors::Negative;
    case Tone::Primary:
      return colors::ChoseColor;
    case Tone::Neutral:
      break;
  }
  return colors::Neutral;
}

// ---- plain nodes

namespace {

// A node's local position is its pivot's place in its parent's pivot space, so a
// parent that changes size (with a pivot off its centre) would leave its children
// where they were. Their anchored positions are taken before and given back after.
struct Anchored {
  ui::RectTransform* rect;
  ui::Vec2 pos;
};

// Collects the whole subtree, not just direct children, and descends through nodes that have no
// rectangle. The entries are raw pointers, so no node may be destroyed between Capture and
// Restore.
void Capture(const Object* node, std::vector<Anchored>& out) {
  for (std::size_t i = 0; i < node->ChildCount(); ++i) {
    Object* c = node->GetChild(i);
    if (ui::RectTransform* r = ui::RectOf(c)) out.push_back({r, r->AnchoredPosition()});
    Capture(c, out);
  }
}

void Restore(const std::vector<Anchored>& saved) {
  for (const Anchored& a : saved) a.rect->SetAnchoredPosition(a.pos);
}

}  // namespace

// Anchors and pivot all go to the parent's top-left corner, where y grows upwards, hence the
// negated top: left 20 and top 24 become (20, -24). The capture has to come before the pivot and
// size change, or it would record positions that have already shifted.
void Place(Object* node, float left, float top, float w, float h) {
  std::vector<Anchored> saved;
  Capture(node, saved);
  ui::RectTransform& r = ui::EnsureRect(node);
  r.anchor_min = {0, 1};
  r.anchor_max = {0, 1};
  r.pivot = {0, 1};
  r.size_delta = {w, h};
  r.SetAnchoredPosition({left, -top});
  Restore(saved);
}

Object* Node(std::string name, Object* parent, float left, float top, float w, float h, bool active) {
  Object* obj = ui::CreateNode(std::move(name), parent, w, h, active);
  Place(obj, left, top, w, h);
  return obj;
}

Object* Fill(std::string name, Object* parent, float inset, bool active) {
  Object* obj = ui::CreateNode(std::move(name), parent, 0, 0, active);
  ui::RectTransform* r = ui::RectOf(obj);
  r->Stretch();
  // On a stretched rectangle size_delta is added to the parent's size, so an inset of 6 in a 240 ×
  // 80 parent gives -12 on both axes and a 228 × 68 node.
  r->size_delta = {-2 * inset, -2 * inset};
  r->SetAnchoredPosition({0, 0});
  return obj;
}

// An existing Image is reused, so rows and tabs can be repainted any number of times without
// gaining components. Both colour and raycast_target are overwritten, so a repaint that omits
// raycast makes the node take presses again; the sprite is left as it was.
ui::Image* Paint(Object* node, Color color, bool raycast) {
  auto* img = node->GetComponent<ui::Image>();
  if (!img) img = node->AddComponent<ui::Image>();
  img->color = color;
  img->raycast_target = raycast;
  return img;
}

ui::Image* Picture(Object* node, std::string sprite) {
  // White leaves the sprite's own colours untinted, and with raycast off a press on an icon is
  // left to the row or button around it.
  ui::Image* img = Paint(node, Color{255, 255, 255, 255}, false);
  img->sprite = sprite.empty() ? "Sprite/unknown" : std::move(sprite);
  return img;
}

ui::Text* TextOn(Object* node, std::string text, float size, Color color, ui::TextAlign align) {
  auto* t = node->GetComponent<ui::Text>();
  if (!t) t = node->AddComponent<ui::Text>();
  t->font_size = size;
  t->color = color;
  t->align = align;
  t->SetText(std::move(text));
  return t;
}

ui::Text* Label(Object* parent, std::string name, std::string text, float size, float left, float top, float w,
                float h, Color color, ui::TextAlign align) {
  // A height of zero or less means one line: size 24 gives 1.3 × 24 = 31.2.
  if (h <= 0) h = type::LineHeight(size);
  Object* node = Node(std::move(name), parent, left, top, w, h);
  return TextOn(node, std::move(text), size, color, align);
}

// The node's own text wins over a child's, so the same call serves plain labels and buttons, whose
// caption sits in the child "Text". Only direct children are searched.
ui::Text* TextOf(Object* node) {
  if (!node) return nullptr;
  if (auto* t = node->GetComponent<ui::Text>()) return t;
  if (Object* child = node->FindChild("Text")) return child->GetComponent<ui::Text>();
  return nullptr;
}

void SetText(Object* node, const std::string& text) {
  if (ui::Text* t = TextOf(node)) t->SetText(text);
}

// ---- buttons

ui::Button* ButtonNode(Object* parent, std::string name, std::string caption, float left, float top, float w,
                       float h, Tone tone, float text_size) {
  Object* node = Node(std::move(name), parent, left, top, w, h);
  Paint(node, ToneColor(tone));
  auto* btn = node->AddComponent<ui::Button>();
  Object* label = Fill("Text", node, 6);
  ui::Text* t = TextOn(label, std::move(caption), text_size, colors::TextPrimary, ui::TextAlign::Center);
  // The 12 is twice the caption's inset of 6, so the text is fitted to the rectangle that Fill
  // gave it.
  FitText(t, w - 12, h - 12);
  return btn;
}

// The button's earlier colour is not remembered, so a caller enabling a button again has to pass
// its tone, or it turns Neutral.
void SetInteractable(Object* button, bool on, Tone tone) {
  if (!button) return;
  if (auto* b = button->GetComponent<ui::Selectable>()) b->interactable = on;
  if (auto* img = button->GetComponent<ui::Image>()) img->color = on ? ToneColor(tone) : colors::FillDisabled;
  // Every caption of the button greys with it.
  for (std::size_t i = 0; i < button->ChildCount(); ++i) {
    if (auto* t = button->GetChild(i)->GetComponent<ui::Text>()) t->color = on ? colors::TextPrimary : colors::TextDisabled;
  }
}

void OnClick(Object* node, std::function<void()> fn) {
  auto* b = node ? node->GetComponent<ui::Button>() : nullptr;
  if (!b) return;
  // Clearing the code listeners first keeps repeated binding from running a handler twice. An
  // empty fn therefore just unbinds the button.
  b->onClick.RemoveCode();
  if (fn) b->onClick.Add(std::move(fn));
}

// ---- text fitting

std::string Ellipsize(std::string_view utf8, float size, float width) {
  const ui::ITextMetrics& m = ui::Metrics();
  // Text that already fits is returned whole, without an ellipsis.
  if (m.Measure(utf8, size, 0).width <= width) return std::string(utf8);
  const std::u32string cps = ui::DecodeUtf8(utf8);
  std::size_t lo = 0, hi = cps.size();
  while (lo < hi) {
    // Binary search over code points: lo is the longest prefix known to fit and hi the longest
    // still possible. Rounding mid up matters, because with lo 4 and hi 5 rounding down would give
    // 4 again and the loop would not end.
    const std::size_t mid = (lo + hi + 1) / 2;
    const std::string cand = ui::EncodeUtf8(std::u32string_view(cps).substr(0, mid)) + kEllipsis;
    if (m.Measure(cand, size, 0).width <= width) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  // If not even one character fits, lo is 0 and the result is the ellipsis alone, whatever its
  // width.
  return ui::EncodeUtf8(std::u32string_view(cps).substr(0, lo)) + kEllipsis;
}

// Works in three stages: shrink by 1 down to type::Smallest, then cut to one line, then cut a
// wrapped text to the box height. The size is only ever lowered, so a text that is reused must
// have its font size reset first, as FillRow does. A null text returns 0, and an empty box leaves
// the text and its size untouched.
float FitText(ui::Text* text, float box_w, float box_h) {
  if (!text || box_w <= 0 || box_h <= 0) return text ? text->font_size : 0.0f;
  const ui::ITextMetrics& m = ui::Metrics();
  const std::string& s = text->text();
  auto fits = [&](const std::string& t, float size) {
    const ui::TextSize sz = m.Measure(t, size, text->wrap ? box_w : 0.0f);
    // The half pixel of slack keeps rounding in the measured size from shrinking a text that fills
    // its box exactly.
    return sz.width <= box_w + 0.5f && sz.height <= box_h + 0.5f;
  };
  float size = text->font_size;
  while (size > type::Smallest && !fits(s, size)) size = std::max(type::Smallest, size - 1);
  text->font_size = size;
  if (fits(s, size)) return size;
  // Still too big at the smallest size: cut it. One line when only one fits.
  const bool one_line = !text->wrap || box_h < 2 * size * 1.2f;
  // At size 18 the limit is 2 × 18 × 1.2 = 43.2, so a wrapped text in a box 40 high is cut as a
  // single line, while one in a box 50 high goes on to the multi-line search.
  if (one_line) {
    text->SetText(Ellipsize(s, size, box_w));
    return size;
  }
  // Same search as in Ellipsize, but each candidate is measured with wrapping and must fit in
  // height as well as width.
  const std::u32string cps = ui::DecodeUtf8(s);
  std::size_t lo = 0, hi = cps.size();
  while (lo < hi) {
    const std::size_t mid = (lo + hi + 1) / 2;
    if (fits(ui::EncodeUtf8(std::u32string_view(cps).substr(0, mid)) + kEllipsis, size)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  text->SetText(ui::EncodeUtf8(std::u32string_view(cps).substr(0, lo)) + kEllipsis);
  return size;
}

// ---- modal panel

void LayoutActions(Object* action_bar, const std::vector<Object*>& buttons) {
  // The width is the bar's own, so the bar must already have its final size. Without buttons it is
  // 0 and nothing is placed.
  const float w = ParentWidth(buttons.empty() ? nullptr : action_bar);
  const float h = 80, top = (kActionBarHeight - h) * 0.5f;
  const std::size_t n = buttons.size();
  if (n == 1) {
    Place(buttons[0], kMargin, top, w - 2 * kMargin, h);
  } else if (n == 2) {
    // The pair sits 16 either side of the centre: in a 680 wide bar the buttons start at 84 and
    // 356, leaving 32 between them.
    Place(buttons[0], w * 0.5f - 240 - 2 * kStep, top, 240, h);
    Place(buttons[1], w * 0.5f + 2 * kStep, top, 240, h);
  } else if (n > 2) {
    // The margins and gaps come off first and the rest is shared: three buttons in 680 get (680 -
    // 40 - 32) / 3, about 202.7 each.
    const float bw = (w - 2 * kMargin - static_cast<float>(n - 1) * kGroupGap) / static_cast<float>(n);
    for (std::size_t i = 0; i < n; ++i)
      Place(buttons[i], kMargin + static_cast<float>(i) * (bw + kGroupGap), top, bw, h);
  }
  for (Object* b : buttons) {
    if (Object* label = b->FindChild("Text")) {
      if (auto* t = label->GetComponent<ui::Text>()) FitText(t, ui::RectOf(b)->Width() - 12, h - 12);
    }
  }
}

namespace {

// The cap applies to the whole panel, so with an action bar the content can take at most 1180 - 88
// - 112 = 980, and without one 1092.
float PanelHeight(float content, bool actions) {
  return std::min(kPanelMaxHeight, kTitleBarHeight + content + (actions ? kActionBarHeight : 0.0f));
}

void LayoutModal(Modal& m, float content_height) {
  const bool actions = m.action_bar != nullptr;
  const float h = PanelHeight(content_height, actions);
  // Content is worked out back from the capped height, so an oversized request shrinks the content
  // area while both bars keep their full height. A request of 1200 with actions ends up as 980.
  const float content = h - kTitleBarHeight - (actions ? kActionBarHeight : 0.0f);
  ui::RectTransform* pr = ui::RectOf(m.panel);
  std::vector<Anchored> saved;
  // Moving the pivot to the centre and changing the height would shift everything inside the
  // panel, so the descendants' anchored positions are saved around it. The bars and the content
  // are then placed afresh for the new height.
  Capture(m.panel, saved);
  pr->anchor_min = pr->anchor_max = pr->pivot = {0.5f, 0.5f};
  pr->size_delta = {kPanelWidth, h};
  pr->SetAnchoredPosition({0, 0});
  Restore(saved);
  Place(m.title_bar, 0, 0, kPanelWidth, kTitleBarHeight);
  Place(m.content, 0, kTitleBarHeight, kPanelWidth, content);
  if (m.action_bar) Place(m.action_bar, 0, kTitleBarHeight + content, kPanelWidth, kActionBarHeight);
}

}  // namespace

// Builds from the outside in: backdrop, panel, title bar, content, then the optional action bar,
// and only then the final layout. The returned pointers are plain and are owned by the object
// tree, so a Modal must not be used after its root is destroyed.
Modal BuildModal(Object* root, const ModalDesc& desc) {
  Modal m;
  m.root = root;
  ui::RectTransform& rr = ui::EnsureRect(root);
  rr.Stretch();
  rr.SetAnchoredPosition({0, 0});
  Paint(root, colors::Backdrop);  // takes every press that misses the panel

  m.panel = ui::CreateNode("Panel", root, kPanelWidth, 0);
  Paint(m.panel, colors::Panel);
  m.title_bar = Node("TitleBar", m.panel, 0, 0, kPanelWidth, kTitleBarHeight);
  Paint(m.title_bar, colors::TitleBar, false);
  // The same space is kept on both sides, although the close button is only on the right, so that
  // the title stays centred. That is 72 + 16 = 88 a side, leaving 504 for the title, or 40 a side
  // and 600 without the button.
  const float side = desc.closable ? kPressMin + 2 * kStep : 2 * kMargin;
  m.title = Label(m.title_bar, "TitleText", desc.title, type::Title, side, 0, kPanelWidth - 2 * side,
                  kTitleBarHeight, colors::TextPrimary, ui::TextAlign::Center);
  FitText(m.title, kPanelWidth - 2 * side, kTitleBarHeight);
  m.content = Node("Content", m.panel, 0, kTitleBarHeight, kPanelWidth, desc.content_height);
  if (!desc.actions.empty()) {
    m.action_bar = Node("ActionBar", m.panel, 0, 0, kPanelWidth, kActionBarHeight);
    // Only the first three actions get a button; further entries are ignored.
    for (std::size_t i = 0; i < desc.actions.size() && i < 3; ++i) {
      const ActionDesc& a = desc.actions[i];
      m.actions.push_back(ButtonNode(m.action_bar, a.name, a.caption, 0, 0, 240, 80, a.tone)->object());
    }
  }
  // The action bar must exist by now, because LayoutModal reads m.action_bar to decide whether to
  // reserve height for it. The buttons were created with a provisional position and get their real
  // one from LayoutActions.
  LayoutModal(m, desc.content_height);
  if (!m.actions.empty()) LayoutActions(m.action_bar, m.actions);

  if (desc.closable) {
    m.close = ButtonNode(m.title_bar, "OnCloseClick", "\xC3\x97", kPanelWidth - kPressMin - kStep, kStep, kPressMin,
                         kPressMin, Tone::Neutral, type::Title)
                  ->object();
    // The handler may run long after this function, so it holds a Ref and does nothing once the
    // root is gone.
    engine::Ref<Object> host(root);
    OnClick(m.close, [host] {
      Object* r = host.Get();
      if (!r) return;
      // The owner is looked up at the time of the press, so it may be added to root after the
      // panel is built. A FormControl takes precedence over a ViewControl, and a root with neither
      // is just deactivated.
      if (auto* form = r->GetComponent<FormControl>()) {
        form->Close();
      } else if (auto* view = r->GetComponent<ViewControl>()) {
        view->Hide();
      } else {
        r->SetActive(false);
      }
    });
    // The panel is the first child, so the backdrop's blocker lands on it.
    root->AddComponent<BlankBtn>();
  } else {
    // A press on the panel stays with the panel; the backdrop has no action.
    m.panel->AddComponent<ui::Button>()->transition = false;
  }
  return m;
}

// Only the panel, its bars and the content area are laid out again; nodes inside the content keep
// their size and anchored position.
void ResizeModal(Modal& modal, float content_height) {
  LayoutModal(modal, content_height);
  if (!modal.actions.empty()) LayoutActions(modal.action_bar, modal.actions);
}

// ---- tab bar

TabBar* TabBar::Build(Object* parent, std::string name, float top, float width, const std::vector<std::string>& captions,
                      std::function<void(int)> on_select) {
  const float left = std::max(0.0f, (ParentWidth(parent) - width) * 0.5f);
  Object* bar = Node(std::move(name), parent, left, top, width, kTabHeight);
  auto* tb = bar->AddComponent<TabBar>();
  tb->on_select = std::move(on_select);
  // Counting at least one tab avoids a division by zero when there are no captions.
  const float n = static_cast<float>(std::max<std::size_t>(1, captions.size()));
  const float w = width / n;
  engine::Ref<TabBar> self(tb);
  for (std::size_t i = 0; i < captions.size(); ++i) {
    ui::Button* b = ButtonNode(bar, "Tab" + std::to_string(i), captions[i], static_cast<float>(i) * w, 0, w,
                               kTabHeight, Tone::Neutral);
    const int index = static_cast<int>(i);
    b->onClick.Add([self, index] {
      if (TabBar* t = self.Get()) t->Press(index);
    });
    tb->tabs_.emplace_back(b->object());
  }
  // Tints the first tab without calling on_select, so the screen has to show its first page
  // itself. With no tabs the call is ignored.
  tb->SetSelected(0);
  return tb;
}

void TabBar::SetSelected(int index) {
  if (index < 0 || index >= Count()) return;
  selected_ = index;
  for (int i = 0; i < Count(); ++i) {
    if (Object* t = tabs_[static_cast<std::size_t>(i)].Get())
      Paint(t, i == index ? colors::ChoseColor : colors::NormalColor);
  }
}

void TabBar::Press(int index) {
  // selected_ is updated before on_select runs, so the callback already sees the new tab through
  // Selected().
  if (index == selected_ || index < 0 || index >= Count()) return;
  SetSelected(index);
  if (on_select) on_select(index);
}

Object* TabBar::Tab(int index) const {
  return index >= 0 && index < Count() ? tabs_[static_cast<std::size_t>(index)].Get() : nullptr;
}

// ---- rows

Color RowColor(std::size_t index) { return index % 2 == 0 ? colors::RowOdd : colors::RowEven; }

// The picture and the value have fixed widths and the text takes what is left. At width 680 the
// text starts at 116 and is 356 wide, ending at 472, and the value runs from 480 to 660.
void BuildPictureRow(Object* row, float width) {
  Place(row, 0, 0, width, kRowPictureHeight);
  Paint(row, colors::RowOdd);
  row->AddComponent<ui::Button>()->transition = false;
  Object* icon = Node("Icon", row, kMargin, (kRowPictureHeight - 80) * 0.5f, 80, 80);
  Picture(icon, "");
  const float text_left = kMargin + 80 + kStep * 2;
  const float value_w = 180;
  const float text_w = width - text_left - value_w - kMargin - kStep;
  Label(row, "Name", "", type::Body, text_left, 18, text_w);
  Label(row, "Info", "", type::Info, text_left, 18 + type::LineHeight(type::Body) + 4, text_w, 0,
        colors::TextSecondary);
  Label(row, "Value", "", type::Body, width - kMargin - value_w, LineTop(kRowPictureHeight, type::Body), value_w, 0,
        colors::TextPrimary, ui::TextAlign::Right);
}

void BuildPlainRow(Object* row, float width) {
  Place(row, 0, 0, width, kRowPlainHeight);
  Paint(row, colors::RowOdd);
  row->AddComponent<ui::Button>()->transition = false;
  // The value takes 40 % of the width and the name ends exactly where it begins: at 680 the name
  // covers 20 to 388 and the value 388 to 660.
  const float value_w = width * 0.4f;
  Label(row, "Name", "", type::Body, kMargin, LineTop(kRowPlainHeight, type::Body), width - value_w - 2 * kMargin);
  Label(row, "Value", "", type::Body, width - kMargin - value_w, LineTop(kRowPlainHeight, type::Body), value_w, 0,
        colors::TextPrimary, ui::TextAlign::Right);
}

// Parts are found by name and missing ones are skipped, which lets the same call fill a plain row
// that has no "Info" or "Icon".
void FillRow(Object* row, std::size_t index, const std::string& name, const std::string& info,
             const std::string& value, const std::string& sprite) {
  if (!row) return;
  Paint(row, RowColor(index));
  auto set = [row](const char* part, const std::string& text) {
    Object* node = row->FindChild(part);
    ui::Text* t = TextOf(node);
    if (!t) return;
    // Rows are reused, and FitText may have shrunk this text for an earlier item. Without the
    // reset a short name would keep the small size left behind by a long one.
    t->font_size = part == std::string_view("Info") ? type::Info : type::Body;
    t->SetText(text);
    const ui::RectTransform* r = ui::RectOf(node);
    FitText(t, r->Width(), r->Height());
  };
  set("Name", name);
  set("Info", info);
  set("Value", value);
  if (Object* icon = row->FindChild("Icon")) Picture(icon, sprite);
}

// ---- list view

ListView* ListView::Build(Object* parent, std::string name, float row_height, ui::NodeBuilder row_builder,
                          std::string empty_text) {
  Object* node = Fill(std::move(name), parent);
  ui::ScrollView* sv = ui::ScrollView::Build(node);
  const float width = ParentWidth(parent);
  ui::CreateTemplated("Row", sv->content, std::move(row_builder), false);
  Object* empty = Fill("EmptyDesc", node, kMargin);
  TextOn(empty, std::move(empty_text), type::Body, colors::TextSecondary, ui::TextAlign::Center);
  // The list component is added last because its OnCreate looks for the ScrollView, the template
  // row and "EmptyDesc" on this node.
  auto* lv = node->AddComponent<ListView>();
  lv->row_height_ = row_height;
  (void)width;
  return lv;
}

void ListView::OnCreate() {
  view_ = GetComponent<ui::ScrollView>();
  if (!view_) return;
  // The template must stay the content's first child, which holds because Build creates it before
  // any row is cloned.
  template_ = view_->content ? view_->content->GetChild(0) : nullptr;
  empty_ = object()->FindChild("EmptyDesc");
  engine::Ref<ListView> self(this);
  view_->onValueChanged.Add([self](ui::Vec2) {
    if (ListView* l = self.Get()) l->Refresh();
  });
  if (empty_) empty_->SetActive(count_ == 0);
}

void ListView::SetEmptyText(const std::string& text) {
  if (Object* e = empty_ ? empty_ : object()->FindChild("EmptyDesc")) SetText(e, text);
}

// Also the way to redraw after the data has changed, since Refresh does not refill rows that are
// already showing. The fill function is kept and called again during later scrolling, so whatever
// it captures must live as long as the list uses it.
void ListView::Show(std::size_t count, RowFill fill) {
  // view_ is null until OnCreate has run, so a list filled before that is set up here.
  if (!view_) OnCreate();
  count_ = count;
  fill_ = std::move(fill);
  if (!view_) return;
  // Every pooled row is hidden and marked free with index -1, so Refresh has to fill each visible
  // item again, even one that was showing before.
  for (auto& [row, index] : rows_) {
    if (Object* r = row.Get()) r->SetActive(false);
    index = static_cast<std::size_t>(-1);
  }
  view_->SetContentHeight(static_cast<float>(count) * row_height_);
  view_->SetVerticalOffset(0);
  if (Object* e = empty_ ? empty_ : object()->FindChild("EmptyDesc")) e->SetActive(count == 0);
  Refresh();
}

std::size_t ListView::BuiltRows() const {
  // Counts the pool, including rows that are hidden and waiting for reuse, because it asks whether
  // a row is alive and not whether it is active.
  return static_cast<std::size_t>(std::count_if(rows_.begin(), rows_.end(), [](const auto& r) { return r.first.Alive(); }));
}

Object* ListView::RowOf(std::size_t index) const {
  for (const auto& [row, i] : rows_) {
    if (i == index && row.Alive() && row->ActiveSelf()) return row.Get();
  }
  return nullptr;
}

// Runs on each scroll change and from Show: frees the rows that left the view, then gives each
// visible item without a row a free one, or a new clone if there is none. The pool therefore grows
// only to the largest number of rows needed at once.
void ListView::Refresh() {
  if (!view_ || !template_) return;
  const float s = view_->VerticalOffset();
  const float vh = view_->ViewportHeight();
  // The range is first up to but not including last. With rows of 72, a viewport of 500 and an
  // offset of 150, first is 2 and last is ceil(650 / 72) + 1 = 11, so items 2 to 10 are built.
  // Clamping at 0 keeps a negative offset from being cast to an unsigned index.
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, std::floor(s / row_height_)));
  const std::size_t last = std::min(count_, static_cast<std::size_t>(std::ceil((s + vh) / row_height_)) + 1);
  // Rows now out of view become free.
  for (auto& [row, index] : rows_) {
    // Entries that are already free pass this test too, as -1 is the largest index value, and
    // simply stay free.
    if (index < first || index >= last) {
      if (Object* r = row.Get()) r->SetActive(false);
      index = static_cast<std::size_t>(-1);
    }
  }
  const float width = ui::RectOf(view_->content)->Width();
  for (std::size_t i = first; i < last; ++i) {
    // Items still in view keep their row and are not filled again, so scrolling costs only the
    // rows that newly appear.
    if (RowOf(i)) continue;
    Object* row = nullptr;
    for (auto& [r, index] : rows_) {
      if (r.Alive() && index == static_cast<std::size_t>(-1)) {
        row = r.Get();
        index = i;
        break;
      }
    }
    if (!row) {
      row = ui::CloneTemplate(template_, view_->content);
      if (!row) return;
      rows_.emplace_back(row, i);
    }
    row->SetActive(true);
    // A reused row still has the position and tint of its previous item, so both are set again
    // before the content is filled in.
    Place(row, 0, static_cast<float>(i) * row_height_, width, row_height_);
    Paint(row, RowColor(i));
    if (fill_) fill_(row, i);
  }
}

// ---- short lists

Object* RowList(Object* parent, std::string name, float left, float top, float width, float height,
                ui::NodeBuilder row_builder) {
  Object* list = Node(std::move(name), parent, left, top, width, height);
  ui::CreateTemplated("Row", list, std::move(row_builder), false);
  return list;
}

float StackRows(Object* container, float gap) {
  float y = 0;
  bool any = false;
  for (std::size_t i = 0; i < container->ChildCount(); ++i) {
    Object* c = container->GetChild(i);
    // Skipping inactive children leaves no hole for the hidden template row or for unused rows.
    if (!c->ActiveSelf()) continue;
    const ui::RectTransform* r = ui::RectOf(c);
    if (!r) continue;
    const float w = r->Width(), h = r->Height();
    // The gap goes before each row except the first, so none trails at the end. Three rows of 72
    // with a gap of 8 start at 0, 80 and 160, and 232 is returned.
    if (any) y += gap;
    Place(c, 0, y, w, h);
    y += h;
    any = true;
  }
  return y;
}

// ---- value rows and friends

Object* ValueRow(Object* parent, std::string name, const std::string& label, const std::string& value, float top,
                 float width, float left) {
  Object* row = Node(std::move(name), parent, left, top, width, kValueRowHeight);
  // The label gets 55 % and the value the rest, 352 and 288 at the default width of 640. Both are
  // fitted here only, so a longer value set later needs its own FitText call.
  const float lw = width * 0.55f;
  ui::Text* l = Label(row, "Label", label, type::Body, 0, LineTop(kValueRowHeight, type::Body), lw, 0,
                      colors::TextSecondary);
  FitText(l, lw, type::LineHeight(type::Body));
  ui::Text* v = Label(row, "Value", value, type::Body, lw, LineTop(kValueRowHeight, type::Body), width - lw, 0,
                      colors::TextPrimary, ui::TextAlign::Right);
  FitText(v, width - lw, type::LineHeight(type::Body));
  return row;
}

Object* CostLine(Object* parent, std::string name, float left, float top, float width) {
  Object* line = Node(std::move(name), parent, left, top, width, 40);
  // Each half holds a 32 wide icon and an amount that starts 40 in and stops 8 short of the half's
  // end. At width 640 the amounts start at 40 and 360 and are 272 wide.
  const float half = width * 0.5f;
  Picture(Node("Image1", line, 0, 4, 32, 32), "Sprite/money");
  Label(line, "Money", "", type::Body, 40, LineTop(40, type::Body), half - 48);
  Picture(Node("Image2", line, half, 4, 32, 32), "Sprite/power");
  Label(line, "Power", "", type::Body, half + 40, LineTop(40, type::Body), half - 48);
  return line;
}

void SetCost(Object* cost_line, const std::string& money, const std::string& power) {
  if (!cost_line) return;
  const struct {
    const char* icon;
    const char* text;
    const std::string& value;
  } parts[] = {{"Image1", "Money", money}, {"Image2", "Power", power}};
  for (const auto& p : parts) {
    Object* icon = cost_line->FindChild(p.icon);
    Object* text = cost_line->FindChild(p.text);
    // Icon and amount are hidden together, and the other pair does not move into the free space.
    if (icon) icon->SetActive(!p.value.empty());
    if (text) {
      text->SetActive(!p.value.empty());
      SetText(text, p.value);
    }
  }
}

ui::Slider* SliderRow(Object* parent, std::string name, const std::string& label, float top, float width,
                      float left) {
  Object* row = Node(std::move(name), parent, left, top, width, kPressMin);
  Label(row, "Label", label, type::Body, 0, LineTop(kPressMin, type::Body), width * 0.3f, 0, colors::TextSecondary);
  // The shares leave small gaps: label to 30 %, slider from 32 % to 85 %, value from 87 % to the
  // end.
  Object* sn = Node("Slider", row, width * 0.32f, 0, width * 0.53f, kPressMin);
  auto* slider = sn->AddComponent<ui::Slider>();
  slider->min_value = 0;
  slider->max_value = 100;
  slider->whole_numbers = true;
  ui::Text* value = Label(row, "Value", "0", type::Body, width * 0.87f, LineTop(kPressMin, type::Body), width * 0.13f,
                          0, colors::TextPrimary, ui::TextAlign::Right);
  // The label is held through a Ref because the slider's listener could otherwise reach a text
  // that no longer exists.
  engine::Ref<ui::Text> vref(value);
  slider->onValueChanged.Add([vref](float v) {
    if (ui::Text* t = vref.Get()) t->SetText(std::to_string(static_cast<int>(v)));
  });
  return slider;
}

ui::Toggle* ToggleRow(Object* parent, std::string name, const std::string& label, float top, float width,
                      float left) {
  Object* row = Node(std::move(name), parent, left, top, width, kPressMin);
  ui::Text* l = Label(row, "Label", label, type::Body, 0, LineTop(kPressMin, type::Body), width - kToggleWidth - kStep,
                      0, colors::TextPrimary);
  FitText(l, width - kToggleWidth - kStep, type::LineHeight(type::Body));
  Object* sw = Node("Switch", row, width - kToggleWidth, (kPressMin - kToggleHeight) * 0.5f, kToggleWidth, kToggleHeight);
  return sw->AddComponent<ui::Toggle>();
}

void ToggleGroup::Add(ui::Toggle* toggle) {
  if (!toggle) return;
  const std::size_t index = toggles_.size();
  toggles_.emplace_back(toggle);
  // The listener captures this, so the group must stay at the same address and outlive the
  // toggles' use of it.
  toggle->onValueChanged.Add([this, index](bool on) {
    // Switching the other toggles off triggers their own listeners. Without this guard each of
    // them would see itself turned off and switch itself back on.
    if (busy_) return;
    busy_ = true;
    if (on) {
      for (std::size_t i = 0; i < toggles_.size(); ++i)
        if (i != index && toggles_[i].Alive()) toggles_[i]->SetIsOn(false);
      // Cleared before on_change runs, so the callback can call Select and have it take effect.
      busy_ = false;
      if (on_change) on_change(index);
      return;
    }
    // One choice is always made: turning the chosen one off keeps it on.
    if (toggles_[index].Alive()) toggles_[index]->SetIsOnWithoutNotify(true);
    busy_ = false;
  });
}

void ToggleGroup::Select(std::size_t index) {
  if (index >= toggles_.size() || !toggles_[index].Alive()) return;
  // Goes through SetIsOn so that the listener from Add clears the other toggles. An index out of
  // range or a destroyed toggle is ignored.
  toggles_[index]->SetIsOn(true);
}

std::optional<std::size_t> ToggleGroup::Selected() const {
  for (std::size_t i = 0; i < toggles_.size(); ++i)
    if (toggles_[i].Alive() && toggles_[i]->isOn()) return i;
  return std::nullopt;
}

// ---- toasts and canvas

Object* BuildToastBox(Object* canvas) {
  Object* box = Fill("Tips", canvas);
  ui::CreateTemplated("Toast", box, [](Object* t) {
    ui::EnsureRect(t).size_delta = {200, 48};
    Paint(t, colors::Toast, false);
    // The label is created with zero width, so wrapping is turned off below to keep the message on
    // one line.
    Object* label = ui::CreateNode("Text", t, 0, type::LineHeight(type::Toast));
    ui::Text* text = TextOn(label, "", type::Toast, colors::TextPrimary, ui::TextAlign::Center);
    text->wrap = false;
  });
  return box;
}

Object* BuildCanvas() {
  Object* canvas = ui::CreateNode("Canvas", nullptr, kCanvasWidth, kCanvasHeight);
  Paint(canvas, colors::Canvas, false);
  return canvas;
}

}  // namespace kit
