// The pieces the game screens are made of, in the game's one visual language: the
// modal panel (backdrop, title bar, content, action bar), texts that never leave their
// boxes, buttons, pictures, value rows and lists that build only their visible rows.
// Positions are given from the top-left corner of the parent, in canvas pixels.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"

namespace kit {

using engine::Object;
using engine::ui::Color;

namespace colour {
inline constexpr Color kCanvas{0x18, 0x20, 0x2F, 255};
inline constexpr Color kPanel{0x23, 0x2C, 0x40, 255};
inline constexpr Color kTitleBar{0x2C, 0x37, 0x52, 255};
inline constexpr Color kRowOdd{0x2C, 0x37, 0x52, 255};
inline constexpr Color kRowEven{0x27, 0x31, 0x4A, 255};
inline constexpr Color kChose{0x3D, 0x7B, 0xE0, 255};
inline constexpr Color kNormal{0x3A, 0x45, 0x66, 255};
inline constexpr Color kPositive{0x2E, 0x9D, 0x57, 255};
inline constexpr Color kNegative{0xC9, 0x40, 0x40, 255};
inline constexpr Color kNeutral{0x4A, 0x56, 0x77, 255};
inline constexpr Color kHonour{0xE2, 0xB3, 0x41, 255};
inline constexpr Color kText{0xF1, 0xF4, 0xF9, 255};
inline constexpr Color kSecondary{0xA8, 0xB2, 0xC6, 255};
inline constexpr Color kDisabledText{0x6A, 0x73, 0x89, 255};
inline constexpr Color kDisabled{0x30, 0x38, 0x4D, 255};
inline constexpr Color kBackdrop{0, 0, 0, 140};
}  // namespace colour

inline constexpr float kCanvasW = 720;
inline constexpr float kCanvasH = 1280;
inline constexpr float kPanelW = 680;
inline constexpr float kMargin = 20;
inline constexpr float kTitleH = 88;
inline constexpr float kActionH = 112;
inline constexpr float kTitleSize = 34;
inline constexpr float kHeaderSize = 28;
inline constexpr float kBodySize = 24;
inline constexpr float kInfoSize = 20;
inline constexpr float kSmallSize = 18;

// A node of w × h whose top-left corner lies at (x, y) from the parent's top-left.
Object* Node(std::string name, Object* parent, float x, float y, float w, float h);
// Moves and resizes a node made by Node.
void Place(Object* node, float x, float y, float w, float h);
void Fill(Object* node);

// A text box. Its base size is the size it shrinks from (down to 18) when the text
// does not fit; below that the text is cut with "…".
engine::ui::Text* Label(std::string name, Object* parent, float x, float y, float w, float h, float size,
                        engine::ui::TextAlign align = engine::ui::TextAlign::Left, Color color = colour::kText);
// Sets the text and fits it into its box.
void SetText(engine::ui::Text* text, std::string value);
// The same for the text at child `name` of node (or the node's own text).
void SetText(Object* node, std::string_view name, std::string value);
std::string TextOf(Object* node, std::string_view name);

// A button: a coloured box with a centred label child "Text".
engine::ui::Button* Button(std::string name, Object* parent, float x, float y, float w, float h, Color color,
                           float size = kBodySize);
// The label and the interactable state (a disabled button is greyed out).
void SetButton(engine::ui::Button* button, std::string label, bool interactable = true);
void SetButtonLabel(Object* button_node, std::string label);

engine::ui::Image* Picture(std::string name, Object* parent, float x, float y, float w, float h,
                           std::string sprite = "Sprite/unknown");
// The picture of a sprite, or "Sprite/unknown" when the data set has none for it.
std::string SpriteOr(std::string sprite);
std::string HeadSprite(int icon);

// A full-canvas screen: the form's object itself is the dimmed backdrop and its first
// child the panel. With `blank_close` a press beside the panel closes the screen (the
// screen's own close); decision screens pass false and take presses there for nothing.
struct Panel {
  Object* root = nullptr;     // the form's object (the backdrop)
  Object* panel = nullptr;    // "Panel"
  Object* content = nullptr;  // "Panel/Content"
  Object* actions = nullptr;  // "Panel/Actions", or null
  engine::ui::Text* title = nullptr;
  engine::ui::Button* close = nullptr;  // the title bar's close button, or null
  float content_h = 0;
};
// height: the panel's whole height (title bar, content, action bar); with
// `close_button` the title bar has a close button bound to close_fn.
Panel BuildPanel(Object* root, float height, bool blank_close, bool close_button, std::function<void()> close_fn,
                 bool action_bar = true);

// Action-bar buttons: one (full width), two (240 × 80 each) or three in a row.
engine::ui::Button* ActionButton(const Panel& p, std::string name, int index, int count, Color color);

// A label (secondary) and a value (primary, right-aligned) 56 high: the value text is
// the node's child "Value", the label "Label".
Object* ValueRow(std::string name, Object* parent, float y, float w);

// A list that builds only the rows it shows: a scroll view over `count` rows of equal
// height, with as many row objects as the viewport can show, refilled as it scrolls.
class VirtualList : public engine::Component {
 public:
  using RowBuilder = std::function<void(Object* row)>;
  using RowFiller = std::function<void(Object* row, int index)>;

  // Makes the list under node (which gets the scroll view), rows `row_h` high.
  static VirtualList* Build(Object* node, float row_h, RowBuilder build);
  // Shows `count` rows from the top, filled by fill.
  void Show(int count, RowFiller fill);
  // Refills the shown rows (after a scroll).
  void Refresh();
  int Count() const { return count_; }
  float RowHeight() const { return row_h_; }
  // Row objects built so far (at most the visible ones plus one).
  std::size_t Built() const;
  // The row object that shows index, or null when it is not on screen.
  Object* RowOf(int index) const;
  engine::ui::ScrollView* Scroll() const { return scroll_; }
  void ScrollTo(int index);

 private:
  engine::ui::ScrollView* scroll_ = nullptr;
  float row_h_ = 72;
  int count_ = 0;
  int first_ = 0;
  RowBuilder build_;
  RowFiller fill_;
};

}  // namespace kit
