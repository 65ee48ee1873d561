#include "channel/Base/PanelKit.h"

#include <algorithm>
#include <exception>

#include "channel/Base/JsonTool.h"
#include "channel/Base/LogTool.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"

namespace chnl::panel {

using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectOf;
using engine::ui::Text;
using engine::ui::TextAlign;

namespace {

constexpr float kMinTextSize = 18;
constexpr float kContentPad = 16;
constexpr float kRowButtonWidth = 120;
constexpr float kRowButtonHeight = 72;
constexpr float kGap = 8;

// The decoded "forms" resource of the current resource folder.
const JsonValue& Forms() {
  static std::string folder;
  static JsonValue forms;
  static bool loaded = false;
  if (!loaded || folder != engine::Resources::Folder()) {
    loaded = true;
    folder = engine::Resources::Folder();
    forms = JsonValue();
    if (auto text = engine::Resources::Load("forms")) {
      try {
        forms = JsonTool::jsonDecode(*text);
      } catch (const std::exception& e) {
        LogTool::Error(std::string("panel texts not read: ") + e.what());
      }
    } else {
      LogTool::Error("panel texts missing (resource \"forms\")");
    }
  }
  return forms;
}

}  // namespace

std::string FormText(std::string_view form, std::string_view node) {
  const JsonValue* table = Forms().Find(form);
  const JsonValue* value = table ? table->Find(node) : nullptr;
  return value && value->IsText() ? value->AsText() : std::string();
}

Object* FindCanvas() {
  engine::Engine* engine = engine::Engine::Current();
  Object* canvas = engine ? engine->FindObject("Canvas") : nullptr;
  if (!canvas) LogTool::Error("没有找到Canvas");
  return canvas;
}

void SetLine(Text* text, const std::string& value, float size) {
  text->wrap = false;
  text->font_size = size;
  text->SetText(value);
  const auto* rect = RectOf(text->object());
  const float room = rect ? rect->Width() : 0;
  if (room <= 0) return;
  while (text->PreferredWidth() > room && text->font_size > kMinTextSize) {
    text->font_size = std::max(kMinTextSize, text->font_size - 2);
  }
  if (text->PreferredWidth() <= room) return;
  const JsonValue* mark = Forms().Find("Cut");
  const std::string ellipsis = mark && mark->IsText() ? mark->AsText() : "...";
  std::u32string chars = engine::ui::DecodeUtf8(value);
  while (!chars.empty()) {
    chars.pop_back();
    text->SetText(engine::ui::EncodeUtf8(chars) + ellipsis);
    if (text->PreferredWidth() <= room) return;
  }
}

Text* AddText(Object* parent, const std::string& name, const std::string& value, float size, Color colour,
              TextAlign align, float w, float h, float x, float y) {
  Object* node = engine::ui::CreateNode(name, parent, w, h);
  node->SetLocalPosition(x, y, 0);
  auto* text = node->AddComponent<Text>();
  text->color = colour;
  text->align = align;
  text->font_size = size;
  text->SetText(value);
  return text;
}

Button* AddButton(Object* parent, const std::string& name, const std::string& label, float w, float h, float x,
                  float y, Color colour) {
  Object* node = engine::ui::CreateNode(name, parent, w, h);
  node->SetLocalPosition(x, y, 0);
  node->AddComponent<Image>()->color = colour;
  auto* button = node->AddComponent<Button>();
  Text* text = AddText(node, "Text", "", 24, kTextPrimary, TextAlign::Center, w - 2 * kGap, h, 0, 0);
  SetLine(text, label, h >= 80 ? 28 : 24);
  return button;
}

Modal MakeModal(Object* root, const std::string& title, bool closable, std::function<Button*()> close_target) {
  Modal m;
  m.root = root;
  engine::ui::EnsureRect(root).Stretch();
  m.root->BringToFront();
  m.root->AddComponent<Image>()->color = kBackdrop;
  auto* blank = m.root->AddComponent<Button>();
  blank->transition = false;
  auto press_close = [closable, close_target] {
    if (!closable || !close_target) return;
    if (Button* b = close_target(); b && b->interactable && b->IsActive()) b->onClick.Invoke();
  };
  blank->onClick.Add(press_close);

  m.panel = engine::ui::CreateNode("Panel", m.root, kPanelWidth, kTitleHeight + kActionHeight);
  m.panel->AddComponent<Image>()->color = kPanel;
  // A press on the panel itself stops here: only the backdrop around it closes.
  m.panel->AddComponent<Button>()->transition = false;
  m.title_bar = engine::ui::CreateNode("TitleBar", m.panel, kPanelWidth, kTitleHeight);
  m.title_bar->AddComponent<Image>()->color = kTitleBar;
  const float title_room = kPanelWidth - 2 * (72 + 2 * kGap);
  SetLine(AddText(m.title_bar, "Title", "", 34, kTextPrimary, TextAlign::Center, title_room, kTitleHeight, 0, 0),
          title, 34);
  if (closable) {
    Button* x = AddButton(m.title_bar, "XBtn", "×", 72, 72, kPanelWidth / 2 - kGap - 36, 0, kNeutral);
    x->onClick.Add(press_close);
  }
  m.content = engine::ui::CreateNode("Content", m.panel, kPanelWidth - 2 * kMargin, 0);
  m.action_bar = engine::ui::CreateNode("ActionBar", m.panel, kPanelWidth, kActionHeight);
  FitModal(m, 0);
  return m;
}

void FitModal(const Modal& m, float content_height) {
  const float most = kPanelMaxHeight - kTitleHeight - kActionHeight - kContentPad;
  const float ch = std::clamp(content_height, 0.0f, most);
  const float h = kTitleHeight + kContentPad + ch + kActionHeight;
  RectOf(m.panel)->SetHeight(h);
  m.title_bar->SetLocalPosition(0, h / 2 - kTitleHeight / 2, 0);
  RectOf(m.content)->SetHeight(ch);
  m.content->SetLocalPosition(0, h / 2 - kTitleHeight - kContentPad - ch / 2, 0);
  m.action_bar->SetLocalPosition(0, -h / 2 + kActionHeight / 2, 0);
}

Button* AddAction(const Modal& m, const std::string& name, const std::string& label, Color colour, int index,
                  int count) {
  if (count <= 1) return AddButton(m.action_bar, name, label, kPanelWidth - 2 * kMargin, 80, 0, 0, colour);
  const float x = index == 0 ? -(120 + kGap * 2) : (120 + kGap * 2);
  return AddButton(m.action_bar, name, label, 240, 80, x, 0, colour);
}

Object* AddList(const Modal& m, const std::string& row_name, engine::ui::NodeBuilder row) {
  Object* list = engine::ui::CreateNode("List", m.content);
  RectOf(list)->Stretch();
  auto* view = engine::ui::ScrollView::Build(list);
  Object* rows = view->content;
  rows->SetName("ListPanel");
  engine::ui::CreateTemplated(
      row_name, rows,
      [row](Object* node) {
        auto* r = RectOf(node);
        r->anchor_min = {0, 1};
        r->anchor_max = {1, 1};
        r->pivot = {0.5f, 1};
        r->size_delta = {0, kRowHeight};
        node->AddComponent<Image>()->color = kRowOdd;
        if (row) row(node);
      },
      false);
  Text* empty = AddText(m.content, "EmptyDesc", "", 24, kTextSecondary, TextAlign::Center, kPanelWidth - 2 * kMargin,
                        kRowHeight, 0, 0);
  empty->object()->SetActive(false);
  return rows;
}

Object* ListRow(Object* list_panel, std::size_t i) {
  Object* row = list_panel->GetChild(i);
  if (!row) {
    // Copies are told apart by their place: "LinkPage", "LinkPage1", "LinkPage2", ...
    Object* first = list_panel->GetChild(0);
    row = engine::ui::CloneTemplate(first, list_panel);
    if (row) row->SetName(first->name() + std::to_string(list_panel->ChildCount() - 1));
  }
  if (row) row->SetActive(true);
  return row;
}

void HideRows(Object* list_panel) {
  for (std::size_t i = 0; i < list_panel->ChildCount(); ++i) list_panel->GetChild(i)->SetActive(false);
}

void LayoutList(const Modal& m, Object* list_panel, const std::string& empty) {
  std::size_t shown = 0;
  for (std::size_t i = 0; i < list_panel->ChildCount(); ++i) {
    Object* row = list_panel->GetChild(i);
    if (!row->ActiveSelf()) continue;
    row->SetLocalPosition(0, -kRowHeight * static_cast<float>(shown), 0);
    if (auto* image = row->GetComponent<Image>()) image->color = shown % 2 == 0 ? kRowOdd : kRowEven;
    ++shown;
  }
  const std::size_t in_view = std::clamp<std::size_t>(shown, 2, kMaxVisibleRows);
  FitModal(m, kRowHeight * static_cast<float>(in_view));
  Object* list = m.content->FindChild("List");
  if (auto* view = list ? list->GetComponent<engine::ui::ScrollView>() : nullptr) {
    view->SetContentHeight(kRowHeight * static_cast<float>(shown));
    view->SetVerticalOffset(0);
  }
  if (Object* desc = m.content->FindChild("EmptyDesc")) {
    desc->SetActive(shown == 0);
    desc->SetLocalPosition(0, 0, 0);
    if (shown == 0) SetLine(desc->GetComponent<Text>(), empty, 24);
  }
}

Image* AddRowIcon(Object* row) {
  Object* node = engine::ui::CreateNode("IconImage", row, kIconSize, kIconSize);
  node->SetLocalPosition(-(kPanelWidth / 2 - kMargin) + 16 + kIconSize / 2, -kRowHeight / 2, 0);
  auto* image = node->AddComponent<Image>();
  image->raycast_target = false;
  ShowPicture(image, nullptr);
  return image;
}

void AddRowTexts(Object* row, const std::string& name_node, const std::string& info_node, bool icon, int buttons) {
  const float half = kPanelWidth / 2 - kMargin;
  const float left = icon ? -half + 16 + kIconSize + 16 : -half + 24;
  const float right = half - 16 - static_cast<float>(buttons) * (kRowButtonWidth + kGap);
  const float w = right - left, x = (left + right) / 2;
  AddText(row, name_node, "", 24, kTextPrimary, TextAlign::Left, w, 32, x, -kRowHeight / 2 + 18);
  AddText(row, info_node, "", 20, kTextSecondary, TextAlign::Left, w, 28, x, -kRowHeight / 2 - 20);
}

Button* AddRowButton(Object* row, const std::string& name, const std::string& label, int slot, Color colour) {
  const float half = kPanelWidth / 2 - kMargin;
  const float x = half - 16 - kRowButtonWidth / 2 - static_cast<float>(slot) * (kRowButtonWidth + kGap);
  return AddButton(row, name, label, kRowButtonWidth, kRowButtonHeight, x, -kRowHeight / 2, colour);
}

bool Closing(const Object* obj) {
  for (const Object* o = obj; o; o = o->parent()) {
    if (o->DestroyRequested()) return true;
  }
  return false;
}

void ShowPicture(Image* image, const std::shared_ptr<const engine::Texture2D>& picture) {
  if (!image) return;
  image->texture = picture;
  image->sprite = picture ? "" : "Sprite/unknown";
  image->color = Color{255, 255, 255, 255};
}

}  // namespace chnl::panel
