/*
 * Converts JSON values to numbers, strings and collections and back. The public Parse, Decode,
 * TryRead and To calls go through file-local templates to Read, which takes directly stored values
 * where it can and gives the remaining text to the parse rules. A failed Read returns false;
 * higher up that becomes zero for a scalar and a skipped entry for a collection. Writing has two
 * routes: Encode builds JSON nodes, while EncodeText writes straight into a text writer, and both
 * put map values in quotes. No state is kept between calls.
 */
#include "framework/DataTool.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "framework/JsonOut.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Narrows the view without copying, so the result points into the caller's text; text made only of
// blanks becomes empty.
std::string_view Trim(std::string_view t) {
  while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
  while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
  return t;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an optional sign and then digits only, between optional blanks. Commas, points and
// exponents fail, and out is written only on success.
template <typename I>
bool ParseInteger(std::string_view text, I& out) {
  std::string_view t = Trim(text);
  if (t.empty()) return false;
  bool negative = false;
  if (t.front() == '+' || t.front() == '-') {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  // A sign with nothing after it is not a number.
  if (t.empty()) return false;
  // Accumulate toward the negative side, whose range is the larger one.
  I value = 0;
  constexpr I kMin = std::numeric_limits<I>::min();
  for (char c : t) {
    if (!IsDigit(c)) return false;
    I d = static_cast<I>(c - '0');
    // Tests for overflow before it can happen. Division truncates toward zero, so for a 32-bit int
    // and d = 8 the limit is -2147483640 / 10 = -214748364, and a value of -214748364 may still
    // take the 8 to reach -2147483648. With d = 9 the limit is -214748363 and the same value is
    // refused.
    if (value < (kMin + d) / 10) return false;
    value = static_cast<I>(value * 10 - d);
  }
  if (!negative) {
    // The minimum has no positive counterpart: "-2147483648" parses as an int, "2147483648" does
    // not, and negating it would overflow.
    if (value == kMin) return false;
    value = static_cast<I>(-value);
  }
  out = value;
  return true;
}

// Sign, digits (commas between the digits of the integer part ignored), an optional
// fraction and an optional exponent; the cleaned text goes to the standard converter,
// which rounds correctly in the target type.
template <typename F>
bool ParseReal(std::string_view text, F& out) {
  std::string_view t = Trim(text);
  char buf[128];
  std::size_t n = 0;
  std::size_t i = 0;
  // Appends to the fixed buffer and reports when it is full, so a number of more than 128
  // characters after cleaning fails to parse instead of being cut short.
  auto put = [&](char c) {
    if (n >= sizeof buf) return false;
    buf[n++] = c;
    return true;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    // A leading plus is skipped rather than copied, because std::from_chars does not accept one.
    if (t[i] == '-' && !put('-')) return false;
    ++i;
  }
  // The decimal magnitude of the leading significant digit, to tell an overflow from
  // an underflow when the converter reports the value out of range.
  long magnitude = 0;
  // Set at the first non-zero digit. Until then integer zeros leave the magnitude alone: "007"
  // ends with 0 and "123" with 2, as in 1.23e2.
  bool significant = false;
  std::size_t int_digits = 0;
  while (i < t.size()) {
    if (IsDigit(t[i])) {
      if (t[i] != '0' || significant) {
        if (significant) ++magnitude;
        significant = true;
      }
      if (!put(t[i])) return false;
      ++int_digits;
      // The index moves on only after the digit has been stored; int_digits counts leading zeros
      // too, so "0" alone is still a number.
      ++i;
    } else if (t[i] == ',' && int_digits > 0 && i + 1 < t.size() && IsDigit(t[i + 1])) {
      // A comma is dropped only between two digits, and group sizes are not checked: "1,234" and
      // "12,34" both read as 1234. A comma at the start, at the end or next to another comma stops
      // the loop, and the text then fails further down.
      ++i;
    } else {
      break;
    }
  }
  std::size_t frac_digits = 0;
  if (i < t.size() && t[i] == '.') {
    if (!put('.')) return false;
    ++i;
    while (i < t.size() && IsDigit(t[i])) {
      if (!significant) {
        // Counts down through the fraction up to and including the first non-zero digit: "0.05"
        // gives -2, as in 5e-2. Once a significant digit has been seen, later fraction digits no
        // longer matter.
        --magnitude;
        if (t[i] != '0') significant = true;
      }
      if (!put(t[i])) return false;
      ++frac_digits;
      ++i;
    }
  }
  // Either side of the point may be empty but not both: ".5" and "5." pass, "." and a lone sign do
  // not.
  if (int_digits + frac_digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    if (!put('e')) return false;
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
      if (!put(t[i])) return false;
      ++i;
    }
    // The previous character is the exponent's sign if there was one and otherwise the letter e,
    // so this is false for an unsigned exponent.
    bool exp_negative = t[i - 1] == '-';
    std::size_t exp_digits = 0;
    long exponent = 0;
    while (i < t.size() && IsDigit(t[i])) {
      if (!put(t[i])) return false;
      // The exponent stops growing once it reaches 100000, which keeps it from overflowing a long.
      // The digits themselves are still copied, so the converter sees the full number.
      if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
      ++exp_digits;
      ++i;
    }
    // An exponent letter needs at least one digit after it, so "1e" and "1e+" fail.
    if (exp_digits == 0) return false;
    // Moves the leading digit by the exponent: "0.05e3" goes from -2 to 1, as in 5e1.
    magnitude += exp_negative ? -exponent : exponent;
  }
  // Anything left over makes the whole text invalid, so "12px" does not read as 12.
  if (i != t.size()) return false;
  F value{};
  auto res = std::from_chars(buf, buf + n, value, std::chars_format::general);
  // Out of range (too large for the type) does not parse; underflow reads as zero.
  if (res.ec == std::errc::result_out_of_range) {
    // from_chars reports both extremes with the same error code. For a double, "1e400" has
    // magnitude 400 and fails, while "1e-400" has -400 and becomes 0.
    if (significant && magnitude > 0) return false;
    value = 0;
  } else if (res.ec != std::errc() || res.ptr != buf + n) {
    return false;
  }
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

// Only a is folded to lower case, so b has to be given in lower case. Letters outside ASCII are
// compared byte for byte.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != b[i]) return false;
  }
  return true;
}

