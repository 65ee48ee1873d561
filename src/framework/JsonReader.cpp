// The JSON reader: RapidJSON's event reader feeding our insertion-ordered tree
// directly, so member order is the text's order and no intermediate document exists.
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "framework/Json.h"

#define RAPIDJSON_HAS_STDSTRING 1
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

namespace {

// Hostile nesting must not exhaust the stack of the recursive users of the tree.
constexpr std::size_t kMaxDepth = 512;

// Numbers are read exactly (full precision) so that a written text reads back as the
// very double that produced it.
// The text is read from a private copy in place, which spares RapidJSON a second copy
// of every string. Numbers come to us as their text (RapidJSON still checks their
// form) and are converted by the standard library, which rounds every real correctly,
// so a written text reads back as the very double that produced it.
constexpr unsigned kFlags =
    rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseInsituFlag;

// The decimal exponent of the leading significant digit of a JSON number, to tell an
// overflow from an underflow; none for zero.
std::optional<long> Magnitude(std::string_view t) {
  std::size_t i = t.empty() || t[0] != '-' ? 0 : 1;
  long mag = 0;
  bool significant = false;
  for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
    if (significant) {
      ++mag;
    } else if (t[i] != '0') {
      significant = true;
    }
  }
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
      if (!significant) {
        --mag;
        significant = t[i] != '0';
      }
    }
  }
  if (!significant) return std::nullopt;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    bool negative = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    long e = 0;
    for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
      if (e < 1000000) e = e * 10 + (t[i] - '0');
    }
    mag += negative ? -e : e;
  }
  return mag;
}

// A lone surrogate escape reaches us encoded on its own (ED A0..BF xx), which is no
// UTF-8: it becomes U+FFFD, whose encoding has the same length, so the text is mended
// in the private copy.
rapidjson::SizeType ReplaceSurrogates(const char* s, rapidjson::SizeType n) {
  auto* p = const_cast<char*>(s);
  char* end = p + n;
  for (char* c = p; (c = static_cast<char*>(std::memchr(c, 0xED, static_cast<std::size_t>(end - c)))) != nullptr;) {
    if (end - c < 3 || (static_cast<unsigned char>(c[1]) & 0xE0) != 0xA0) {
      ++c;
      continue;
    }
    c[0] = '\xEF';
    c[1] = '\xBF';
    c[2] = '\xBD';
    c += 3;
  }
  return n;
}

bool HexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The \u escape of four hex digits at text[i], if it is one; its unit in unit.
bool UnitAt(const std::string& text, std::size_t i, unsigned& unit) {
  if (i + 6 > text.size() || text[i] != '\\' || text[i + 1] != 'u') return false;
  for (std::size_t k = i + 2; k < i + 6; ++k)
    if (!HexDigit(text[k])) return false;
  unit = static_cast<unsigned>(std::stoul(text.substr(i + 2, 4), nullptr, 16));
  return true;
}

// RapidJSON refuses a high surrogate escape without its low half; such escapes are
// rewritten to the replacement character (same length) before a second reading.
bool ReplaceLoneHighSurrogates(std::string& text) {
  bool changed = false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '\\') continue;
    unsigned unit = 0;
    if (!UnitAt(text, i, unit)) {
      ++i;  // an escaped character: skip it, so "\\u" is not taken for an escape
      continue;
    }
    unsigned next = 0;
    if (unit >= 0xD800 && unit <= 0xDBFF && !(UnitAt(text, i + 6, next) && next >= 0xDC00 && next <= 0xDFFF)) {
      text.replace(i + 2, 4, "fffd");
      changed = true;
    } else if (unit >= 0xD800 && unit <= 0xDBFF) {
      i += 6;  // the pair's low half
    }
    i += 5;
  }
  return changed;
}

// Values are built in place in their container. A container is sized up front like
// the last one closed at its depth, since a registry's units share one shape; repeated
// names are looked for once, when an object closes.
class TreeBuilder {
 public:
  explicit TreeBuilder(JsonValue& root) : root_(root) { frames_.reserve(32); }

