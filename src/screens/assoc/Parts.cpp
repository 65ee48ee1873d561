/*
 * Builds interface nodes from plain coordinates and lays out lists of rows. Callers give positions
 * from the parent's top left corner with y growing downward, and Node turns them into anchored
 * positions. A list is the content of a scroll view: Template gives it its row, and then either
 * StackRows places every active row, or VirtualRows keeps just enough rows for the visible part
 * and refills them on scrolling. Both find the scroll view through ScrollOf, which depends on the
 * fixed nesting of view, viewport and content.
 */
#include "screens/assoc/Parts.h"

#include <algorithm>
#include <string>

#include "framework/ButtonEx.h"
#include "framework/TransformEx.h"
#include "shell/BlankBtn.h"

namespace parts {

using engine::Object;

Object* Node(std::string name, Object* parent, float x, float y, float w, float h) {
  Object* node = ui::CreateNode(std::move(name), parent, w, h);
  ui::RectTransform* r = ui::RectOf(node);
  r->anchor_min = {0, 1};
  r->anchor_max = {0, 1};
  r->size_delta = {w, h};
  // Centred pivot: stretched children (a scroll view's viewport) keep to the node.
  r->SetAnchoredPosition({x + w * 0.5f, -y - h * 0.5f});
  return node;
}

Object* Fill(std::string name, Object* parent, float inset) {
  Object* node = ui::CreateNode(std::move(name), parent);
  ui::RectTransform* r = ui::RectOf(node);
  r->Stretch();
  // On a stretched node the size delta is relative to the parent, so an inset of 4 gives -8, which
  // is 4 on each side.
  r->size_delta = {-2 * inset, -2 * inset};
  return node;
}

ui::Image* Box(Object* node, ui::Color color, std::string sprite) {
  auto* img = node->AddComponent<ui::Image>();
  img->color = color;
  img->sprite = std::move(sprite);
  return img;
}

ui::Text* Label(Object* parent, std::string name, float x, float y, float w, float h, float size, ui::Color color,
                ui::TextAlign align) {
  Object* node = Node(std::move(name), parent, x, y, w, h);
  auto* t = node->AddComponent<ui::Text>();
  t->font_size = size;
  t->color = color;
  t->align = align;
  return t;
}

ui::Button* Press(Object* parent, std::string name, float x, float y, float w, float h, ui::Color color, float size) {
  Object* node = Node(std::move(name), parent, x, y, w, h);
  Box(node, color);
  auto* b = node->AddComponent<ui::Button>();
  // PressText looks the label up by the name "Text".
  Object* label = Fill("Text", node, 4);
  auto* t = label->AddComponent<ui::Text>();
  t->font_size = size;
  t->color = kTextMain;
  t->align = ui::TextAlign::Center;
  return b;
}

ui::Image* Picture(Object* parent, std::string name, float x, float y, float w, float h, std::string sprite) {
  Object* node = Node(std::move(name), parent, x, y, w, h);
  Object* img = Fill("Image", node);
  auto* i = Box(img, ui::Color{}, std::move(sprite));
  // The image must not catch the pointer, so that a press on it reaches what lies behind.
  i->raycast_target = false;
  return i;
}

ui::Text* PressText(ui::Button* button) {
  Object* t = button ? button->object()->FindChild("Text") : nullptr;
  return t ? t->GetComponent<ui::Text>() : nullptr;
}

// Sets the flag and the colours together so that they cannot disagree. The button does not
// remember its enabled colour, so the caller passes it each time.
void SetInteractable(ui::Button* button, bool on, ui::Color on_color) {
  if (!button) return;
  button->interactable = on;
  if (auto* img = button->object()->GetComponent<ui::Image>()) img->color = on ? on_color : kButtonOff;
  if (ui::Text* t = PressText(button)) t->color = on ? kTextMain : kTextOff;
}

Panel BuildPanel(FormControl* form, float height, bool actions, bool closable) {
  Panel p;
  Object* screen = form->object();
  ui::EnsureRect(screen).Stretch();
  Box(screen, ui::Color{0, 0, 0, 140});
  // The cap comes before every other measure, so that title, content and actions add up to the
  // real panel: a request for 1300 is laid out as 1180.
  height = std::min(height, 1180.0f);
  p.panel = ui::CreateNode("Panel", screen, kPanelWidth, height);
  Box(p.panel, kPanel);
  if (closable) screen->AddComponent<BlankBtn>();
  Object* bar = Node("TitleBar", p.panel, 0, 0, kPanelWidth, kTitleHeight);
  Box(bar, kRowOdd);
  p.title = Label(bar, "TitleText", 96, 0, kPanelWidth - 192, kTitleHeight, 34, kTextMain, ui::TextAlign::Center);
  if (closable) {
    p.close = Press(bar, "CloseBtn", kPanelWidth - 80, 8, 72, 72, kNeutral, 34);
    PressText(p.close)->SetText("×");
    ButtonEx::Setup(p.close, [form] { form->Close(); });
  }
  const float action_h = actions ? kActionHeight : 0;
  p.content_height = height - kTitleHeight - action_h;
  p.content = Node("Content", p.panel, 0, kTitleHeight, kPanelWidth, p.content_height);
  if (actions) p.actions = Node("Actions", p.panel, 0, height - kActionHeight, kPanelWidth, kActionHeight);
  return p;
}

Object* List(Object* parent, std::string name, float x, float y, float w, float h) {
  // The view's name is built from a copy before name is moved into the content below; the order
  // must stay.
  Object* view = Node(name + "View", parent, x, y, w, h);
  ui::ScrollView* sv = ui::ScrollView::Build(view);
  sv->content->SetName(std::move(name));
  ui::RectOf(sv->content)->SetHeight(0);
  return sv->content;
}

Object* Template(Object* list, float h, ui::NodeBuilder build) {
  Object* row = ui::CreateTemplated(
      "Item", list,
      [h, build = std::move(build)](Object* node) {
        ui::RectTransform& r = ui::EnsureRect(node);
        r.anchor_min = {0, 1};
        // The row spans the list's width and hangs from its top edge, so StackRows and VirtualRows
        // can place it by its top alone, at -y.
        r.anchor_max = {1, 1};
        r.pivot = {0.5f, 1};
        r.size_delta = {0, h};
        Box(node, kRowOdd);
        build(node);
      },
      false);
  return row;
}

// Closes the gaps left by hidden rows. The name uses the child index but the colour the count of
// shown rows: with the middle one of three hidden, Item0 and Item2 stand at 0 and -h in
// alternating colours.
void StackRows(Object* list, float h) {
  float y = 0;
  int n = 0;
  for (std::size_t i = 0; i < list->ChildCount(); ++i) {
    Object* row = list->GetChild(i);
    if (!row->ActiveSelf()) continue;
    // Copies of the template share its name; numbered, each row has its own path.
    row->SetName("Item" + std::to_string(i));
    ui::RectOf(row)->SetAnchoredPosition({0, -y});
    if (auto* img = row->GetComponent<ui::Image>()) img->color = (n % 2 == 0) ? kRowOdd : kRowEven;
    y += h;
    ++n;
  }
  if (ui::ScrollView* sv = ScrollOf(list)) {
    sv->SetContentHeight(y);
  } else {
    ui::RectOf(list)->SetHeight(y);
  }
}

// Climbs from content to viewport to view and gives null if a step is missing; StackRows then
// sizes the list node itself.
ui::ScrollView* ScrollOf(Object* list) {
  Object* vp = list ? list->parent() : nullptr;
  Object* view = vp ? vp->parent() : nullptr;
  return view ? view->GetComponent<ui::ScrollView>() : nullptr;
}

void PictureRow(Object* row, float w, std::initializer_list<const char*> infos, const char* value) {
  Picture(row, "Icon", 16, 16, 80, 80, "Sprite/unknown");
  // A value takes 200 at the right, its 184 plus a margin of 16; without one only the margin is
  // kept.
  const float text_w = w - 112 - (value ? 200 : 16);
  Label(row, "Name", 112, 8, text_w, 32, 24);
  float y = 42;
  for (const char* info : infos) {
    Label(row, info, 112, y, text_w, 24, 20, kTextSub);
    y += 22;
  }
  if (value) Label(row, value, w - 200, 0, 184, 112, 20, kTextMain, ui::TextAlign::Right);
}

}  // namespace parts

