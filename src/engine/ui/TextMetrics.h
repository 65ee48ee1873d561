// How big a text is on screen. The node tree never measures glyphs itself: it asks the
// installed ITextMetrics, so the windowed backend can plug in its font while tests and
// headless runs use the deterministic MonoMetrics.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct TextSize {
  float width = 0;
  float height = 0;
};

// Where each drawn character of a text sits: its cell (advance by line) on its line,
// x from the line's start. Blanks and line feeds are not drawn and have no cell; every
// other code point has one, in text order.
struct GlyphCell {
  float x0 = 0;
  float x1 = 0;
  int line = 0;
};

struct TextLayout {
  std::vector<GlyphCell> glyphs;
  // Width of each line without its trailing blanks (what alignment centres).
  std::vector<float> line_widths;
  float line_height = 0;
};

class ITextMetrics {
 public:
  virtual ~ITextMetrics() = default;
  // Size of utf8 at the font size; wrap_width <= 0 means one line per explicit line break.
  virtual TextSize Measure(std::string_view utf8, float size, float wrap_width) const = 0;
  // The lines and character cells the text is drawn in; the same breaks as Measure.
  // The default lays the text out with MonoMetrics.
  virtual TextLayout Layout(std::string_view utf8, float size, float wrap_width) const;
};

// Fixed advance per code point: half the size for ASCII, the full size for everything
// wider (CJK); lines are 1.2 × size high. Wraps at the last space of a line when there is
// one, otherwise between any two code points (as CJK text wraps).
class MonoMetrics : public ITextMetrics {
 public:
  TextSize Measure(std::string_view utf8, float size, float wrap_width) const override;
  TextLayout Layout(std::string_view utf8, float size, float wrap_width) const override;
  static float Advance(char32_t cp, float size);
  // The lines the text breaks into (exposed so drawing and measuring agree).
  static std::vector<std::u32string> Lines(std::string_view utf8, float size, float wrap_width);
};

// The metrics every Text uses; MonoMetrics until a backend installs its own.
const ITextMetrics& Metrics();
void InstallMetrics(std::shared_ptr<const ITextMetrics> metrics);

// UTF-8 helpers: invalid bytes decode as U+FFFD, so a bad string never stalls a loop.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);
std::size_t CodePointCount(std::string_view utf8);

}  // namespace engine::ui
