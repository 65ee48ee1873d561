// The channel layer's own JSON reader and writer. The reader is lenient on purpose:
// it takes the first value of a text, accepts missing and repeated commas, and turns
// a nested object or array it cannot read into none instead of failing, so a slightly
// broken server reply still yields what can be read. Texts are walked as UTF-16 units
// (positions and error snippets count those); decoded texts are held as UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chnl {

// Raised by the reader for a bad \u escape, a bad number or nesting beyond the cap,
// and by TextOf for a value that has no text (none).
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonValue {
 public:
  // Other: something JSON cannot hold (the writer refuses it).
  enum class Kind { None, Bool, Number, Text, List, Table, Other };
  using List = std::vector<JsonValue>;
  using Members = std::vector<std::pair<std::string, JsonValue>>;

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}  // NOLINT
  JsonValue(bool b) : kind_(Kind::Bool), bool_(b) {}  // NOLINT
  JsonValue(double n) : kind_(Kind::Number), number_(n) {}  // NOLINT
  JsonValue(int n) : kind_(Kind::Number), number_(n) {}  // NOLINT
  JsonValue(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}  // NOLINT
  JsonValue(const char* s) : kind_(Kind::Text), text_(s) {}  // NOLINT
  static JsonValue MakeList(List items = {});
  static JsonValue MakeTable();
  static JsonValue MakeOther();

  Kind kind() const { return kind_; }
  bool IsNone() const { return kind_ == Kind::None; }
  bool IsTable() const { return kind_ == Kind::Table; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsText() const { return kind_ == Kind::Text; }
  bool AsBool() const { return bool_; }
  double AsNumber() const { return number_; }
  const std::string& AsText() const { return text_; }
  const List& AsList() const { return list_; }
  List& AsList() { return list_; }
  // Members in the order their names first appeared (a repeated name keeps its
  // place and takes the later value).
  const Members& members() const { return members_; }

  // Table access: the member, or null when absent (or this is no table).
  const JsonValue* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  // Sets (or replaces) a member; makes this a table when it is none.
  void Set(std::string name, JsonValue value);
  void Append(JsonValue value);

  friend bool operator==(const JsonValue&, const JsonValue&) = default;

 private:
  Kind kind_ = Kind::None;
  bool bool_ = false;
  double number_ = 0;
  std::string text_;
  List list_;
  Members members_;
};

// The text form through which consumers read values back: a text as it is, a number
// in the general 15-digit form ("1", "1.5", "1E+20"), "True"/"False", and for lists
// and tables a kind name. None has no text form: JsonError.
std::string TextOf(const JsonValue& value);
// The text form of a table's member; JsonError when absent or none.
std::string TextOf(const JsonValue& table, std::string_view name);
// Like TextOf of a member, but "" when the member is absent or none (settings).
std::string SettingText(const JsonValue& table, std::string_view name);
// A text read as a 32-bit decimal integer (blanks around, an optional sign); none when
// it is not one or out of range.
std::optional<std::int32_t> ParseInt32(std::string_view text);
// The 15-significant-digit general form of a number, exponent written "E+NN".
std::string NumberText(double value);

class JsonTool {
 public:
  static constexpr int TOKEN_NONE = 0;
  static constexpr int TOKEN_CURLY_OPEN = 1;
  static constexpr int TOKEN_CURLY_CLOSE = 2;
  static constexpr int TOKEN_SQUARED_OPEN = 3;
  static constexpr int TOKEN_SQUARED_CLOSE = 4;
  static constexpr int TOKEN_COLON = 5;
  static constexpr int TOKEN_COMMA = 6;
  static constexpr int TOKEN_STRING = 7;
  static constexpr int TOKEN_NUMBER = 8;
  static constexpr int TOKEN_TRUE = 9;
  static constexpr int TOKEN_FALSE = 10;
  static constexpr int TOKEN_NULL = 11;
  static constexpr std::size_t BUILDER_CAPACITY = 2000;
  // Objects and arrays nested deeper than this raise JsonError (no stack overflow on
  // a hostile reply).
  static constexpr int kMaxDepth = 200;

  // The first value of the text, or none. Raises JsonError (see above).
  static JsonValue jsonDecode(std::string_view json);
  // None when any value at any depth cannot be written.
  static std::optional<std::string> jsonEncode(const JsonValue& value);
  static bool lastDecodeSuccessful() { return lastErrorIndex == -1; }
  static int getLastErrorIndex() { return lastErrorIndex; }
  static std::string getLastErrorSnippet();

 private:
  static int lastErrorIndex;
  static std::u16string lastDecode;
};

class JsonToolExtensions {
 public:
  static std::optional<std::string> toJson(const JsonValue& table) { return JsonTool::jsonEncode(table); }
  static std::optional<std::string> toJson(const std::map<std::string, std::string>& map);
  // The decoded value when it is a list (a table), else none.
  static JsonValue arrayListFromJson(std::string_view json);
  static JsonValue hashtableFromJson(std::string_view json);
};

// UTF-8 <-> UTF-16 conversions; invalid UTF-8 becomes U+FFFD, a lone surrogate too.
std::u16string Utf8To16(std::string_view text);
std::string Utf16To8(std::u16string_view text);

}  // namespace chnl
