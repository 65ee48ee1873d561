// A text with links written <a href=NAME>TEXT</a> (TEXT may wrap its shown part in
// <color=VALUE>...</color>). The link tags are not drawn; each link gets one hit
// rectangle per drawn line, made from the quads of its characters, and a press on one
// raises OnLinkClick with the link's name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Input.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widgets.h"

namespace chnl {

class HyperLink : public engine::ui::Text {
 public:
  struct Rect {
    float left = 0, bottom = 0, width = 0, height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
  };
  struct LinkInfo {
    std::int32_t start = 0;  // first and one-past-last place in the counted text
    std::int32_t end = 0;
    std::string name;
    std::vector<Rect> rects;
  };

  // One link tag found in a text (byte positions).
  struct Match {
    std::size_t begin = 0, end = 0;  // the whole tag, closing tag included
    std::string name;
    std::string text;    // TEXT, markup inside it included
    std::string shown;   // what is counted and drawn: the colour tag's content, or TEXT
    std::string colour;  // the colour tag's value, "" without one
    std::size_t shown_at = 0;  // where `shown` starts inside TEXT
  };
  // The link tags of a text, in order: a tag without its closing tag is no link, and a
  // name holds no '>', line feed or blank (quotes are part of it).
  static std::vector<Match> Scan(const std::string& text);

  // Adds a HyperLink (and what takes its presses) to the object.
  static HyperLink* AddTo(engine::Object* obj);

  std::vector<LinkInfo> infos;
  engine::ui::UiEvent<std::string> OnLinkClick;

  const std::string& DrawnText() const override { return drawn_; }
  const std::vector<engine::ui::ColourRun>& ColourRuns() const override { return runs_; }

  // The links' ranges in the counted text (UTF-16 units, blanks and line feeds before
  // each link left out), then their rectangles in the current layout.
  void InitInfo();
  void InitRect();
  // A press at a canvas point: the first rectangle holding it (right and top edges
  // excluded) raises OnLinkClick with its link's name. Rebuilds both first, so the
  // latest layout is tested.
  void PressAt(engine::ui::Vec2 canvas_point);

 protected:
  void OnTextChanged() override;
  void OnLayoutRebuilt() override;

 private:
  std::string drawn_;
  std::vector<engine::ui::ColourRun> runs_;
};

// Parses "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseColour(const std::string& value, engine::ui::Color& out);

}  // namespace chnl