// Whole doubles below 10^15 have their exact decimal as their text; read them without
// forming it.
bool SmallWhole(double d, std::int64_t& out) {
  // NaN and the infinities fail the first comparison, so the cast below only sees values that fit
  // in 64 bits. The limit lies under 2^53, where a double still holds whole numbers exactly.
  if (std::fabs(d) < 1e15 && d == std::trunc(d)) {
    out = static_cast<std::int64_t>(d);
    return true;
  }
  return false;
}

// ---- typed reads of one value, through the text of the value ----

template <typename T>
bool Read(const JsonValue& v, T& out);

// A double such as 3.0 counts as the integer 3. One with a fraction goes on to its text, which
// ParseInt accepts only as plain digits, so it is neither rounded nor cut off.
template <>
bool Read<int>(const JsonValue& v, int& out) {
  std::int64_t whole = 0;
  if (v.IsInt() || (v.IsDouble() && SmallWhole(v.AsDouble(), whole))) {
    std::int64_t x = v.IsInt() ? v.AsInt() : whole;
    // The range is checked in 64 bits before narrowing, so 3000000000 fails instead of wrapping to
    // a negative int.
    if (x < std::numeric_limits<int>::min() || x > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(x);
    return true;
  }
  if (v.IsString()) return DataTool::ParseInt(v.AsString(), out);
  return DataTool::ParseInt(v.Text(), out);
}

// Same order as for int, but a stored integer needs no range check because it is already 64 bits
// wide.
template <>
bool Read<std::int64_t>(const JsonValue& v, std::int64_t& out) {
  std::int64_t whole = 0;
  if (v.IsInt()) {
    out = v.AsInt();
    return true;
  }
  if (v.IsDouble() && SmallWhole(v.AsDouble(), whole)) {
    out = whole;
    return true;
  }
  if (v.IsString()) return DataTool::ParseLong(v.AsString(), out);
  return DataTool::ParseLong(v.Text(), out);
}

template <>
bool Read<float>(const JsonValue& v, float& out) {
  std::int64_t whole = 0;
  if (v.IsInt()) {
    // Large integers are rounded to the nearest float: 16777217 becomes 16777216.
    out = static_cast<float>(v.AsInt());
    return true;
  }
  if (v.IsDouble() && SmallWhole(v.AsDouble(), whole)) {
    out = static_cast<float>(whole);
    return true;
  }
  if (v.IsString()) return DataTool::ParseFloat(v.AsString(), out);
  return DataTool::ParseFloat(v.Text(), out);
}

template <>
bool Read<double>(const JsonValue& v, double& out) {
  if (v.IsInt()) {
    out = static_cast<double>(v.AsInt());
    return true;
  }
  std::int64_t whole = 0;
  if (v.IsDouble() && SmallWhole(v.AsDouble(), whole)) {
    // Takes the double itself rather than the converted integer, which would lose the sign of a
    // negative zero.
    out = v.AsDouble();
    return true;
  }
  if (v.IsString()) return DataTool::ParseDouble(v.AsString(), out);
  return DataTool::ParseDouble(v.Text(), out);
}

// Numbers are not treated as truth values: the text "1" matches neither word, so the read fails
// and ToBool gives false.
template <>
bool Read<bool>(const JsonValue& v, bool& out) {
  if (v.IsBool()) {
    out = v.AsBool();
    return true;
  }
  if (v.IsString()) return DataTool::ParseBool(v.AsString(), out);
  return DataTool::ParseBool(v.Text(), out);
}

// This read cannot fail. A string gives its contents and other kinds give their text form.
template <>
bool Read<std::string>(const JsonValue& v, std::string& out) {
  out = v.IsString() ? v.AsString() : v.Text();
  return true;
}

// Hides a failed read behind the type's zero value (0, false or an empty string). Callers that
// must tell a real zero from a failure use TryRead.
template <typename T>
T ReadOrZero(const JsonValue& v) {
  T out{};
  if (!Read(v, out)) return T{};
  return out;
}

// Integer keys follow the ParseInt rules, so the different names "7" and "+7" lead to the same
// key.
bool ParseKey(const std::string& name, int& out) { return DataTool::ParseInt(name, out); }
bool ParseKey(const std::string& name, std::string& out) {
  out = name;
  return true;
}

// ---- collections ----

template <typename T>
void AddTo(std::vector<T>* list, T v) {
  list->push_back(std::move(v));
}
// Overload for sets, which lets DecodeArray serve lists and sets with one body.
template <typename T>
void AddTo(OrderedSet<T>* set, T v) {
  set->Insert(v);
}

// Adds to whatever the collection already holds. Unreadable elements are skipped without a gap:
// ["1", "x", "3"] read as int adds 1 and 3, so positions in the result can differ from those in
// the array.
template <typename C>
void DecodeArray(const JsonArray* array, C* coll) {
  if (!array || !coll) return;
  using T = typename C::value_type;
  for (auto& item : *array) {
    T v{};
    if (Read(item, v)) AddTo(coll, std::move(v));
  }
}

// Adds members without clearing the map first. A member counts only if both its name and its value
// can be read: for int to int, {"1":"5","a":"6"} adds just 1 with 5.
template <typename K, typename V>
void DecodeObject(const JsonObject* table, OrderedMap<K, V>* dict) {
  if (!table || !dict) return;
  for (auto& [name, item] : *table) {
    K k{};
    V v{};
    if (!ParseKey(name, k) || !Read(item, v)) continue;
    dict->Set(k, std::move(v));
  }
}

// The collection is emptied before the lookup, so a null table, a missing member or one that is
// not an array leaves it empty rather than with its old contents. Only a null collection is
// ignored outright.
template <typename C>
void ParseArrayMember(const JsonObject* table, std::string_view key, C* coll) {
  if (!coll) return;
  coll->clear();
  if (!table) return;
  const JsonValue* m = table->Find(key);
  if (m && m->IsArray()) DecodeArray(m->ArrayPtr(), coll);
}

// The counterpart for maps, with the same clearing rule; the member has to be a JSON object.
template <typename K, typename V>
void ParseObjectMember(const JsonObject* table, std::string_view key, OrderedMap<K, V>* dict) {
  if (!dict) return;
  dict->Clear();
  if (!table) return;
  const JsonValue* m = table->Find(key);
  if (m && m->IsObject()) DecodeObject(m->ObjectPtr(), dict);
}

// These overloads give EncodeArray a node in the element's own kind. Map values take the other
// way, through ValueText, and become strings.
JsonValue Element(int v) { return JsonValue(v); }
JsonValue Element(float v) { return JsonValue(v); }
JsonValue Element(double v) { return JsonValue(v); }
JsonValue Element(const std::string& v) { return JsonValue(v); }

// A null collection is encoded as an empty array, so callers need not handle it separately.
template <typename C>
JsonArrayPtr EncodeArray(const C* coll) {
  auto out = JsonArray::Make();
  if (!coll) return out;
  out->Reserve(coll->size());
  for (auto& v : *coll) out->Add(Element(v));
  return out;
}

std::string KeyText(int k) { return std::to_string(k); }
const std::string& KeyText(const std::string& k) { return k; }
std::string ValueText(int v) { return std::to_string(v); }
// The text forms of map values are shared by EncodeObject and the general map branch of
// EncodeText, so a change in number format here reaches both outputs.
std::string ValueText(float v) { return Json::NumberText(static_cast<double>(v), 7); }
std::string ValueText(double v) { return Json::NumberText(v, 15); }
const std::string& ValueText(const std::string& v) { return v; }

// Names and values are both stored as strings: the entry 3 with 7 becomes "3":"7". Reading it back
// works because Read also parses numbers out of strings. A null map gives an empty object.
template <typename K, typename V>
JsonObjectPtr EncodeObject(const OrderedMap<K, V>* dict) {
  auto out = JsonObject::Make();
  if (!dict) return out;
  out->Reserve(dict->Size());
  // Keys of an ordered map are unique, so members can be appended without a lookup.
  for (auto& [k, v] : *dict) out->AppendUnique(std::string(KeyText(k)), JsonValue(std::string(ValueText(v))));
  return out;
}

// Leaves the value untouched when the table is null or the member is missing. A member that is
// there but unreadable does overwrite it with zero: a value of 5 stays 5 without a member and
// becomes 0 for "abc".
template <typename T>
void ParseNoDefault(const JsonObject* table, std::string_view key, T& value) {
  if (!table) return;
  const JsonValue* m = table->Find(key);
  if (!m) return;
  value = ReadOrZero<T>(*m);
}

// The default stands only for a missing member or a null table. With a default of 10, a missing
// member gives 10 but the text "abc" gives 0.
template <typename T>
void ParseWithDefault(const JsonObject* table, std::string_view key, T& value, T init) {
  value = std::move(init);
  ParseNoDefault(table, key, value);
}

}  // namespace

