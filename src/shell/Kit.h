// The screen kit: one visual language for the shell's views and every game screen,
// built from a few pieces so that a screen is a short builder function rather than a
// page of coordinates. Everything is in canvas pixels of the 720 × 1280 portrait
// canvas (y grows downwards in the helpers' arguments: "top" is measured from the
// parent's top edge). Nodes carry the names the screens' code and tests use.
//
// A screen typically does:
//   FormControl* f = BuildForm<MyScreen>(parent, "MyScreen");
//   kit::Modal m = kit::BuildModal(f->object(), {.title = "...", .content_height = 600,
//                                   .actions = {{"OnLeftClick", "...", kit::Tone::Positive}}});
//   kit::ValueRow(m.content, "LevelText", "等级", "3", 0);
// and binds its handlers to the named buttons in OnInit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Template.h"
#include "engine/ui/Widgets.h"

namespace kit {

using engine::Object;
using engine::ui::Color;

// ---- colours (dark theme)
namespace colors {
constexpr Color Canvas{0x18, 0x20, 0x2F, 255};
constexpr Color Panel{0x23, 0x2C, 0x40, 255};
constexpr Color TitleBar{0x2C, 0x37, 0x52, 255};
constexpr Color RowOdd{0x2C, 0x37, 0x52, 255};
constexpr Color RowEven{0x27, 0x31, 0x4A, 255};
constexpr Color ChoseColor{0x3D, 0x7B, 0xE0, 255};   // selected tab, highlighted row
constexpr Color NormalColor{0x3A, 0x45, 0x66, 255};  // normal tab
constexpr Color Positive{0x2E, 0x9D, 0x57, 255};     // confirm, sign, accept, watch
constexpr Color Negative{0xC9, 0x40, 0x40, 255};     // dismiss, refuse, give up, delete
constexpr Color Neutral{0x4A, 0x56, 0x77, 255};      // close, cancel, back
constexpr Color Honours{0xE2, 0xB3, 0x41, 255};
constexpr Color TextPrimary{0xF1, 0xF4, 0xF9, 255};
constexpr Color TextSecondary{0xA8, 0xB2, 0xC6, 255};
constexpr Color TextDisabled{0x6A, 0x73, 0x89, 255};
constexpr Color FillDisabled{0x30, 0x38, 0x4D, 255};
constexpr Color Backdrop{0, 0, 0, 140};  // 55 % over everything below
constexpr Color Toast{0, 0, 0, 204};     // 80 %
}  // namespace colors

// ---- type sizes
namespace type {
constexpr float Title = 34;
constexpr float Section = 28;
constexpr float Body = 24;
constexpr float Info = 20;
constexpr float Smallest = 18;
constexpr float Score = 56;
constexpr float Toast = 22;
constexpr float LineHeight(float size) { return 1.3f * size; }
}  // namespace type

// ---- measures
constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;
constexpr float kMargin = 20;
constexpr float kStep = 8;
constexpr float kPressMin = 72;
constexpr float kPanelWidth = 680;
constexpr float kPanelMaxHeight = 1180;
constexpr float kTitleBarHeight = 88;
constexpr float kActionBarHeight = 112;
constexpr float kTabHeight = 72;
constexpr float kRowPictureHeight = 112;
constexpr float kRowPlainHeight = 72;
constexpr float kValueRowHeight = 56;
constexpr float kGroupGap = 16;
constexpr float kToggleWidth = 96;
constexpr float kToggleHeight = 48;

// What a button does, which gives its colour.
enum class Tone { Positive, Negative, Neutral, Primary };
Color ToneColor(Tone tone);

// ---- plain nodes
// A node of w × h placed with its top-left corner at (left, top) inside parent.
Object* Node(std::string name, Object* parent, float left, float top, float w, float h, bool active = true);
// A node filling its parent (less `inset` on every side).
Object* Fill(std::string name, Object* parent, float inset = 0, bool active = true);
// Re-places an existing node at (left, top) with size w × h inside its parent.
void Place(Object* node, float left, float top, float w, float h);
// A flat coloured rectangle (an Image without a picture). raycast: whether it takes
// presses (panels do, so that a press on them never falls through).
engine::ui::Image* Paint(Object* node, Color color, bool raycast = true);
// A picture: Image with the sprite ("Sprite/unknown" when the name is empty).
engine::ui::Image* Picture(Object* node, std::string sprite);
// A text component on node, coloured and aligned.
engine::ui::Text* TextOn(Object* node, std::string text, float size, Color color = colors::TextPrimary,
                         engine::ui::TextAlign align = engine::ui::TextAlign::Left);
// A text node at (left, top) of w × h; its height defaults to one line of the size.
engine::ui::Text* Label(Object* parent, std::string name, std::string text, float size, float left, float top,
                        float w, float h = 0, Color color = colors::TextPrimary,
                        engine::ui::TextAlign align = engine::ui::TextAlign::Left);
// The Text of node (itself or its child "Text"), or null.
engine::ui::Text* TextOf(Object* node);
void SetText(Object* node, const std::string& text);

// ---- buttons
// A button node named after its handler with a coloured face and a centred caption
// in the child "Text". The screen binds onClick itself.
engine::ui::Button* ButtonNode(Object* parent, std::string name, std::string caption, float left, float top,
                               float w, float h, Tone tone = Tone::Neutral, float text_size = type::Body);
// Greys a button out (or back to its tone): not interactable, #6A7389 on #30384D.
void SetInteractable(Object* button, bool on, Tone tone = Tone::Neutral);
// Replaces the code listeners of the button at node with fn.
void OnClick(Object* node, std::function<void()> fn);

// ---- text fitting: a text never leaves its box
// Wraps where the box is tall enough, else shrinks (down to 18), else cuts with "…".
// Returns the size the text ends up with; the text may be shortened.
float FitText(engine::ui::Text* text, float box_w, float box_h);
// The longest prefix of utf8 that, followed by "…", fits in width at size (one line).
std::string Ellipsize(std::string_view utf8, float size, float width);

// ---- modal panel
struct ActionDesc {
  std::string name;     // node name, the handler's ("OnLeftClick")
  std::string caption;
  Tone tone = Tone::Neutral;
};
struct ModalDesc {
  std::string title;
  float content_height = 600;
  std::vector<ActionDesc> actions;  // 0 to 3 buttons in the action bar
  // A decision screen has neither a backdrop close nor a close control: closing it
  // by a stray tap would leave its decision untaken. Such a screen ends only through
  // its own action buttons.
  bool closable = true;
};
struct Modal {
  Object* root = nullptr;       // the screen's object: the full-canvas backdrop
  Object* panel = nullptr;      // "Panel", the backdrop's first child
  Object* title_bar = nullptr;  // "Panel/TitleBar"
  engine::ui::Text* title = nullptr;  // "Panel/TitleBar/TitleText"
  Object* close = nullptr;      // "Panel/TitleBar/OnCloseClick", null for a decision screen
  Object* content = nullptr;    // "Panel/Content", content_height high, 680 wide
  Object* action_bar = nullptr; // "Panel/ActionBar", null without actions
  std::vector<Object*> actions; // the action buttons, in the order given
};
// Turns the screen's object into a modal panel: the backdrop dims the game and (when
// closable) a press on it equals the close button (BlankBtn); the panel is 680 wide,
// centred, its height fitting title bar + content + action bar (at most 1180). The
// close button closes the FormControl (or hides the ViewControl) of root. Call it
// while root is still inactive, before the screen is first opened.
Modal BuildModal(Object* root, const ModalDesc& desc);
// Changes the content height after building (the panel re-centres).
void ResizeModal(Modal& modal, float content_height);
// The action buttons' layout: one full width, two of 240 × 80, three equal.
void LayoutActions(Object* action_bar, const std::vector<Object*>& buttons);

// ---- tab bar
// Equal tabs 72 high across width; the selected one tinted ChoseColor, the others
// NormalColor. Pressing a tab selects it and calls on_select; pressing the selected
// tab does nothing. Tabs are named "Tab0", "Tab1", ... with a child "Text".
class TabBar : public engine::Component {
 public:
  std::function<void(int)> on_select;
  static TabBar* Build(Object* parent, std::string name, float top, float width,
                       const std::vector<std::string>& captions, std::function<void(int)> on_select);
  int Selected() const { return selected_; }
  // Selects without calling on_select (a screen's OnOpen restoring its tab).
  void SetSelected(int index);
  void Press(int index);
  Object* Tab(int index) const;
  int Count() const { return static_cast<int>(tabs_.size()); }

