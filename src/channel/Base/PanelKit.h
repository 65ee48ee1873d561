// The channel's panels in the game's visual language, built on the UI layer alone (the
// shell's screen kit sits above this layer): a modal backdrop over the whole "Canvas",
// a panel 680 wide with a title bar of 88 and an action bar of 112, rows of 112 with an
// 80 × 80 icon, and the dark theme's colours. Every panel text comes from the text
// resource "forms", so the window's font atlas holds its characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Template.h"
#include "engine/ui/Widgets.h"

namespace chnl::panel {

using engine::Object;
using engine::ui::Color;

inline constexpr Color kBackdrop{0, 0, 0, 140};
inline constexpr Color kPanel{0x23, 0x2C, 0x40, 255};
inline constexpr Color kTitleBar{0x2C, 0x37, 0x52, 255};
inline constexpr Color kRowOdd{0x2C, 0x37, 0x52, 255};
inline constexpr Color kRowEven{0x27, 0x31, 0x4A, 255};
inline constexpr Color kPositive{0x2E, 0x9D, 0x57, 255};
inline constexpr Color kNegative{0xC9, 0x40, 0x40, 255};
inline constexpr Color kNeutral{0x4A, 0x56, 0x77, 255};
inline constexpr Color kTextPrimary{0xF1, 0xF4, 0xF9, 255};
inline constexpr Color kTextSecondary{0xA8, 0xB2, 0xC6, 255};

inline constexpr float kPanelWidth = 680;
inline constexpr float kPanelMaxHeight = 1180;
inline constexpr float kTitleHeight = 88;
inline constexpr float kActionHeight = 112;
inline constexpr float kMargin = 20;
inline constexpr float kRowHeight = 112;
inline constexpr float kIconSize = 80;
inline constexpr int kMaxVisibleRows = 8;

// The text of a panel's node from the resource "forms" ("" when it has none).
std::string FormText(std::string_view form, std::string_view node);

// The top-level "Canvas", or null after logging "没有找到Canvas".
Object* FindCanvas();

// A line that never leaves its box: shrunk down to 18 when too wide, then cut with
// an ellipsis.
void SetLine(engine::ui::Text* text, const std::string& value, float size);

engine::ui::Text* AddText(Object* parent, const std::string& name, const std::string& value, float size, Color colour,
                          engine::ui::TextAlign align, float w, float h, float x, float y);
// A button with a centred label child "Text".
engine::ui::Button* AddButton(Object* parent, const std::string& name, const std::string& label, float w, float h,
                              float x, float y, Color colour);

struct Modal {
  Object* root = nullptr;        // the backdrop, named after the panel
  Object* panel = nullptr;       // "Panel"
  Object* title_bar = nullptr;   // "Panel/TitleBar" with "Title" (and "XBtn")
  Object* content = nullptr;     // "Panel/Content"
  Object* action_bar = nullptr;  // "Panel/ActionBar"
};

// Makes `root` (a new child of the canvas) a modal panel on top of everything: a
// backdrop over the whole canvas that takes every press, and the panel on it. With
// `closable`, the title bar has a close button, and it and a press on the backdrop
// equal a press on the panel's close button (whichever `close_target` gives then);
// without, presses on the backdrop do nothing.
Modal MakeModal(Object* root, const std::string& title, bool closable,
                std::function<engine::ui::Button*()> close_target = {});
// Sizes the panel to hold a content of this height (within the canvas's limit).
void FitModal(const Modal& modal, float content_height);
// Button `index` of `count` (one or two) in the action bar.
engine::ui::Button* AddAction(const Modal& modal, const std::string& name, const std::string& label, Color colour,
                              int index, int count);

// A list filling the content: a scroll view whose content "ListPanel" holds the row
// template (built by `row`, hidden) as its first child.
Object* AddList(const Modal& modal, const std::string& row_name, engine::ui::NodeBuilder row);
// Child i of the list, the template copied when there is none (the copy named after
// the template and its place, "LinkPage2"); shown.
Object* ListRow(Object* list_panel, std::size_t i);
// Hides every row.
void HideRows(Object* list_panel);
// Stacks the shown rows from the top in alternating colours, sizes the panel to them
// (at most eight rows in view, the rest scroll), and shows `empty` when none is shown.
void LayoutList(const Modal& modal, Object* list_panel, const std::string& empty);

// Pieces of a 112 row: the icon at the left, a name line and an info line beside it,
// buttons (120 × 72) from the right edge inwards.
engine::ui::Image* AddRowIcon(Object* row);
void AddRowTexts(Object* row, const std::string& name_node, const std::string& info_node, bool icon, int buttons);
engine::ui::Button* AddRowButton(Object* row, const std::string& name, const std::string& label, int slot,
                                 Color colour);

// A row button whose press runs `click` on the row's page while the page lives.
template <class Page>
engine::ui::Button* AddPageButton(Object* row, Page* page, const std::string& name, const std::string& label,
                                  int slot, Color colour, void (Page::*click)()) {
  engine::Ref<Page> self(page);
  engine::ui::Button* button = AddRowButton(row, name, label, slot, colour);
  button->onClick.Add([self, click] {
    if (Page* p = self.Get()) (p->*click)();
  });
  return button;
}

// Whether the object or one of its ancestors is to be destroyed at the end of this
// frame (a panel closed from inside its own button).
bool Closing(const Object* obj);

// Shows a picture in the image, or the "unknown" sprite without one.
void ShowPicture(engine::ui::Image* image, const std::shared_ptr<const engine::Texture2D>& picture);

}  // namespace chnl::panel