// ---- parse rules ----

bool DataTool::ParseInt(std::string_view text, int& out) { return ParseInteger(text, out); }
bool DataTool::ParseLong(std::string_view text, std::int64_t& out) { return ParseInteger(text, out); }
bool DataTool::ParseFloat(std::string_view text, float& out) { return ParseReal(text, out); }
bool DataTool::ParseDouble(std::string_view text, double& out) { return ParseReal(text, out); }
// Accepts the two words in any mix of cases with blanks around them; out keeps its value for other
// text.
bool DataTool::ParseBool(std::string_view text, bool& out) {
  std::string_view t = Trim(text);
  if (EqualsNoCase(t, "true")) {
    out = true;
    return true;
  }
  if (EqualsNoCase(t, "false")) {
    out = false;
    return true;
  }
  return false;
}

// Reads into a local first, so the caller's variable changes only on success. The type of that
// local also selects which Read runs.
bool DataTool::TryRead(const JsonValue& v, int& out) {
  int read = 0;
  if (!Read(v, read)) return false;
  out = read;
  return true;
}
bool DataTool::TryRead(const JsonValue& v, std::int64_t& out) {
  std::int64_t read = 0;
  if (!Read(v, read)) return false;
  out = read;
  return true;
}
bool DataTool::TryRead(const JsonValue& v, float& out) {
  float read = 0;
  if (!Read(v, read)) return false;
  out = read;
  return true;
}

