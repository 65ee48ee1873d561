// The decoded JSON tree shared by the framework, the configuration and the world model.
// Objects keep their members in document (insertion) order, because the order of a
// registry after a load is the order of its saved members. Whole numbers stay 64-bit
// integers so that money and time stamps survive a save exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class JsonArray;
class JsonObject;
using JsonArrayPtr = std::shared_ptr<JsonArray>;
using JsonObjectPtr = std::shared_ptr<JsonObject>;
// JSON text already written in the program's fixed form (see Json::TextScope).
using JsonTextPtr = std::shared_ptr<const std::string>;

class JsonValue {
 public:
  // Written is text already in the writer's form, which the writer copies as it is; only
  // packs made under a Json::TextScope hold one.
  enum class Kind : std::uint8_t { Null, Bool, Int, Double, String, Array, Object, Written };

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  JsonValue(bool b) : v_(b) {}
  JsonValue(int i) : v_(static_cast<std::int64_t>(i)) {}
  JsonValue(unsigned i) : v_(static_cast<std::int64_t>(i)) {}
  JsonValue(long i) : v_(static_cast<std::int64_t>(i)) {}
  JsonValue(long long i) : v_(static_cast<std::int64_t>(i)) {}
  JsonValue(float f) : v_(static_cast<double>(f)) {}
  JsonValue(double d) : v_(d) {}
  JsonValue(std::string s) : v_(std::move(s)) {}
  JsonValue(std::string_view s) : v_(std::string(s)) {}
  JsonValue(const char* s) : v_(std::string(s)) {}
  JsonValue(JsonArrayPtr a) : v_(std::move(a)) {}
  JsonValue(JsonObjectPtr o) : v_(std::move(o)) {}
  // The text must be one whole value in the writer's form.
  static JsonValue Written(JsonTextPtr text) {
    JsonValue v;
    v.v_ = std::move(text);
    return v;
  }

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool IsNull() const { return kind() == Kind::Null; }
  bool IsBool() const { return kind() == Kind::Bool; }
  bool IsInt() const { return kind() == Kind::Int; }
  bool IsDouble() const { return kind() == Kind::Double; }
  bool IsNumber() const { return IsInt() || IsDouble(); }
  bool IsString() const { return kind() == Kind::String; }
  bool IsArray() const { return kind() == Kind::Array && std::get<JsonArrayPtr>(v_) != nullptr; }
  bool IsObject() const { return kind() == Kind::Object && std::get<JsonObjectPtr>(v_) != nullptr; }
  bool IsWritten() const { return kind() == Kind::Written && std::get<JsonTextPtr>(v_) != nullptr; }

  // Accessors of the stored alternative; each answers a neutral value for another kind.
  bool AsBool() const { return IsBool() ? std::get<bool>(v_) : false; }
  std::int64_t AsInt() const { return IsInt() ? std::get<std::int64_t>(v_) : 0; }
  double AsDouble() const {
    if (IsDouble()) return std::get<double>(v_);
    if (IsInt()) return static_cast<double>(std::get<std::int64_t>(v_));
    return 0.0;
  }
  const std::string& AsString() const;
  // Makes the value the given string, built in place.
  void AssignString(std::string_view s) { v_.emplace<std::string>(s); }
  JsonArrayPtr AsArray() const { return kind() == Kind::Array ? std::get<JsonArrayPtr>(v_) : nullptr; }
  JsonObjectPtr AsObject() const { return kind() == Kind::Object ? std::get<JsonObjectPtr>(v_) : nullptr; }
  JsonArray* ArrayPtr() const { return kind() == Kind::Array ? std::get<JsonArrayPtr>(v_).get() : nullptr; }
  JsonObject* ObjectPtr() const { return kind() == Kind::Object ? std::get<JsonObjectPtr>(v_).get() : nullptr; }
  // The text of a written value, or none.
  const std::string* WrittenText() const { return kind() == Kind::Written ? std::get<JsonTextPtr>(v_).get() : nullptr; }
  // The same, shared: it stays as it is as long as it is held.
  JsonTextPtr AsWritten() const { return kind() == Kind::Written ? std::get<JsonTextPtr>(v_) : nullptr; }

  // The text of the value that every typed reader parses: a string is itself, an
  // integer its exact decimal, a real its number text with 15 significant digits,
  // a bool "True" or "False", null the empty text. Objects and arrays give a text
  // that never parses as a number or a bool; a written value gives its text.
  std::string Text() const;

  // A deep copy: nested objects and arrays are copied, not shared (written text never
  // changes, so it is shared).
  JsonValue Clone() const;

  // A written value equals only a written value of the same text.
  bool operator==(const JsonValue& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, JsonArrayPtr, JsonObjectPtr, JsonTextPtr> v_;
};

class JsonArray {
 public:
  using Items = std::vector<JsonValue>;

  static JsonArrayPtr Make() { return std::make_shared<JsonArray>(); }