namespace parts {

// Sets the active children side by side, first shrinking each text to its preferred width.
// Positions are centres: widths 34 and 50 with a gap of 6 give 17 and 65. An empty text takes no
// width but still adds the gap.
void RowLayout(engine::Object* node, float gap) {
  float x = 0;
  for (std::size_t i = 0; i < node->ChildCount(); ++i) {
    engine::Object* c = node->GetChild(i);
    if (!c->ActiveSelf()) continue;
    ui::RectTransform* r = ui::RectOf(c);
    if (!r) continue;
    if (auto* t = c->GetComponent<ui::Text>()) r->SetWidth(t->text().empty() ? 0 : t->PreferredWidth() + 2);
    r->SetAnchoredPosition({x + r->Width() * 0.5f, r->AnchoredPosition().y});
    x += r->Width() + gap;
  }
}

engine::Object* CostLine(engine::Object* parent, std::string name, float x, float y, float w, float size) {
  engine::Object* cost = Node(std::move(name), parent, x, y, w, size + 10);
  const float h = size + 10;
  Picture(cost, "Image1", 0, 0, h, h, "Sprite/money");
  // Both texts start with zero width and everything sits at x 0; RowLayout spreads the parts once
  // the amounts are set.
  Label(cost, "Money", 0, 0, 0, h, size)->wrap = false;
  Picture(cost, "Image2", 0, 0, h, h, "Sprite/power");
  Label(cost, "Power", 0, 0, 0, h, size)->wrap = false;
  return cost;
}

}  // namespace parts

