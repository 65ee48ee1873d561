/*
 * Holds the process-wide text metrics and implements the fixed-advance ones. Lines alone decides
 * where MonoMetrics breaks a text; its Measure and Layout both call it, so the measured box and
 * the placed cells agree. Text is decoded first, since advances and breaks work per code point,
 * not per byte.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace engine::ui {

namespace {

std::shared_ptr<const ITextMetrics>& Installed() {
  static std::shared_ptr<const ITextMetrics> metrics = std::make_shared<MonoMetrics>();
  return metrics;
}

}  // namespace

// The pointer is never null here, as InstallMetrics puts MonoMetrics in place of a null argument.
const ITextMetrics& Metrics() { return *Installed(); }

void InstallMetrics(std::shared_ptr<const ITextMetrics> metrics) {
  Installed() = metrics ? std::move(metrics) : std::make_shared<MonoMetrics>();
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) out.push_back(utf8::Next(s, i));
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t cp : text) utf8::Append(out, cp);
  return out;
}

std::size_t CodePointCount(std::string_view utf8) { return DecodeUtf8(utf8).size(); }

float MonoMetrics::Advance(char32_t cp, float size) { return cp < 0x80 ? size * 0.5f : size; }

// At size 20 and wrap width 50 each ASCII character takes 10: in "ab cdef" the e would reach 60,
// so the line is cut at the space, "cd" is carried down, and the lines are "ab" and "cdef".
std::vector<std::u32string> MonoMetrics::Lines(std::string_view utf8, float size, float wrap_width) {
  std::vector<std::u32string> lines(1);
  float width = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp == U'\n') {
      lines.emplace_back();
      width = 0;
      continue;
    }
    const float adv = Advance(cp, size);
    std::u32string& line = lines.back();
    // An empty line takes its first character even when that alone is too wide, so no blank line
    // is put before it.
    if (wrap_width > 0 && !line.empty() && width + adv > wrap_width) {
      // Prefer breaking after the last space; a line of one long word breaks anywhere.
      const auto space = line.find_last_of(U' ');
      std::u32string carry;
      if (space != std::u32string::npos && space + 1 < line.size() && cp != U' ') {
        carry = line.substr(space + 1);
        line.erase(space);
      }
      if (cp == U' ' && carry.empty()) {
        lines.emplace_back();
        width = 0;
        continue;  // a space at a break is swallowed
      }
      lines.push_back(std::move(carry));
      width = 0;
      // The new line starts with the carried characters, so its width must count them.
      for (char32_t c : lines.back()) width += Advance(c, size);
    }
    lines.back().push_back(cp);
    width += adv;
  }
  return lines;
}

TextSize MonoMetrics::Measure(std::string_view utf8, float size, float wrap_width) const {
  TextSize out;
  const auto lines = Lines(utf8, size, wrap_width);
  for (const auto& line : lines) {
    float w = 0;
    for (char32_t c : line) w += Advance(c, size);
    out.width = std::max(out.width, w);
  }
  // Lines returns one line even for empty text, so zero height needs its own case. A text ending
  // in a line feed counts the empty last line too.
  out.height = utf8.empty() ? 0.0f : static_cast<float>(lines.size()) * size * 1.2f;
  return out;
}

TextLayout ITextMetrics::Layout(std::string_view utf8, float size, float wrap_width) const {
  return MonoMetrics().Layout(utf8, size, wrap_width);
}

TextLayout MonoMetrics::Layout(std::string_view utf8, float size, float wrap_width) const {
  TextLayout out;
  out.line_height = size * 1.2f;
  const auto lines = Lines(utf8, size, wrap_width);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float x = 0, inked = 0;
    for (char32_t c : lines[l]) {
      const float adv = Advance(c, size);
      // A space moves x but not inked: at size 20, "a b " gives cells 0 to 10 and 20 to 30 and a
      // line width of 30, where Measure says 40.
      if (c != U' ') {
        out.glyphs.push_back({x, x + adv, static_cast<int>(l)});
        inked = x + adv;
      }
      x += adv;
    }
    out.line_widths.push_back(inked);
  }
  return out;
}

}  // namespace engine::ui