// For callers with no use for an error: an unreadable value comes back as zero, false or an empty
// string.
int DataTool::ToInt(const JsonValue& v) { return ReadOrZero<int>(v); }
std::int64_t DataTool::ToLong(const JsonValue& v) { return ReadOrZero<std::int64_t>(v); }
float DataTool::ToFloat(const JsonValue& v) { return ReadOrZero<float>(v); }
double DataTool::ToDouble(const JsonValue& v) { return ReadOrZero<double>(v); }
bool DataTool::ToBool(const JsonValue& v) { return ReadOrZero<bool>(v); }
std::string DataTool::ToString(const JsonValue& v) { return ReadOrZero<std::string>(v); }

// ---- scalar members ----

void DataTool::Parse(const JsonObject* t, std::string_view k, bool& v, bool init) { ParseWithDefault(t, k, v, init); }
void DataTool::Parse(const JsonObject* t, std::string_view k, int& v, int init) { ParseWithDefault(t, k, v, init); }
void DataTool::Parse(const JsonObject* t, std::string_view k, std::int64_t& v, std::int64_t init) {
  ParseWithDefault(t, k, v, init);
}
void DataTool::Parse(const JsonObject* t, std::string_view k, float& v, float init) { ParseWithDefault(t, k, v, init); }
void DataTool::Parse(const JsonObject* t, std::string_view k, double& v, double init) {
  ParseWithDefault(t, k, v, init);
}
// The default is turned into a std::string because ParseWithDefault deduces a single type from
// both the value and the default.
void DataTool::Parse(const JsonObject* t, std::string_view k, std::string& v, std::string_view init) {
  ParseWithDefault(t, k, v, std::string(init));
}