namespace parts {

void VirtualRows::Attach(engine::Object* list, float row_height) {
  list_ = list;
  row_height_ = row_height;
  view_ = ScrollOf(list);
  // The handler captures this, so the object must stay at its address for as long as the view can
  // scroll.
  if (view_) view_->onValueChanged.Add([this](ui::Vec2) { Refresh(); });
}

void VirtualRows::Show(std::size_t count, Fill fill) {
  count_ = count;
  fill_ = nullptr;  // the scroll reset below must not fill rows of the old items
  for (std::size_t i = 0; i < list_->ChildCount(); ++i) list_->GetChild(i)->SetActive(false);
  if (view_) {
    view_->SetContentHeight(static_cast<float>(count) * row_height_);
    view_->SetVerticalOffset(0);
  }
  fill_ = std::move(fill);
  Refresh();
}

// Child k shows item first_ + k, so the row is found by subtracting first_. An item scrolled out
// of the kept range has no row and gives null.
engine::Object* VirtualRows::RowOf(std::size_t index) const {
  if (index < first_ || !list_) return nullptr;
  engine::Object* row = list_->GetChild(index - first_);
  return row && row->ActiveSelf() ? row : nullptr;
}

// Reuses the same few children for whatever part of the list is visible, so fill must set
// everything a row shows. With row height 112, offset 300 and viewport 600, first_ is 2 and 5 + 2
// = 7 rows are filled, items 2 to 8. Without a scroll view every item gets a row.
void VirtualRows::Refresh() {
  if (!list_ || !fill_) return;
  const float offset = view_ ? view_->VerticalOffset() : 0;
  const float height = view_ ? view_->ViewportHeight() : static_cast<float>(count_) * row_height_;
  // An offset above the top is taken as 0, since a negative number cannot be converted to an
  // unsigned index.
  first_ = static_cast<std::size_t>(std::max(0.0f, offset) / row_height_);
  // The inner min keeps the unsigned subtraction from wrapping when first_ lies past the end. The
  // extra two rows cover the one cut off at the top and the fraction lost in the division.
  const std::size_t shown = std::min(count_ - std::min(first_, count_),
                                     static_cast<std::size_t>(height / row_height_) + 2);
  for (std::size_t k = 0; k < shown; ++k) {
    engine::Object* row = TransformEx::GetChildEx(list_, static_cast<int>(k), 0);
    if (!row) break;
    const std::size_t index = first_ + k;
    row->SetName("Item" + std::to_string(index));
    ui::RectOf(row)->SetAnchoredPosition({0, -static_cast<float>(index) * row_height_});
    if (auto* img = row->GetComponent<ui::Image>()) img->color = (index % 2 == 0) ? kRowOdd : kRowEven;
    fill_(row, index);
  }
  for (std::size_t k = shown; k < list_->ChildCount(); ++k) list_->GetChild(k)->SetActive(false);
}

}  // namespace parts