 private:
  std::vector<engine::Ref<Object>> tabs_;
  int selected_ = 0;
};

// ---- rows
// Rows alternate the two row colours: odd rows (1st, 3rd, ...) RowOdd.
Color RowColor(std::size_t index);
// A row with a picture, 112 high: "Icon" 80 × 80 at the left, "Name" (24) and "Info"
// (20) beside it, "Value" right-aligned; the row itself is a button (no transition).
void BuildPictureRow(Object* row, float width);
// A plain row, 72 high: "Name" at the left and "Value" right-aligned; a button.
void BuildPlainRow(Object* row, float width);
// Fills a picture row (or plain row: no icon/info) and tints it by its index.
void FillRow(Object* row, std::size_t index, const std::string& name, const std::string& info,
             const std::string& value, const std::string& sprite = {});

// A long list on a scroll view filling `parent`: rows made from the template builder,
// all of one height; only the rows in view (plus one) are built and they are reused
// as the player scrolls, as the report list does. An empty list shows "EmptyDesc".
// Rows keep the alternating colours by item index. Node: name, with children
// "Viewport/Content/<rows>" and "EmptyDesc".
class ListView : public engine::Component {
 public:
  using RowFill = std::function<void(Object* row, std::size_t index)>;
  static ListView* Build(Object* parent, std::string name, float row_height, engine::ui::NodeBuilder row_builder,
                         std::string empty_text = {});
  // Shows `count` items; fill draws item i into a row. Scrolls to the top.
  void Show(std::size_t count, RowFill fill);
  void SetEmptyText(const std::string& text);
  std::size_t Count() const { return count_; }
  // Live row objects (tests: only the visible ones are built).
  std::size_t BuiltRows() const;
  // The row showing item i, or null when it is out of view.
  Object* RowOf(std::size_t index) const;
  engine::ui::ScrollView* View() const { return view_; }
  float RowHeight() const { return row_height_; }