  std::size_t Size() const { return items_.size(); }
  bool Empty() const { return items_.empty(); }
  const JsonValue& operator[](std::size_t i) const { return items_[i]; }
  JsonValue& operator[](std::size_t i) { return items_[i]; }
  void Add(JsonValue v) { items_.push_back(std::move(v)); }
  // Appends a null element and gives it to fill in place.
  JsonValue& AddNew() { return items_.emplace_back(); }
  std::size_t Capacity() const { return items_.capacity(); }
  void Reserve(std::size_t n) { items_.reserve(n); }
  // Gives back room reserved beyond the elements.
  void ShrinkToFit() { items_.shrink_to_fit(); }
  void Clear() { items_.clear(); }
  Items::const_iterator begin() const { return items_.begin(); }
  Items::const_iterator end() const { return items_.end(); }
  Items::iterator begin() { return items_.begin(); }
  Items::iterator end() { return items_.end(); }
  const Items& items() const { return items_; }

  JsonArrayPtr Clone() const;
  bool operator==(const JsonArray& other) const { return items_ == other.items_; }

 private:
  Items items_;
};

// A string-keyed table whose members keep their insertion order. Setting an existing
// member replaces its value in place; erasing keeps the order of the others. Lookups
// go through a hash index once the table has more than a handful of members.
class JsonObject {
 public:
  using Member = std::pair<std::string, JsonValue>;
  using Members = std::vector<Member>;

  static JsonObjectPtr Make() { return std::make_shared<JsonObject>(); }

  JsonObject() = default;
  JsonObject(const JsonObject& other) : members_(other.members_) {}
  JsonObject& operator=(const JsonObject& other) {
    if (this != &other) { members_ = other.members_; index_.clear(); }
    return *this;
  }
  JsonObject(JsonObject&&) noexcept = default;
  JsonObject& operator=(JsonObject&&) noexcept = default;

  std::size_t Size() const { return members_.size(); }
  bool Empty() const { return members_.empty(); }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const JsonValue* Find(std::string_view key) const;
  JsonValue* Find(std::string_view key);
  // Sets a member: replaces the value of an existing one in place, else appends.
  void Set(std::string_view key, JsonValue value);
  // Appends without looking for an existing member; the caller knows the key is new.
  void AppendUnique(std::string key, JsonValue value);
  // Appends a member with a null value and gives the value to fill in place; the
  // caller knows the key is new.
  JsonValue& AppendNew(std::string_view key);
  bool Erase(std::string_view key);
  void Clear() { members_.clear(); index_.clear(); }
  void Reserve(std::size_t n) { members_.reserve(n); }
  std::size_t Capacity() const { return members_.capacity(); }
  // Gives back room reserved beyond the members.
  void ShrinkToFit() { members_.shrink_to_fit(); }

  Members::const_iterator begin() const { return members_.begin(); }
  Members::const_iterator end() const { return members_.end(); }
  const Members& members() const { return members_; }

  JsonObjectPtr Clone() const;
  bool operator==(const JsonObject& other) const { return members_ == other.members_; }

 private:
  static constexpr std::size_t kLinearLimit = 12;
  static constexpr std::size_t kFirstRoom = 8;
  struct Slot {
    std::uint32_t pos1 = 0;  // member position + 1; 0 marks an empty slot
    std::uint32_t hash = 0;  // low bits of the key's hash, to skip most key compares
  };
  template <typename Key>
  void Append(Key&& key, JsonValue&& value);
  std::ptrdiff_t IndexOf(std::string_view key) const;
  void RebuildIndex() const;
  void IndexInsert(std::uint32_t pos, std::uint32_t hash) const;

  Members members_;
  // Open-addressing table over the members (power-of-two size, at most half full);
  // built on the first lookup of a large object and kept up to date by appends.
  mutable std::vector<Slot> index_;
};

namespace Json {

// Reads one JSON value from text. Gives none when the text holds no well-formed value
// (the error text, when asked for, says why and where). Text after the first complete
// value is ignored; a repeated member name keeps the last value, in the first one's place.
// Whole numbers that fit 64 bits become integers, other numbers doubles (correctly
// rounded; a magnitude beyond the double range fails, a tiny one reads as 0). Nesting
// deeper than 512 arrays and objects fails.
std::optional<JsonValue> Parse(std::string_view text, std::string* error = nullptr);
// Reads text that must hold an object; none otherwise.
JsonObjectPtr ParseObject(std::string_view text, std::string* error = nullptr);

// Writes the value in the program's fixed form: ", " between members and elements,
// ":" after a name, no other white space, non-ASCII escaped as \uXXXX, integers exactly,
// reals with 15 significant digits.
std::string Write(const JsonValue& value);
void WriteTo(const JsonValue& value, std::string& out);

// While one lives on this thread, packs that keep the written text of their history may
// hand it over as a Written value instead of building its tree again; only a writer that
// writes the pack at once should open one, so that every other user of a pack still
// gets a plain tree.
class TextScope {
 public:
  TextScope() { ++depth_; }
  ~TextScope() { --depth_; }
  TextScope(const TextScope&) = delete;
  TextScope& operator=(const TextScope&) = delete;
  static bool Open() { return depth_ > 0; }

 private:
  static thread_local int depth_;
};

// The number text of a real with n significant digits (15 for JSON numbers, 7 for the
// float values of maps): 5, 0.5, 1E+15, 1.23456789012346E+18, 1E-05.
std::string NumberText(double value, int digits);

}  // namespace Json
