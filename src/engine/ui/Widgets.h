// The widget components of the UI tree: texts, images, buttons, toggles, drop-downs,
// sliders, scroll views and charts. They hold state only; a backend draws them and the
// input layer (Input.h) turns presses into their events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Screen.h"
#include "engine/ui/ChartModel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Color&, const Color&) = default;
};

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// Something a press can land on; the topmost one under the pointer takes it.
class Graphic : public Component {
 public:
  bool raycast_target = true;
  Color color;
};

// Receives the clicks that land on its object (or on a child that handles none).
class PointerHandler : public Component {
 public:
  virtual void OnPointerClick(PointerButton button) = 0;
};

enum class TextAlign { Left, Center, Right };

// Clips its descendants to its rectangle, for drawing and for presses (a scroll
// view's viewport).
class RectMask : public Component {};

// The four corners of one drawn character in the text's local coordinates (around
// the rectangle's pivot, y up), in the order top-left, top-right, bottom-right,
// bottom-left, as a text mesh holds them.
struct GlyphQuad {
  Vec2 corners[4];
};

// A stretch of the drawn text (UTF-8 byte range) in a colour of its own.
struct ColourRun {
  std::size_t begin = 0;
  std::size_t end = 0;
  Color color;
};

class Text : public Graphic {
 public:
  Text() { raycast_target = false; }
  TextAlign align = TextAlign::Left;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float font_size = 24;
  bool wrap = true;
  // The rectangle follows the content: width of the unwrapped text, height of the
  // text wrapped at the rectangle's width.
  bool fit_width = false;
  bool fit_height = false;

  float PreferredWidth() const;
  float PreferredHeight() const;
  // Applies the fit flags to the rectangle now (layouts are otherwise rebuilt lazily
  // by whoever reads them; every reader here calls this first).
  void RebuildLayout();

  // What is drawn: the text itself, unless a text with markup shows less of it.
  virtual const std::string& DrawnText() const { return text_; }
  // Parts of the drawn text in their own colour (none: all in `color`).
  virtual const std::vector<ColourRun>& ColourRuns() const;
  // One quad for every drawn character that leaves ink (none for blanks and line
  // feeds), in text order, laid out as the installed metrics draw: Left and Right
  // hang from the top edge, Center sits in the middle both ways.
  std::vector<GlyphQuad> GlyphQuads() const;

 protected:
  // Runs after every SetText, before the layout is rebuilt.
  virtual void OnTextChanged() {}
  // Runs after every rebuild of the layout (SetText, RebuildLayout).
  virtual void OnLayoutRebuilt() {}

 private:
  std::string text_;
};

// Rebuilds the layout of every text under root (itself included), parents first, so
// that sizes read right after a change are current.
void RebuildLayout(Object* root);

class Image : public Graphic {
 public:
  std::string sprite;
  // A picture made at run time (a downloaded icon); drawn instead of the sprite.
  std::shared_ptr<const Texture2D> texture;
};

// Base of the pressable widgets.
class Selectable : public PointerHandler {
 public:
  bool interactable = true;
};

class Button : public Selectable {
 public:
  UiEvent<> onClick;
  // false: no visual change when pressed (a content blocker)
  bool transition = true;
  void OnPointerClick(PointerButton button) override;
};

class Toggle : public Selectable {
 public:
  UiEvent<bool> onValueChanged;
  bool isOn() const { return is_on_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { is_on_ = on; }
  void OnPointerClick(PointerButton button) override;

 private:
  bool is_on_ = false;
};

class Dropdown : public Selectable {
 public:
  std::vector<std::string> options;
  UiEvent<int> onValueChanged;
  int value() const { return value_; }
  // Clamped to the options; raises the event when the value changes.
  void SetValue(int v);
  void OnPointerClick(PointerButton) override {}

 private:
  int value_ = 0;
};

class Slider : public Selectable {
 public:
  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  UiEvent<float> onValueChanged;
  float value() const { return value_; }
  // Clamped to the range (and rounded for whole numbers); raises on change.
  void SetValue(float v);
  void OnPointerClick(PointerButton) override {}

 private:
  float value_ = 0;
};

// A viewport showing part of a taller content. Normalised vertical position 1 is the
// top, 0 the bottom; the content's offset grows as the view scrolls down.
class ScrollView : public Component {
 public:
  Object* viewport = nullptr;
  Object* content = nullptr;
  UiEvent<Vec2> onValueChanged;

  float ViewportHeight() const;
  float ContentHeight() const;
  void SetContentHeight(float h);
  // 0 at the top, up to content height − viewport height at the bottom.
  float VerticalOffset() const;
  void SetVerticalOffset(float s);
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);

  // Builds a scroll view: the object gets a viewport child ("Viewport") filling it
  // and a content child ("Content") pinned to the viewport's top.
  static ScrollView* Build(Object* obj);

 private:
  float MaxOffset() const;
};

class LineChart : public Component {
 public:
  LineChartModel model;
};

class RadarChart : public Component {
 public:
  RadarChartModel model;
};

}  // namespace engine::ui
