/*
 * Turns language keys, arguments and amounts into display text, with LanguageTool supplying the
 * words. GetInfoDesc translates its arguments first and then passes them with the translated
 * format to Format, which scans it once from left to right. The three-argument AddUnitDesc strips
 * the sign and tries unit indexes 1 to 4 in the four-argument form until one fits. Unit words come
 * from ConfManager's AcsiiInfos; while that table lacks the base, amounts come out as plain
 * decimals.
 */
#include "config/DescribeTool.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"

namespace {

// Truncates toward zero, saturating at the type's limits (NaN gives 0).
std::int64_t SaturateToInt64(float v) {
  if (std::isnan(v)) return 0;
  // The constant is 2^63, one above the largest int64, so the test must be >=: casting 2^63 itself
  // would be undefined.
  if (v >= 9.2233720368547758e18f) return std::numeric_limits<std::int64_t>::max();
  if (v <= -9.2233720368547758e18f) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(v);
}

std::string Translate(const std::string& text) {
  return text.find('&') != std::string::npos ? DescribeTool::GetNameDesc(text) : LanguageTool::Get(text);
}

bool ParseIndex(std::string_view text, long& out) {
  // Six digits at most keep the value, and so any padding width, at 999999 or below; empty text,
  // as from "{}", is refused.
  if (text.empty() || text.size() > 6) return false;
  long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

bool ParseAlign(std::string_view text, long& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool neg = false;
  if (!text.empty() && text.front() == '-') {
    neg = true;
    text.remove_prefix(1);
  }
  long v = 0;
  if (!ParseIndex(text, v)) return false;
  out = neg ? -v : v;
  return true;
}

// Pads to the alignment width counting code points, so Chinese text aligns by
// characters rather than bytes.
std::string Align(const std::string& text, long width) {
  std::size_t points = 0;
  // UTF-8 continuation bytes look like 10xxxxxx and are not counted, so a three-byte Chinese
  // character adds 1.
  for (unsigned char c : text) points += (c & 0xC0) != 0x80;
  const std::size_t want = static_cast<std::size_t>(width < 0 ? -width : width);
  if (points >= want) return text;
  const std::string pad(want - points, ' ');
  return width < 0 ? text + pad : pad + text;
}

}  // namespace

std::string DescribeTool::GetNameDesc(std::string_view name) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t amp = name.find('&', start);
    const std::string_view piece = name.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start);
    out += LanguageTool::Get(piece);
    if (amp == std::string_view::npos) break;
    start = amp + 1;
  }
  return out;
}

std::string DescribeTool::GetErrorDesc(int code) { return LanguageTool::Get("ErrorDesc" + std::to_string(code)); }

std::string DescribeTool::GetInfoDesc(std::string_view info, const std::vector<std::string>& args) {
  // Nine slots exist whatever the caller passes, so {0} to {8} find a text, while {9} stays as
  // written; arguments beyond the ninth are dropped.
  std::vector<std::string> texts(9);
  for (std::size_t i = 0; i < texts.size() && i < args.size(); ++i) texts[i] = Translate(args[i]);
  return Format(LanguageTool::Get(info), texts);
}

std::string DescribeTool::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '{') {
      // Doubled braces are tested before a placeholder is sought, so "{{0}}" gives the plain text
      // "{0}".
      if (i + 1 < format.size() && format[i + 1] == '{') {
        out += '{';
        i += 2;
        continue;
      }
      const std::size_t close = format.find('}', i + 1);
      if (close == std::string_view::npos) {
        out.append(format.substr(i));  // unbalanced: the rest stays as written
        break;
      }
      std::string_view inner = format.substr(i + 1, close - i - 1);
      const std::size_t colon = inner.find(':');
      // The format part is cut off before the comma is sought, so a comma behind ':' is not taken
      // for an alignment.
      if (colon != std::string_view::npos) inner = inner.substr(0, colon);
      std::string_view index_text = inner, align_text;
      const std::size_t comma = inner.find(',');
      if (comma != std::string_view::npos) {
        index_text = inner.substr(0, comma);
        align_text = inner.substr(comma + 1);
      }
      while (!index_text.empty() && index_text.back() == ' ') index_text.remove_suffix(1);
      long index = 0, align = 0;
      const bool ok = ParseIndex(index_text, index) && static_cast<std::size_t>(index) < args.size() &&
                      (comma == std::string_view::npos || ParseAlign(align_text, align));
      if (!ok) {
        out.append(format.substr(i, close - i + 1));
      } else {
        // Inserted text is not scanned again, so braces inside an argument stay literal.
        out += Align(args[static_cast<std::size_t>(index)], align);
      }
      i = close + 1;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    out += c;
    ++i;
  }
  return out;
}

std::optional<std::string> DescribeTool::AddUnitDesc(std::int64_t value, int ascii, int point) {
  if (value < 0) {
    // Negating the lowest value would overflow; it is far beyond any unit word anyway.
    const std::int64_t magnitude = value == std::numeric_limits<std::int64_t>::min()
                                       ? std::numeric_limits<std::int64_t>::max()
                                       : -value;
    auto text = AddUnitDesc(magnitude, ascii, point);
    if (!text) return std::nullopt;
    return "-" + *text;
  }
  if (!ConfManager::Instance().AcsiiInfos.Has(ascii)) return std::to_string(value);
  // With base 10000 and two decimals, 25000 is refused at index 1 (limit 10000) and fits index 2
  // (limit 100000000), giving "2.5" and the word `units`[1].
  for (int index = 1; index <= 4; ++index) {
    if (auto text = AddUnitDesc(value, ascii, point, index)) return text;
  }
  return std::nullopt;
}

std::optional<std::string> DescribeTool::AddUnitDesc(std::int64_t value, int ascii, int point, int index) {
  const float base = static_cast<float>(ascii);
  const std::int64_t limit = SaturateToInt64(powf(base, static_cast<float>(index)));
  if (value >= limit) return std::nullopt;
  if (index <= 1) return std::to_string(value);
  const AcsiiInfo* info = ConfManager::Instance().AcsiiInfos.Find(ascii);
  const std::string* unit = info ? info->units.Find(index - 1) : nullptr;
  // Without a word the whole amount is written out: base 1000 with only "unit1" gives "5000000"
  // for 5000000, not a scaled number.
  if (!unit) return std::to_string(value);
  const std::int64_t divisor = SaturateToInt64(powf(base, static_cast<float>(index - 1)));
  if (divisor <= 0) return std::to_string(value);
  std::string number;
  if (point > 0) {
    const float quotient = static_cast<float>(value) / static_cast<float>(divisor);
    char buf[64];
    // Capping the decimals at 20 keeps the longest number, 19 digits before the point, within the
    // buffer.
    std::snprintf(buf, sizeof buf, "%.*f", point > 20 ? 20 : point, static_cast<double>(quotient));
    number = buf;
    while (!number.empty()) {
      const char last = number.back();
      if (last == '0') {
        number.pop_back();
        continue;
      }
      // Reaching the point ends the trimming, which protects the zeros of the whole part: "100.00"
      // becomes "100", not "1".
      if (last == '.') number.pop_back();
      break;
    }
  } else {
    number = std::to_string(value / divisor);
  }
  return number + LanguageTool::Get(*unit);
}
