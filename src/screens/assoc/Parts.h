// Node building for the association, club and sponsor screens: the modal panel, texts,
// buttons, images and list rows, placed by their top-left corner in the parent and
// named by the screens' field names so tests press and read them by those paths.
#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

namespace parts {

namespace ui = engine::ui;

// The visual language's colours.
inline constexpr ui::Color kCanvas{0x18, 0x20, 0x2F, 255};
inline constexpr ui::Color kPanel{0x23, 0x2C, 0x40, 255};
inline constexpr ui::Color kRowOdd{0x2C, 0x37, 0x52, 255};
inline constexpr ui::Color kRowEven{0x27, 0x31, 0x4A, 255};
inline constexpr ui::Color kChose{0x3D, 0x7B, 0xE0, 255};
inline constexpr ui::Color kNormal{0x3A, 0x45, 0x66, 255};
inline constexpr ui::Color kPositive{0x2E, 0x9D, 0x57, 255};
inline constexpr ui::Color kNegative{0xC9, 0x40, 0x40, 255};
inline constexpr ui::Color kNeutral{0x4A, 0x56, 0x77, 255};
inline constexpr ui::Color kHonour{0xE2, 0xB3, 0x41, 255};
inline constexpr ui::Color kTextMain{0xF1, 0xF4, 0xF9, 255};
inline constexpr ui::Color kTextSub{0xA8, 0xB2, 0xC6, 255};
inline constexpr ui::Color kTextOff{0x6A, 0x73, 0x89, 255};
inline constexpr ui::Color kButtonOff{0x30, 0x38, 0x4D, 255};

inline constexpr float kMargin = 20;
inline constexpr float kPanelWidth = 680;
inline constexpr float kTitleHeight = 88;
inline constexpr float kActionHeight = 112;

// A node of w × h whose top-left corner lies at (x, y) below the parent's top-left.
engine::Object* Node(std::string name, engine::Object* parent, float x, float y, float w, float h);
// A node filling its parent less `inset` on every side.
engine::Object* Fill(std::string name, engine::Object* parent, float inset = 0);

ui::Image* Box(engine::Object* node, ui::Color color, std::string sprite = "");
ui::Text* Label(engine::Object* parent, std::string name, float x, float y, float w, float h, float size,
                ui::Color color = kTextMain, ui::TextAlign align = ui::TextAlign::Left);
// A button node with a tinted box and a centred child "Text".
ui::Button* Press(engine::Object* parent, std::string name, float x, float y, float w, float h, ui::Color color,
                  float size = 24);
ui::Image* Picture(engine::Object* parent, std::string name, float x, float y, float w, float h, std::string sprite);
// The label text of a button built by Press.
ui::Text* PressText(ui::Button* button);
// A button greyed out when not interactable, its own colour otherwise.
void SetInteractable(ui::Button* button, bool on, ui::Color on_color);

// The modal panel on a screen object that fills the canvas: a dimming backdrop that
// closes the screen, the panel (first child, `height` high, centred) with its title bar
// ("TitleText" and "CloseBtn"), the content area and, when actions > 0, the action bar.
struct Panel {
  engine::Object* panel = nullptr;
  engine::Object* content = nullptr;  // below the title bar, above the action bar
  engine::Object* actions = nullptr;  // the action bar (null without actions)
  ui::Text* title = nullptr;
  ui::Button* close = nullptr;
  float content_height = 0;
};
// The close button and the backdrop close `form`.
Panel BuildPanel(FormControl* form, float height, bool actions, bool closable = true);

// A vertical scroll list filling (x, y, w, h) of parent; returns the content node,
// renamed `name`, whose first child will be the row template.
engine::Object* List(engine::Object* parent, std::string name, float x, float y, float w, float h);
// The template row of a list: built by `build` on a node `h` high filling the width.
engine::Object* Template(engine::Object* list, float h, ui::NodeBuilder build);
// Stacks the list's active rows from the top in child order, tinting them in the two
// row colours, and sizes the content to them.
void StackRows(engine::Object* list, float h);

// The scroll view whose content node is `list`.
ui::ScrollView* ScrollOf(engine::Object* list);

// "Name", "Info1".. texts of a picture row 112 high: the picture "Icon/Image" at the left,
// the name line and info lines beside it, and a value at the right.
void PictureRow(engine::Object* row, float w, std::initializer_list<const char*> infos, const char* value);

}  // namespace parts

namespace parts {
// Lays the active children of node out from its left edge, each `gap` apart: a text
// as wide as its unwrapped content, anything else as its own width (a cost line).
void RowLayout(engine::Object* node, float gap = 8);
// A cost line "Cost": "Image1" (money icon), "Money", "Image2" (power icon), "Power".
engine::Object* CostLine(engine::Object* parent, std::string name, float x, float y, float w, float size = 22);
}  // namespace parts

namespace parts {

// A list of any length on a scroll list (List + Template) that builds rows only for
// the items in view, plus one, and refills them as the player scrolls: row objects
// are reused, so a list of every person of the world costs what one screenful costs.
class VirtualRows {
 public:
  using Fill = std::function<void(engine::Object* row, std::size_t index)>;
  // Binds to the list's scroll view (once, before the first Show).
  void Attach(engine::Object* list, float row_height);
  // Shows `count` items from the top.
  void Show(std::size_t count, Fill fill);
  std::size_t Count() const { return count_; }
  // The row showing item `index`, when it is built and in view.
  engine::Object* RowOf(std::size_t index) const;

 private:
  void Refresh();
  engine::Object* list_ = nullptr;
  ui::ScrollView* view_ = nullptr;
  float row_height_ = 72;
  std::size_t count_ = 0;
  std::size_t first_ = 0;
  Fill fill_;
};

}  // namespace parts