// Without a default the variable's present value plays that part, so it should be initialised
// before the call.
void DataTool::Parse(const JsonObject* t, std::string_view k, bool& v) { ParseNoDefault(t, k, v); }
void DataTool::Parse(const JsonObject* t, std::string_view k, int& v) { ParseNoDefault(t, k, v); }
void DataTool::Parse(const JsonObject* t, std::string_view k, std::int64_t& v) { ParseNoDefault(t, k, v); }
void DataTool::Parse(const JsonObject* t, std::string_view k, float& v) { ParseNoDefault(t, k, v); }
void DataTool::Parse(const JsonObject* t, std::string_view k, double& v) { ParseNoDefault(t, k, v); }
void DataTool::Parse(const JsonObject* t, std::string_view k, std::string& v) { ParseNoDefault(t, k, v); }

// ---- collection members ----

void DataTool::Parse(const JsonObject* t, std::string_view k, std::vector<int>* c) { ParseArrayMember(t, k, c); }
void DataTool::Parse(const JsonObject* t, std::string_view k, std::vector<float>* c) { ParseArrayMember(t, k, c); }
void DataTool::Parse(const JsonObject* t, std::string_view k, std::vector<double>* c) { ParseArrayMember(t, k, c); }
void DataTool::Parse(const JsonObject* t, std::string_view k, std::vector<std::string>* c) {
  ParseArrayMember(t, k, c);
}
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedSet<int>* c) { ParseArrayMember(t, k, c); }
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedSet<float>* c) { ParseArrayMember(t, k, c); }
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedSet<double>* c) { ParseArrayMember(t, k, c); }
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedSet<std::string>* c) {
  ParseArrayMember(t, k, c);
}
// Maps are read from object members, lists and sets from array members; a member of the other kind
// leaves the collection empty.
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedMap<int, int>* d) { ParseObjectMember(t, k, d); }
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedMap<int, float>* d) { ParseObjectMember(t, k, d); }
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedMap<int, double>* d) {
  ParseObjectMember(t, k, d);
}
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedMap<int, std::string>* d) {
  ParseObjectMember(t, k, d);
}
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedMap<std::string, int>* d) {
  ParseObjectMember(t, k, d);
}
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedMap<std::string, float>* d) {
  ParseObjectMember(t, k, d);
}
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedMap<std::string, double>* d) {
  ParseObjectMember(t, k, d);
}
void DataTool::Parse(const JsonObject* t, std::string_view k, OrderedMap<std::string, std::string>* d) {
  ParseObjectMember(t, k, d);
}

// ---- nodes ----