 protected:
  void OnCreate() override;

 private:
  void Refresh();
  engine::ui::ScrollView* view_ = nullptr;
  Object* template_ = nullptr;
  Object* empty_ = nullptr;
  float row_height_ = kRowPlainHeight;
  std::size_t count_ = 0;
  RowFill fill_;
  std::vector<std::pair<engine::Ref<Object>, std::size_t>> rows_;
};

// A plain (not virtual) row container for short lists filled through
// TransformEx::GetChildEx: the template row is the first child, hidden; rows stack
// downwards `row_height` apart (call StackRows after filling).
Object* RowList(Object* parent, std::string name, float left, float top, float width, float height,
                engine::ui::NodeBuilder row_builder);
// Places the active children of container one below the other from its top, gap apart.
// Returns the height they take.
float StackRows(Object* container, float gap = 0);

// ---- value rows, cost line, slider, toggles
// "label:value" pair 56 high: "Label" secondary at the left, "Value" primary right-aligned.
Object* ValueRow(Object* parent, std::string name, const std::string& label, const std::string& value, float top,
                 float width = kPanelWidth - 2 * kMargin, float left = kMargin);
// The money and power icons with amounts: children "Image1" + "Money", "Image2" + "Power".
Object* CostLine(Object* parent, std::string name, float left, float top, float width);
// Shows the amounts; an empty text hides that icon and amount.
void SetCost(Object* cost_line, const std::string& money, const std::string& power);
// A label, a slider (whole numbers 0 to 100) and the live value beside it ("Label",
// "Slider", "Value").
engine::ui::Slider* SliderRow(Object* parent, std::string name, const std::string& label, float top,
                              float width = kPanelWidth - 2 * kMargin, float left = kMargin);
// A label and a switch 96 × 48 ("Label", "Switch").
engine::ui::Toggle* ToggleRow(Object* parent, std::string name, const std::string& label, float top,
                              float width = kPanelWidth - 2 * kMargin, float left = kMargin);
// Exclusive choices: turning one on turns the others off; on_change gets the index.
class ToggleGroup {
 public:
  void Add(engine::ui::Toggle* toggle);
  void Select(std::size_t index);
  std::optional<std::size_t> Selected() const;
  std::function<void(std::size_t)> on_change;

 private:
  std::vector<engine::Ref<engine::ui::Toggle>> toggles_;
  bool busy_ = false;
};

// ---- toasts
// The toast container for TipsControl: full canvas, a template pill (black at 80 %,
// text 22) in the bottom third. Returns the container, which the caller gives a
// TipsControl.
Object* BuildToastBox(Object* canvas);

// ---- the canvas
// A root named "Canvas" of 720 × 1280, painted in the canvas colour (not a target).
Object* BuildCanvas();

}  // namespace kit
