/*
 * Reads JSON text into JsonValue trees, writes such trees back, and holds the number, integer and
 * UTF conversions both directions use. jsonDecode widens the text to UTF-16 and runs a recursive
 * Reader over it that looks one token ahead; jsonEncode walks the tree, appends to a UTF-16 buffer
 * and narrows the result at the end. The last decoded text and its error position are static, so
 * each decode replaces what getLastErrorSnippet reads, and the snippet has to be fetched before
 * the next decode.
 */
#include "channel/Base/JsonTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/Utf8.h"

namespace chnl {

int JsonTool::lastErrorIndex = -1;
std::u16string JsonTool::lastDecode;

// --- values

JsonValue JsonValue::MakeList(List items) {
  JsonValue v;
  v.kind_ = Kind::List;
  v.list_ = std::move(items);
  return v;
}

JsonValue JsonValue::MakeTable() {
  JsonValue v;
  v.kind_ = Kind::Table;
  return v;
}

JsonValue JsonValue::MakeOther() {
  JsonValue v;
  v.kind_ = Kind::Other;
  return v;
}

// A linear search. The pointer leads into this table's own storage, so adding a member afterwards
// may leave it dangling.
const JsonValue* JsonValue::Find(std::string_view name) const {
  if (kind_ != Kind::Table) return nullptr;
  for (const auto& [key, value] : members_) {
    if (key == name) return &value;
  }
  return nullptr;
}

void JsonValue::Set(std::string name, JsonValue value) {
  // Only none changes its kind here; a value of another kind keeps the one it has.
  if (kind_ == Kind::None) kind_ = Kind::Table;
  for (auto& [key, old] : members_) {
    if (key == name) {
      old = std::move(value);
      return;
    }
  }
  members_.emplace_back(std::move(name), std::move(value));
}

void JsonValue::Append(JsonValue value) {
  if (kind_ == Kind::None) kind_ = Kind::List;
  list_.push_back(std::move(value));
}

std::string NumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also for a minus zero
  char buf[64];
  // Fifteen digits hide binary rounding, so 0.1 + 0.2 gives 0.3, but longer integers lose their
  // tail: 1234567890123456789 gives 1.23456789012346E+18. Exponents from -4 to 14 are written
  // plainly, so 1e14 stays 100000000000000 while 1e15 becomes 1E+15. The result is far shorter
  // than the buffer, which is why res.ec is not tested.
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  std::string out(buf, res.ptr);
  std::size_t e = out.find('e');
  if (e != std::string::npos) out[e] = 'E';
  return out;
}

std::string TextOf(const JsonValue& value) {
  switch (value.kind()) {
    case JsonValue::Kind::None:
      throw JsonError("a value without text (null)");
    case JsonValue::Kind::Bool:
      return value.AsBool() ? "True" : "False";
    case JsonValue::Kind::Number:
      return NumberText(value.AsNumber());
    case JsonValue::Kind::Text:
      return value.AsText();
    case JsonValue::Kind::List:
      return "List";
    case JsonValue::Kind::Table:
      return "Table";
    case JsonValue::Kind::Other:
      break;
  }
  return "Other";
}

std::string TextOf(const JsonValue& table, std::string_view name) {
  const JsonValue* v = table.Find(name);
  if (!v) throw JsonError("missing member " + std::string(name));
  return TextOf(*v);
}