  bool too_deep() const { return too_deep_; }
  bool number_too_big() const { return number_too_big_; }

  bool Null() {
    Slot();
    return true;
  }
  bool Bool(bool b) {
    Slot() = JsonValue(b);
    return true;
  }
  bool Int(int i) {
    Slot() = JsonValue(static_cast<long long>(i));
    return true;
  }
  bool Uint(unsigned u) {
    Slot() = JsonValue(static_cast<long long>(u));
    return true;
  }
  bool Int64(std::int64_t i) {
    Slot() = JsonValue(static_cast<long long>(i));
    return true;
  }
  bool Uint64(std::uint64_t u) {
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      Slot() = JsonValue(static_cast<double>(u));
    } else {
      Slot() = JsonValue(static_cast<long long>(u));
    }
    return true;
  }
  bool Double(double d) {
    Slot() = JsonValue(d);
    return true;
  }
  bool RawNumber(const char* s, rapidjson::SizeType n, bool) {
    const char* end = s + n;
    bool whole = true;
    for (const char* p = s; p != end; ++p) {
      if (*p == '.' || *p == 'e' || *p == 'E') {
        whole = false;
        break;
      }
    }
    if (whole) {
      std::int64_t i = 0;
      auto r = std::from_chars(s, end, i);
      if (r.ec == std::errc() && r.ptr == end) {
        Slot() = JsonValue(static_cast<long long>(i));
        return true;
      }
    }
    // Reals, and whole numbers beyond 64 bits, become doubles.
    double d = 0;
    auto r = std::from_chars(s, end, d);
    if (r.ec == std::errc::result_out_of_range) {
      auto mag = Magnitude(std::string_view(s, n));
      if (mag && *mag > 0) {
        number_too_big_ = true;
        return false;
      }
      d = (n > 0 && s[0] == '-') ? -0.0 : 0.0;
    } else if (r.ec != std::errc() || r.ptr != end) {
      number_too_big_ = true;
      return false;
    }
    Slot() = JsonValue(d);
    return true;
  }
  bool String(const char* s, rapidjson::SizeType n, bool) {
    Slot().AssignString(std::string_view(s, ReplaceSurrogates(s, n)));
    return true;
  }

  bool StartObject() {
    if (!Room()) return false;
    auto obj = JsonObject::Make();
    JsonObject* raw = obj.get();
    std::size_t depth = frames_.size();
    if (depth < last_object_.size()) raw->Reserve(last_object_[depth]);
    Slot() = JsonValue(std::move(obj));
    frames_.push_back(Frame{raw, nullptr, nullptr});
    return true;
  }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    Frame& top = frames_.back();
    top.pending = &top.object->AppendNew(std::string_view(s, ReplaceSurrogates(s, n)));
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    JsonObject* obj = frames_.back().object;
    frames_.pop_back();
    Remember(last_object_, obj->Size());
    if (Oversized(obj->Size(), obj->Capacity())) obj->ShrinkToFit();
    if (HasRepeats(*obj)) {
      // A repeated name keeps the last value, in the first one's place.
      JsonObject fixed;
      for (auto& [key, value] : *obj) fixed.Set(key, value);
      *obj = std::move(fixed);
    }
    return true;
  }
  bool StartArray() {
    if (!Room()) return false;
    auto arr = JsonArray::Make();
    JsonArray* raw = arr.get();
    std::size_t depth = frames_.size();
    if (depth < last_array_.size()) raw->Reserve(last_array_[depth]);
    Slot() = JsonValue(std::move(arr));
    frames_.push_back(Frame{nullptr, raw, nullptr});
    return true;
  }
  bool EndArray(rapidjson::SizeType) {
    JsonArray* arr = frames_.back().array;
    Remember(last_array_, arr->Size());
    frames_.pop_back();
    if (Oversized(arr->Size(), arr->Capacity())) arr->ShrinkToFit();
    return true;
  }

 private:
  struct Frame {
    JsonObject* object;
    JsonArray* array;
    JsonValue* pending;  // the value of the member whose name came last
  };

  // A container sized like a much larger sibling gives the room back when it closes:
  // a saved game holds many short lists beside long ones at the same depth, and the
  // room they would keep is most of the tree.
  static bool Oversized(std::size_t size, std::size_t capacity) { return capacity > size + size / 4 + 4; }

  bool Room() {
    if (frames_.size() < kMaxDepth) return true;
    too_deep_ = true;
    return false;
  }

  // Where the next value goes: the root, the pending member, or a new element.
  JsonValue& Slot() {
    if (frames_.empty()) return root_;
    Frame& top = frames_.back();
    if (top.array) return top.array->AddNew();
    return *top.pending;
  }

  void Remember(std::vector<std::size_t>& sizes, std::size_t n) {
    std::size_t depth = frames_.size();
    if (sizes.size() <= depth) sizes.resize(depth + 1, 0);
    sizes[depth] = n;
  }

  static std::uint64_t Hash(const std::string& key) {
    std::uint64_t h = 1469598103934665603ull ^ key.size();
    for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
    return h ^ (h >> 29);
  }

  bool HasRepeats(const JsonObject& obj) {
    const auto& m = obj.members();
    const std::size_t n = m.size();
    if (n < 2) return false;
    if (n <= 12) {
      for (std::size_t i = 1; i < n; ++i) {
        for (std::size_t j = 0; j < i; ++j) {
          if (m[i].first == m[j].first) return true;
        }
      }
      return false;
    }
    std::size_t cap = 32;
    while (cap < n * 2) cap *= 2;
    seen_.assign(cap, 0);
    const std::size_t mask = cap - 1;
    for (std::size_t i = 0; i < n; ++i) {
      const std::string& key = m[i].first;
      for (std::size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
        if (seen_[slot] == 0) {
          seen_[slot] = static_cast<std::uint32_t>(i + 1);
          break;
        }
        if (m[seen_[slot] - 1].first == key) return true;
      }
    }
    return false;
  }

  JsonValue& root_;
  std::vector<Frame> frames_;
  std::vector<std::size_t> last_object_;
  std::vector<std::size_t> last_array_;
  std::vector<std::uint32_t> seen_;
  bool too_deep_ = false;
  bool number_too_big_ = false;
};

}  // namespace