void DataTool::Parse(const JsonObject* t, std::string_view k, JsonArrayPtr& data) { data = GetArray(t, k); }
// The pointer is assigned in either case, so a missing member replaces an earlier node with null.
void DataTool::Parse(const JsonObject* t, std::string_view k, JsonObjectPtr& data) { data = GetObject(t, k); }

// Null stands for both a null table and a missing member; the caller cannot tell them apart.
JsonArrayPtr DataTool::GetArray(const JsonObject* t, std::string_view k) {
  if (!t) return nullptr;
  const JsonValue* m = t->Find(k);
  return m ? m->AsArray() : nullptr;
}

JsonObjectPtr DataTool::GetObject(const JsonObject* t, std::string_view k) {
  if (!t) return nullptr;
  const JsonValue* m = t->Find(k);
  return m ? m->AsObject() : nullptr;
}

// ---- decode ----

void DataTool::Decode(const JsonArray* a, std::vector<int>* c) { DecodeArray(a, c); }
// Decode takes the node itself and appends, unlike Parse, which looks up a member and clears
// first. Several arrays can thus be gathered into one list.
void DataTool::Decode(const JsonArray* a, std::vector<float>* c) { DecodeArray(a, c); }
void DataTool::Decode(const JsonArray* a, std::vector<double>* c) { DecodeArray(a, c); }
void DataTool::Decode(const JsonArray* a, std::vector<std::string>* c) { DecodeArray(a, c); }
void DataTool::Decode(const JsonArray* a, OrderedSet<int>* c) { DecodeArray(a, c); }
void DataTool::Decode(const JsonArray* a, OrderedSet<float>* c) { DecodeArray(a, c); }
void DataTool::Decode(const JsonArray* a, OrderedSet<double>* c) { DecodeArray(a, c); }
void DataTool::Decode(const JsonArray* a, OrderedSet<std::string>* c) { DecodeArray(a, c); }
void DataTool::Decode(const JsonObject* t, OrderedMap<int, int>* d) { DecodeObject(t, d); }
void DataTool::Decode(const JsonObject* t, OrderedMap<int, float>* d) { DecodeObject(t, d); }
void DataTool::Decode(const JsonObject* t, OrderedMap<int, double>* d) { DecodeObject(t, d); }
void DataTool::Decode(const JsonObject* t, OrderedMap<int, std::string>* d) { DecodeObject(t, d); }
void DataTool::Decode(const JsonObject* t, OrderedMap<std::string, int>* d) { DecodeObject(t, d); }
void DataTool::Decode(const JsonObject* t, OrderedMap<std::string, float>* d) { DecodeObject(t, d); }
void DataTool::Decode(const JsonObject* t, OrderedMap<std::string, double>* d) { DecodeObject(t, d); }
void DataTool::Decode(const JsonObject* t, OrderedMap<std::string, std::string>* d) { DecodeObject(t, d); }

// ---- encode ----


namespace {

// Where an element written in place goes: after ", " unless it is the first.
char* AfterSeparator(char* p, bool& first) {
  // The flag belongs to the caller's loop and is cleared here on the first element. The caller
  // must have reserved two characters for the separator on top of the element.
  if (first) {
    first = false;
    return p;
  }
  p[0] = ',';
  p[1] = ' ';
  return p + 2;
}

}  // namespace