std::string SettingText(const JsonValue& table, std::string_view name) {
  const JsonValue* v = table.Find(name);
  // None is caught here because TextOf would throw on it.
  if (!v || v->IsNone()) return {};
  return TextOf(*v);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Catches an empty text, blanks alone and a sign alone. A blank between sign and digits fails in
  // the loop below instead.
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested after each digit, so a long run of digits cannot overflow the 64-bit value.
    // 2147483648 itself must pass, since with a minus it is the smallest valid integer; without
    // one the range test below refuses it.
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// --- UTF conversions

std::u16string Utf8To16(std::string_view s) {
  std::u16string out;
  // Enough for any input: a sequence of one to three bytes gives one unit, and one of four bytes
  // gives two.
  out.reserve(s.size());
  std::size_t i = 0;
  // Tests the bound as well, so a sequence cut off by the end of the text counts as invalid.
  auto cont = [&](std::size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // These defaults serve a byte that starts no valid sequence: it becomes one U+FFFD and only
    // that byte is skipped, so reading picks up again at the next one.
    char32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (c < 0x80) {
      cp = c;
    } else if (c >= 0xC2 && c < 0xE0 && cont(i + 1)) {
      cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
      len = 2;
    } else if (c >= 0xE0 && c < 0xF0 && cont(i + 1) && cont(i + 2)) {
      cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
           (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
      len = 3;
      // Refuses overlong forms and encoded surrogates; the three bytes together give one U+FFFD. A
      // valid case is E2 82 AC, which gives 0x2000 | 0x80 | 0x2C = U+20AC.
      if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    } else if (c >= 0xF0 && c < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
      cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
           ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
      len = 4;
      if (cp < 0x10000 || cp > 0x10FFFF) cp = 0xFFFD;
    }
    i += len;
    if (cp >= 0x10000) {
      // Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D
      // give D83D and whose lower ten bits 0x200 give DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string Utf16To8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    // A high half joins only with a low half right after it, and the extra step of i then skips
    // that half. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    engine::utf8::Append(out, cp);
  }
  return out;
}

// --- reader

namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

class Reader {
 public:
  explicit Reader(const std::u16string& text) : s_(text) {}

  std::size_t pos = 0;

  // The flag goes false only when the next token cannot begin a value, such as a closing bracket,
  // a colon or the end of the text. A broken string, object or array returns none and leaves it
  // true, so the caller carries on with none as the value.
  JsonValue ParseValue(bool& success) {
    switch (LookAhead()) {
      case JsonTool::TOKEN_CURLY_OPEN:
        return ParseObject();
      case JsonTool::TOKEN_SQUARED_OPEN:
        return ParseArray();
      case JsonTool::TOKEN_STRING: {
        bool ok = true;
        std::u16string str = ParseString(ok);
        if (!ok) return JsonValue();
        return JsonValue(Utf16To8(str));
      }
      case JsonTool::TOKEN_NUMBER:
        return JsonValue(ParseNumber());
      case JsonTool::TOKEN_TRUE:
        NextToken();
        return JsonValue(true);
      case JsonTool::TOKEN_FALSE:
        NextToken();
        return JsonValue(false);
      case JsonTool::TOKEN_NULL:
        NextToken();
        return JsonValue();
      default:
        success = false;
        return JsonValue();
    }
  }

 private:
  struct DepthGuard {
    explicit DepthGuard(int& depth) : d(depth) {
      if (++d > JsonTool::kMaxDepth) {
        // The destructor does not run when the constructor throws, so the count is taken back by
        // hand. Level 200 passes and level 201 throws.
        --d;
        throw JsonError("JSON nested too deeply");
      }
    }
    ~DepthGuard() { --d; }
    int& d;
  };

  void SkipBlanks() {
    while (pos < s_.size() && IsBlank(s_[pos])) ++pos;
  }

  // Moves `at` past the token, but for a string only past its opening quote and for a number only
  // past its first character. ParseString and ParseNumber therefore have to start from the
  // position before the token, which is why their callers use LookAhead and not NextToken.
  int Token(std::size_t& at) const {
    while (at < s_.size() && IsBlank(s_[at])) ++at;
    if (at >= s_.size()) return JsonTool::TOKEN_NONE;
    char16_t c = s_[at];
    switch (c) {
      case u'{': ++at; return JsonTool::TOKEN_CURLY_OPEN;
      case u'}': ++at; return JsonTool::TOKEN_CURLY_CLOSE;
      case u'[': ++at; return JsonTool::TOKEN_SQUARED_OPEN;
      case u']': ++at; return JsonTool::TOKEN_SQUARED_CLOSE;
      case u':': ++at; return JsonTool::TOKEN_COLON;
      case u',': ++at; return JsonTool::TOKEN_COMMA;
      case u'"': ++at; return JsonTool::TOKEN_STRING;
      default: break;
    }
    if (c == u'-' || (c >= u'0' && c <= u'9')) {
      ++at;
      return JsonTool::TOKEN_NUMBER;
    }
    std::size_t left = s_.size() - at;
    // Only the leading letters are compared, in lower case: "nullx" reads as null and leaves the x
    // for the next token.
    if (left >= 5 && s_.compare(at, 5, u"false") == 0) {
      at += 5;
      return JsonTool::TOKEN_FALSE;
    }
    if (left >= 4 && s_.compare(at, 4, u"true") == 0) {
      at += 4;
      return JsonTool::TOKEN_TRUE;
    }
    if (left >= 4 && s_.compare(at, 4, u"null") == 0) {
      at += 4;
      return JsonTool::TOKEN_NULL;
    }
    return JsonTool::TOKEN_NONE;
  }

  int LookAhead() const {
    // Works on a copy, so pos stays before the token and its blanks.
    std::size_t at = pos;
    return Token(at);
  }
  int NextToken() { return Token(pos); }

  JsonValue ParseObject() {
    DepthGuard guard(depth_);
    JsonValue table = JsonValue::MakeTable();
    NextToken();  // {
    while (true) {
      int t = LookAhead();
      // The end of the text or an unknown character gives up the whole object, including the
      // members read so far.
      if (t == JsonTool::TOKEN_NONE) return JsonValue();
      // Commas are skipped wherever a name could stand, so {"a":1 "b":2} and {,"a":1,,"b":2} read
      // the same.
      if (t == JsonTool::TOKEN_COMMA) {
        NextToken();
        continue;
      }
      if (t == JsonTool::TOKEN_CURLY_CLOSE) {
        NextToken();
        return table;
      }
      bool ok = true;
      std::u16string name = ParseString(ok);
      if (!ok) return JsonValue();
      if (NextToken() != JsonTool::TOKEN_COLON) return JsonValue();
      bool success = true;
      JsonValue value = ParseValue(success);
      // pos stays where reading stopped, so an enclosing list or object goes on from that point.
      if (!success) return JsonValue();
      table.Set(Utf16To8(name), std::move(value));
    }
  }

  JsonValue ParseArray() {
    DepthGuard guard(depth_);
    JsonValue list = JsonValue::MakeList();
    NextToken();  // [
    while (true) {
      int t = LookAhead();
      if (t == JsonTool::TOKEN_NONE) return JsonValue();
      if (t == JsonTool::TOKEN_COMMA) {
        NextToken();
        continue;
      }
      if (t == JsonTool::TOKEN_SQUARED_CLOSE) {
        NextToken();
        return list;
      }
      // A flag of its own for each item: a bad item turns this list into none, but the caller's
      // flag stays as it was.
      bool success = true;
      JsonValue value = ParseValue(success);
      if (!success) return JsonValue();
      list.Append(std::move(value));
    }
  }

  static int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
  }

  // Four characters as a hexadecimal number, white space allowed around the digits.
  static char16_t HexCode(std::u16string_view four) {
    // With the blanks trimmed, the four characters " 41 " give 0x41, the letter A. Blanks between
    // digits are refused by HexDigit.
    auto white = [](char16_t c) { return c == 32 || (c >= 9 && c <= 13); };
    std::size_t a = 0, b = four.size();
    while (a < b && white(four[a])) ++a;
    while (b > a && white(four[b - 1])) --b;
    if (a == b) throw JsonError("bad \\u escape");
    unsigned value = 0;
    for (std::size_t i = a; i < b; ++i) {
      int d = HexDigit(four[i]);
      if (d < 0) throw JsonError("bad \\u escape");
      value = value * 16 + static_cast<unsigned>(d);
    }
    // Each escape is judged alone, so one half of a surrogate pair is refused even when the other
    // half follows. Without blanks the value is at most 0xFFFF, so the cast below loses nothing.
    if (value >= 0xD800 && value <= 0xDFFF) throw JsonError("\\u escape of a surrogate");
    return static_cast<char16_t>(value);
  }

  std::u16string ParseString(bool& ok) {
    std::u16string out;
    SkipBlanks();
    ++pos;  // the opening quote, whatever it is
    while (true) {
      // The text ended before the closing quote; what was gathered is dropped.
      if (pos >= s_.size()) {
        ok = false;
        return {};
      }
      char16_t c = s_[pos++];
      if (c == u'"') return out;
      if (c != u'\\') {
        // Raw control characters, line feeds among them, are taken as they are.
        out.push_back(c);
        continue;
      }
      if (pos >= s_.size()) {
        ok = false;
        return {};
      }
      c = s_[pos++];
      switch (c) {
        case u'"': out.push_back(u'"'); break;
        case u'/': out.push_back(u'/'); break;
        case u'\\': out.push_back(u'\\'); break;
        case u'b': out.push_back(u'\b'); break;
        case u'f': out.push_back(u'\f'); break;
        case u'n': out.push_back(u'\n'); break;
        case u'r': out.push_back(u'\r'); break;
        case u't': out.push_back(u'\t'); break;
        case u'u':
          // pos is at most the size here, so the subtraction cannot wrap.
          if (s_.size() - pos < 4) {
            ok = false;
            return {};
          }
          out.push_back(HexCode(std::u16string_view(s_).substr(pos, 4)));
          pos += 4;
          break;
        default:
          break;  // an unknown escape is dropped with its backslash
      }
    }
  }

  double ParseNumber() {
    SkipBlanks();
    static constexpr std::u16string_view kChars = u"0123456789+-.eE";
    // Takes the longest run of number characters first and then demands that all of it parses, so
    // "1-2" and "1.2.3" throw instead of yielding 1 and 1.2. A lone "-" throws too, as does a
    // number beyond the range of a double, such as 1e999.
    std::size_t start = pos;
    while (pos < s_.size() && kChars.find(s_[pos]) != std::u16string_view::npos) ++pos;
    std::string run;
    // The cast loses nothing, as the run holds only ASCII characters.
    for (std::size_t i = start; i < pos; ++i) run.push_back(static_cast<char>(s_[i]));
    double value = 0;
    auto res = std::from_chars(run.data(), run.data() + run.size(), value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != run.data() + run.size() || run.empty()) {
      throw JsonError("bad number: " + run);
    }
    if (value == 0) value = 0;  // a minus zero reads as zero
    return value;
  }

  const std::u16string& s_;
  int depth_ = 0;
};

bool WriteValue(const JsonValue& value, std::u16string& out);

void WriteString(std::u16string_view s, std::u16string& out) {
  static const char16_t kHex[] = u"0123456789abcdef";
  out.push_back(u'"');
  for (char16_t c : s) {
    switch (c) {
      case u'"': out += u"\\\""; break;
      case u'\\': out += u"\\\\"; break;
      case u'\b': out += u"\\b"; break;
      case u'\f': out += u"\\f"; break;
      case u'\n': out += u"\\n"; break;
      case u'\r': out += u"\\r"; break;
      case u'\t': out += u"\\t"; break;
      default:
        if (c >= 32 && c <= 126) {
          out.push_back(c);
        } else {
          out += u"\\u";
          for (int shift = 12; shift >= 0; shift -= 4) out.push_back(kHex[(c >> shift) & 15]);
        }
    }
  }
  out.push_back(u'"');
}

// Returns false at the first value of kind Other, however deep, and leaves `out` half written, so
// a caller must drop the text on false. Items are parted by a comma and a blank, but no blank
// follows a colon: {"a":1, "b":2}.
bool WriteValue(const JsonValue& value, std::u16string& out) {
  switch (value.kind()) {
    case JsonValue::Kind::None:
      out += u"null";
      return true;
    case JsonValue::Kind::Bool:
      out += value.AsBool() ? u"true" : u"false";
      return true;
    case JsonValue::Kind::Number:
      out += Utf8To16(NumberText(value.AsNumber()));
      return true;
    case JsonValue::Kind::Text:
      WriteString(Utf8To16(value.AsText()), out);
      return true;
    case JsonValue::Kind::List: {
      out.push_back(u'[');
      bool first = true;
      for (const auto& item : value.AsList()) {
        if (!first) out += u", ";
        first = false;
        if (!WriteValue(item, out)) return false;
      }
      out.push_back(u']');
      return true;
    }
    case JsonValue::Kind::Table: {
      out.push_back(u'{');
      bool first = true;
      for (const auto& [key, item] : value.members()) {
        if (!first) out += u", ";
        first = false;
        WriteString(Utf8To16(key), out);
        out.push_back(u':');
        if (!WriteValue(item, out)) return false;
      }
      out.push_back(u'}');
      return true;
    }
    case JsonValue::Kind::Other:
      break;
  }
  return false;
}

}  // namespace

JsonValue JsonTool::jsonDecode(std::string_view json) {
  // Stored before reading, because the reader refers to this string and the error snippet is cut
  // from it later.
  lastDecode = Utf8To16(json);
  Reader reader(lastDecode);
  bool success = true;
  JsonValue value = reader.ParseValue(success);
  // The flag is false only when the text itself does not begin with a value, as with an empty
  // text; trouble inside an object or array shows as none in the result instead.
  lastErrorIndex = success ? -1 : static_cast<int>(std::min<std::size_t>(reader.pos, 0x7fffffff));
  return value;
}

std::optional<std::string> JsonTool::jsonEncode(const JsonValue& value) {
  std::u16string out;
  // Only spares regrowth; longer output still fits.
  out.reserve(BUILDER_CAPACITY);
  if (!WriteValue(value, out)) return std::nullopt;
  return Utf16To8(out);
}

std::string JsonTool::getLastErrorSnippet() {
  // The test for an empty text also keeps size() - 1 below from wrapping.
  if (lastErrorIndex == -1 || lastDecode.empty()) return {};
  std::size_t from = static_cast<std::size_t>(std::max(lastErrorIndex - 5, 0));
  // Both ends are inclusive. For index 0 the snippet runs from 0 to 15, sixteen units, or to the
  // end of a shorter text.
  std::size_t to = std::min<std::size_t>(static_cast<std::size_t>(lastErrorIndex) + 15, lastDecode.size() - 1);
  if (from > to) return {};
  return Utf16To8(std::u16string_view(lastDecode).substr(from, to - from + 1));
}

// The map is walked in key order, so the members come out sorted by name; an empty map gives {}.
std::optional<std::string> JsonToolExtensions::toJson(const std::map<std::string, std::string>& map) {
  JsonValue table = JsonValue::MakeTable();
  for (const auto& [k, v] : map) table.Set(k, JsonValue(v));
  return JsonTool::jsonEncode(table);
}

// Only a value of the wrong kind becomes none here; a JsonError from the decode passes through to
// the caller.
JsonValue JsonToolExtensions::arrayListFromJson(std::string_view json) {
  JsonValue v = JsonTool::jsonDecode(json);
  return v.IsList() ? v : JsonValue();
}

// Raises JsonError in the same cases as the list form above.
JsonValue JsonToolExtensions::hashtableFromJson(std::string_view json) {
  JsonValue v = JsonTool::jsonDecode(json);
  return v.IsTable() ? v : JsonValue();
}

}  // namespace chnl
