// The JSON reader: RapidJSON's event reader feeding our insertion-ordered tree
// directly, so member order is the text's order and no intermediate document exists.
#include <limits>

#include "framework/Json.h"

#define RAPIDJSON_HAS_STDSTRING 1
#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace {

// Hostile nesting must not exhaust the stack of the recursive users of the tree.
constexpr std::size_t kMaxDepth = 512;

// Numbers are read exactly (full precision) so that a written text reads back as the
// very double that produced it.
constexpr unsigned kFlags = rapidjson::kParseStopWhenDoneFlag | rapidjson::kParseFullPrecisionFlag;

class TreeBuilder {
 public:
  explicit TreeBuilder(JsonValue& root) : root_(root) { stack_.reserve(32); }

  bool too_deep() const { return too_deep_; }

  bool Null() { return Put(JsonValue()); }
  bool Bool(bool b) { return Put(JsonValue(b)); }
  bool Int(int i) { return Put(JsonValue(static_cast<long long>(i))); }
  bool Uint(unsigned u) { return Put(JsonValue(static_cast<long long>(u))); }
  bool Int64(std::int64_t i) { return Put(JsonValue(static_cast<long long>(i))); }
  bool Uint64(std::uint64_t u) {
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
      return Put(JsonValue(static_cast<double>(u)));
    }
    return Put(JsonValue(static_cast<long long>(u)));
  }
  bool Double(double d) { return Put(JsonValue(d)); }
  bool RawNumber(const char*, rapidjson::SizeType, bool) { return false; }
  bool String(const char* s, rapidjson::SizeType n, bool) { return Put(JsonValue(std::string(s, n))); }

  bool StartObject() {
    if (stack_.size() >= kMaxDepth) {
      too_deep_ = true;
      return false;
    }
    auto obj = JsonObject::Make();
    JsonObject* raw = obj.get();
    if (!Put(JsonValue(std::move(obj)))) return false;
    stack_.push_back(Frame{raw, nullptr, {}});
    return true;
  }
  bool Key(const char* s, rapidjson::SizeType n, bool) {
    stack_.back().key.assign(s, n);
    return true;
  }
  bool EndObject(rapidjson::SizeType) {
    stack_.pop_back();
    return true;
  }
  bool StartArray() {
    if (stack_.size() >= kMaxDepth) {
      too_deep_ = true;
      return false;
    }
    auto arr = JsonArray::Make();
    JsonArray* raw = arr.get();
    if (!Put(JsonValue(std::move(arr)))) return false;
    stack_.push_back(Frame{nullptr, raw, {}});
    return true;
  }
  bool EndArray(rapidjson::SizeType) {
    stack_.pop_back();
    return true;
  }

 private:
  struct Frame {
    JsonObject* object;
    JsonArray* array;
    std::string key;
  };

  bool Put(JsonValue v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      return true;
    }
    Frame& top = stack_.back();
    if (top.array) {
      top.array->Add(std::move(v));
    } else if (JsonValue* old = top.object->Find(top.key)) {
      *old = std::move(v);  // a repeated name keeps the last value, in the first one's place
    } else {
      top.object->AppendUnique(std::move(top.key), std::move(v));
    }
    return true;
  }

  JsonValue& root_;
  std::vector<Frame> stack_;
  bool too_deep_ = false;
};

}  // namespace

namespace Json {

std::optional<JsonValue> Parse(std::string_view text, std::string* error) {
  JsonValue root;
  TreeBuilder builder(root);
  rapidjson::MemoryStream stream(text.data(), text.size());
  rapidjson::Reader reader;
  rapidjson::ParseResult ok = reader.Parse<kFlags>(stream, builder);
  if (!ok) {
    if (error) {
      if (builder.too_deep()) {
        *error = "nesting deeper than " + std::to_string(kMaxDepth) + " levels at offset " +
                 std::to_string(ok.Offset());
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