// Writes a collection as a member of the writer's current object without building nodes. Maps
// become objects with quoted values, as in EncodeObject; lists and sets become arrays.
template <typename C>
void DataTool::EncodeText(Json::TextWriter& w, std::string_view key, const C& collection) {
  // Only map iterators have a second, so for other collections the test is simply false and the
  // list branch is compiled instead.
  if constexpr (requires { collection.begin()->second; }) {
    w.Object(key, [&collection](Json::TextWriter& members) {
      if constexpr (std::is_same_v<C, OrderedMap<int, int>>) {
        // The most common map written from digits in place, not from a string each:
        // a member at a time in one piece of room.
        bool first = true;
        Json::TextOut& out = members.Out();
        for (auto& [k, v] : collection) {
          // Room for the worst case: a 32-bit int takes at most 11 characters, so separator, two
          // numbers, four quotes and a colon need 2 + 22 + 5 = 29 of the 50 reserved.
          char* const start = out.Room(2 + 2 * 24);
          char* p = AfterSeparator(start, first);
          *p = '"';
          p = Json::IntChars(k, p + 1);
          p[0] = '"';
          p[1] = ':';
          p[2] = '"';
          p = Json::IntChars(v, p + 3);
          *p++ = '"';
          // Reports the characters really used, not the room asked for: a first member 3 with 7 is
          // "3":"7", 7 characters, and a later one of that size takes 9 with its separator.
          out.Wrote(static_cast<std::size_t>(p - start));
        }
      } else {
        for (auto& [k, v] : collection) members.Put(KeyText(k), ValueText(v));
      }
    });
  } else {
    w.List(key, [&collection](Json::TextWriter& items) {
      // Dereferencing the iterator gives a reference, possibly const, so the qualifiers are
      // stripped before the type is compared with int.
      if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*collection.begin())>, int>) {
        // Whole numbers an element at a time in one piece of room.
        bool first = true;
        Json::TextOut& out = items.Out();
        for (const int v : collection) {
          // An int needs at most 11 characters, which with the separator makes 13 of the 26
          // reserved.
          char* const start = out.Room(2 + 24);
          char* p = AfterSeparator(start, first);
          // As unsigned, a negative number becomes a large one, so a single comparison picks out 0
          // to 9. Those are written as one character; -5 goes to IntChars.
          if (static_cast<unsigned>(v) < 10) {
            *p++ = static_cast<char>('0' + v);
          } else {
            p = Json::IntChars(v, p);
          }
          out.Wrote(static_cast<std::size_t>(p - start));
        }
      } else {
        for (auto& v : collection) items.Add(v);
      }
    });
  }
}
// The template's body is in this source file, so the collection types used elsewhere have to be
// instantiated here. A new type without its own line would fail at link time.
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const std::vector<int>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const std::vector<float>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const std::vector<double>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const std::vector<std::string>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedSet<int>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedSet<float>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedSet<double>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedSet<std::string>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedMap<int, int>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedMap<int, float>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedMap<int, double>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedMap<int, std::string>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedMap<std::string, int>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedMap<std::string, float>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedMap<std::string, double>&);
template void DataTool::EncodeText(Json::TextWriter&, std::string_view, const OrderedMap<std::string, std::string>&);

// The node-building route, for when the result becomes part of a JSON tree. Elements keep their
// number or string kind.
JsonArrayPtr DataTool::Encode(const std::vector<int>* c) { return EncodeArray(c); }
JsonArrayPtr DataTool::Encode(const std::vector<float>* c) { return EncodeArray(c); }
JsonArrayPtr DataTool::Encode(const std::vector<double>* c) { return EncodeArray(c); }
JsonArrayPtr DataTool::Encode(const std::vector<std::string>* c) { return EncodeArray(c); }
JsonArrayPtr DataTool::Encode(const OrderedSet<int>* c) { return EncodeArray(c); }
JsonArrayPtr DataTool::Encode(const OrderedSet<float>* c) { return EncodeArray(c); }
JsonArrayPtr DataTool::Encode(const OrderedSet<double>* c) { return EncodeArray(c); }
JsonArrayPtr DataTool::Encode(const OrderedSet<std::string>* c) { return EncodeArray(c); }
// Map values become strings whatever their type, so a float map yields quoted numbers where a
// float list yields bare ones.
JsonObjectPtr DataTool::Encode(const OrderedMap<int, int>* d) { return EncodeObject(d); }
JsonObjectPtr DataTool::Encode(const OrderedMap<int, float>* d) { return EncodeObject(d); }
JsonObjectPtr DataTool::Encode(const OrderedMap<int, double>* d) { return EncodeObject(d); }
JsonObjectPtr DataTool::Encode(const OrderedMap<int, std::string>* d) { return EncodeObject(d); }
JsonObjectPtr DataTool::Encode(const OrderedMap<std::string, int>* d) { return EncodeObject(d); }
JsonObjectPtr DataTool::Encode(const OrderedMap<std::string, float>* d) { return EncodeObject(d); }
JsonObjectPtr DataTool::Encode(const OrderedMap<std::string, double>* d) { return EncodeObject(d); }
JsonObjectPtr DataTool::Encode(const OrderedMap<std::string, std::string>* d) { return EncodeObject(d); }
