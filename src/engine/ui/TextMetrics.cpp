#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine::ui {

namespace {

std::shared_ptr<const ITextMetrics>& Installed() {
  static std::shared_ptr<const ITextMetrics> metrics = std::make_shared<MonoMetrics>();
  return metrics;
}

}  // namespace

const ITextMetrics& Metrics() { return *Installed(); }

void InstallMetrics(std::shared_ptr<const ITextMetrics> metrics) {
  Installed() = metrics ? std::move(metrics) : std::make_shared<MonoMetrics>();
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::size_t CodePointCount(std::string_view utf8) { return DecodeUtf8(utf8).size(); }

float MonoMetrics::Advance(char32_t cp, float size) { return cp < 0x80 ? size * 0.5f : size; }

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
  out.height = utf8.empty() ? 0.0f : static_cast<float>(lines.size()) * size * 1.2f;
  return out;
}

}  // namespace engine::ui