namespace Json {

std::optional<JsonValue> Parse(std::string_view text, std::string* error) {
  JsonValue root;
  std::string buffer;
  buffer.reserve(text.size() + 1);
  buffer.append(text);
  auto parse = [&](TreeBuilder& builder) {
    rapidjson::InsituStringStream stream(buffer.data());
    rapidjson::Reader reader;
    return reader.Parse<kFlags>(stream, builder);
  };
  std::optional<TreeBuilder> builder(std::in_place, root);
  rapidjson::ParseResult ok = parse(*builder);
  if (!ok && ok.Code() == rapidjson::kParseErrorStringUnicodeSurrogateInvalid) {
    // The in-place reading has overwritten the copy; start again from the text.
    buffer.assign(text);
    if (ReplaceLoneHighSurrogates(buffer)) {
      root = JsonValue();
      builder.emplace(root);
      ok = parse(*builder);
    }
  }
  if (!ok) {
    if (error) {
      if (builder->too_deep()) {
        *error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels at offset " +
                 std::to_string(ok.Offset());
      } else if (builder->number_too_big()) {
        *error = "number out of range at offset " + std::to_string(ok.Offset());
      } else {
        *error = std::string(rapidjson::GetParseError_En(ok.Code())) + " at offset " + std::to_string(ok.Offset());
      }
    }
    return std::nullopt;
  }
  return root;
}

JsonObjectPtr ParseObject(std::string_view text, std::string* error) {
  auto v = Parse(text, error);
  if (!v) return nullptr;
  if (!v->IsObject()) {
    if (error) *error = "the text holds no JSON object";
    return nullptr;
  }
  return v->AsObject();
}

}  // namespace Json
