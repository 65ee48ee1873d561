// The writer of the program's fixed JSON form. Save files and stored settings are
// compared and re-read in this exact form, so every character here is deliberate.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "framework/Json.h"
#include "engine/Utf8.h"

namespace {

// Deeper trees are cut off: the reader refuses them, and a tree that refers to
// itself would otherwise never end.
constexpr int kMaxDepth = 512;

constexpr char kHex[] = "0123456789abcdef";

void AppendUnit(std::string& out, std::uint32_t unit) {
  char buf[6] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                 kHex[unit & 0xF]};
  out.append(buf, 6);
}

bool Plain(unsigned char c) { return c >= 32 && c <= 126 && c != '"' && c != '\\'; }

void WriteString(std::string_view s, std::string& out) {
  out.push_back('"');
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t run = pos;
    while (run < s.size() && Plain(static_cast<unsigned char>(s[run]))) ++run;
    if (run > pos) {
      out.append(s.data() + pos, run - pos);
      pos = run;
      if (pos >= s.size()) break;
    }
    const auto c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) {
      ++pos;
      switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        default: AppendUnit(out, c); break;
      }
      continue;
    }
    char32_t cp = engine::utf8::Next(s, pos);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      AppendUnit(out, 0xD800 + static_cast<std::uint32_t>(cp >> 10));
      AppendUnit(out, 0xDC00 + static_cast<std::uint32_t>(cp & 0x3FF));
    } else {
      AppendUnit(out, static_cast<std::uint32_t>(cp));
    }
  }
  out.push_back('"');
}

void WriteInt(std::int64_t v, std::string& out) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

void WriteValue(const JsonValue& v, std::string& out, int depth) {
  switch (v.kind()) {
    case JsonValue::Kind::Null:
      out.append("null");
      return;
    case JsonValue::Kind::Bool:
      out.append(v.AsBool() ? "true" : "false");
      return;
    case JsonValue::Kind::Int:
      WriteInt(v.AsInt(), out);
      return;
    case JsonValue::Kind::Double: {
      double d = v.AsDouble();
      // JSON has no form for these; null keeps the document readable (and reads as 0).
      if (!std::isfinite(d)) {
        out.append("null");
        return;
      }
      out.append(Json::NumberText(d, 15));
      return;
    }
    case JsonValue::Kind::String:
      WriteString(v.AsString(), out);
      return;
    case JsonValue::Kind::Array:
    case JsonValue::Kind::Object:
      break;
  }
  if (depth >= kMaxDepth) {
    engine::Log::Error("JSON writer: nesting deeper than 512 levels written as null");
    out.append("null");
    return;
  }
  if (auto* a = v.ArrayPtr()) {
    out.push_back('[');
    bool first = true;
    for (auto& item : *a) {
      if (!first) out.append(", ");
      first = false;
      WriteValue(item, out, depth + 1);
    }
    out.push_back(']');
  } else if (auto* o = v.ObjectPtr()) {
    out.push_back('{');
    bool first = true;
    for (auto& [key, item] : *o) {
      if (!first) out.append(", ");
      first = false;
      WriteString(key, out);
      out.push_back(':');
      WriteValue(item, out, depth + 1);
    }
    out.push_back('}');
  } else {
    out.append("null");
  }
}

}  // namespace

namespace Json {

std::string Write(const JsonValue& value) {
  std::string out;
  WriteTo(value, out);
  return out;
}

void WriteTo(const JsonValue& value, std::string& out) { WriteValue(value, out, 0); }

std::string NumberText(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (digits < 1) digits = 1;
  if (digits > 17) digits = 17;
  if (value == 0) return "0";

  // Whole values below 10^digits need no rounding: their decimal is the text.
  if (digits >= 15 && std::fabs(value) < 1e15 && value == std::trunc(value)) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value));
    return std::string(buf, res.ptr);
  }

  // Correctly rounded scientific form d.ddd…e±x from the C library, then re-laid.
  char sci[48];
  int len = std::snprintf(sci, sizeof sci, "%.*e", digits - 1, value);
  if (len <= 0 || len >= static_cast<int>(sizeof sci)) return "0";
  const char* p = sci;
  bool negative = false;
  if (*p == '-') {
    negative = true;
    ++p;
  }
  char mant[24];
  int n = 0;
  for (; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') mant[n++] = *p;
  }
  int exp10 = *p == 'e' ? std::atoi(p + 1) : 0;
  // Rounded to fewer digits, the largest doubles round past the largest double and would
  // no longer read back; only those take the digits that keep them in range.
  if (exp10 >= 308 && digits < 17 && std::isinf(std::strtod(sci, nullptr))) return NumberText(value, 17);
  while (n > 1 && mant[n - 1] == '0') --n;
  if (n == 1 && mant[0] == '0') return "0";

  std::string out;
  out.reserve(32);
  if (negative) out.push_back('-');
  if (exp10 > -5 && exp10 < digits) {
    if (exp10 < 0) {
      out.append("0.");
      out.append(static_cast<std::size_t>(-exp10 - 1), '0');
      out.append(mant, static_cast<std::size_t>(n));
    } else {
      int int_digits = exp10 + 1;
      if (n <= int_digits) {
        out.append(mant, static_cast<std::size_t>(n));
        out.append(static_cast<std::size_t>(int_digits - n), '0');
      } else {
        out.append(mant, static_cast<std::size_t>(int_digits));
        out.push_back('.');
        out.append(mant + int_digits, static_cast<std::size_t>(n - int_digits));
      }
    }
  } else {
    out.push_back(mant[0]);
    if (n > 1) {
      out.push_back('.');
      out.append(mant + 1, static_cast<std::size_t>(n - 1));
    }
    out.push_back('E');
    out.push_back(exp10 < 0 ? '-' : '+');
    int e = exp10 < 0 ? -exp10 : exp10;
    if (e < 10) out.push_back('0');
    char eb[8];
    auto res = std::to_chars(eb, eb + sizeof eb, e);
    out.append(eb, res.ptr);
  }
  return out;
}

}  // namespace Json
