// The CJK font of the window: a Debian CJK font found at run time, baked into Dear
// ImGui's atlas at a few pixel sizes with only the glyphs the game can show (every
// shipped text resource, ASCII, Latin-1 and a visible fallback glyph), and text
// metrics from it for the node tree. Building the atlas needs no GL context.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextMetrics.h"

struct ImFont;
struct ImFontAtlas;

namespace engine::gfx {

struct FontFile {
  std::string path;
  int face = 0;
};

// The first installed of Noto Sans CJK SC (face 2 of the .ttc) and WenQuanYi Micro Hei;
// `path` is empty when neither is there.
FontFile FindCjkFont();

// Every text the game ships: the contents of each .json and .txt file under the
// resource folder.
std::vector<std::string> ShippedTexts();

bool IsBlank(char c);

// One drawn line of a text: a byte range of it.
struct TextLine {
  const char* begin;
  const char* end;
};

// The lines a text is drawn in at `size` pixels, wrapped at `wrap` pixels (0: only at
// line feeds), broken where Dear ImGui's own wrapping breaks them (blanks after a
// break skipped) unless that would part punctuation from its neighbour
// (ui::KeepPunctuation). The painter and the text metrics both use it, so quads and
// ink agree. `moved`, when given, tells whether any break moved for punctuation.
std::vector<TextLine> BreakLines(const ImFont* font, float size, float wrap, const char* s, const char* end,
                                 bool* moved = nullptr);

// Code points of `texts` the font cannot draw (control characters excluded).
std::vector<char32_t> MissingGlyphs(const ImFont* font, const std::vector<std::string>& texts);

class FontSet {
 public:
  // Sizes are canvas pixels; the atlas holds them at `scale` screen pixels each.
  // The screen kit's type sizes: info 18 and 20, body 24, section 28, title 34. Larger
  // texts (a score) scale the 34: every size more costs start-up time to bake.
  static constexpr float kSizes[] = {18.0f, 20.0f, 24.0f, 28.0f, 34.0f};

  FontSet() = default;
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  // Adds the fonts to `atlas` (cleared first) and builds it. False (logged) when no
  // CJK font is installed or the file cannot be read; the atlas then holds ImGui's
  // own Latin font at every size, so the window still opens.
  bool Build(ImFontAtlas* atlas, const std::vector<std::string>& texts, float scale);
  bool HasCjk() const { return cjk_; }
  float scale() const { return scale_; }
  // The atlas font nearest to a canvas size.
  ImFont* ForSize(float canvas_size) const;
  const FontFile& file() const { return file_; }

 private:
  std::vector<unsigned short> ranges_;
  std::vector<ImFont*> fonts_;
  FontFile file_;
  float scale_ = 1.0f;
  bool cjk_ = false;
};

// Measures with the atlas fonts, in canvas units, exactly as the painter draws.
class ImGuiTextMetrics : public ui::ITextMetrics {
 public:
  explicit ImGuiTextMetrics(const FontSet* fonts) : fonts_(fonts) {}
  ui::TextSize Measure(std::string_view utf8, float size, float wrap_width) const override;
  ui::TextLayout Layout(std::string_view utf8, float size, float wrap_width) const override;

 private:
  const FontSet* fonts_;
};

}  // namespace engine::gfx
