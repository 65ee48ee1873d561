// Conversions between the decoded JSON tree and typed values and collections: the one
// place where the game's JSON conventions are fixed.
//  - a member is read from its text, so the number 5 and the string "5" read alike;
//  - an absent member leaves the target as it was, or gives the default passed;
//  - a present member that does not parse gives 0 (false, "");
//  - an element or map entry that does not parse is left out of its collection.
// A "given" table is a non-null pointer; every operation accepts null and does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Json.h"
#include "framework/Ordered.h"

namespace Json {
class TextWriter;
}

// Predicate of DataTool::Check: true keeps the element.
template <typename T>
using DataCheckEvent = std::function<bool(const T&)>;

class DataTool {
 public:
  // Parse rules of a value's text (see Json.h for the text of a value).
  static bool ParseInt(std::string_view text, int& out);
  static bool ParseLong(std::string_view text, std::int64_t& out);
  static bool ParseFloat(std::string_view text, float& out);
  static bool ParseDouble(std::string_view text, double& out);
  static bool ParseBool(std::string_view text, bool& out);

  // Typed reads of one value (a failed parse gives 0 / false).
  static int ToInt(const JsonValue& v);
  static std::int64_t ToLong(const JsonValue& v);
  static float ToFloat(const JsonValue& v);
  static double ToDouble(const JsonValue& v);
  static bool ToBool(const JsonValue& v);
  static std::string ToString(const JsonValue& v);

  // Typed reads of one value that tell whether it parsed (out is left as it was when not).
  static bool TryRead(const JsonValue& v, int& out);
  static bool TryRead(const JsonValue& v, std::int64_t& out);
  static bool TryRead(const JsonValue& v, float& out);

  // Read with a default: value := init, then the member's parsed text when present.
  static void Parse(const JsonObject* table, std::string_view key, bool& value, bool init);
  static void Parse(const JsonObject* table, std::string_view key, int& value, int init);
  static void Parse(const JsonObject* table, std::string_view key, std::int64_t& value, std::int64_t init);
  static void Parse(const JsonObject* table, std::string_view key, float& value, float init);
  static void Parse(const JsonObject* table, std::string_view key, double& value, double init);
  static void Parse(const JsonObject* table, std::string_view key, std::string& value, std::string_view init);

  // Read without a default: only a present member changes the value.
  static void Parse(const JsonObject* table, std::string_view key, bool& value);
  static void Parse(const JsonObject* table, std::string_view key, int& value);
  static void Parse(const JsonObject* table, std::string_view key, std::int64_t& value);
  static void Parse(const JsonObject* table, std::string_view key, float& value);
  static void Parse(const JsonObject* table, std::string_view key, double& value);
  static void Parse(const JsonObject* table, std::string_view key, std::string& value);

  // Read into a collection: the collection is emptied first (even when the member is
  // absent), then filled from a JSON array (lists, sets) or object (maps). Passing a
  // null collection pointer does nothing.
  static void Parse(const JsonObject* table, std::string_view key, std::vector<int>* list);
  static void Parse(const JsonObject* table, std::string_view key, std::vector<float>* list);
  static void Parse(const JsonObject* table, std::string_view key, std::vector<double>* list);
  static void Parse(const JsonObject* table, std::string_view key, std::vector<std::string>* list);
  static void Parse(const JsonObject* table, std::string_view key, OrderedSet<int>* set);
  static void Parse(const JsonObject* table, std::string_view key, OrderedSet<float>* set);
  static void Parse(const JsonObject* table, std::string_view key, OrderedSet<double>* set);
  static void Parse(const JsonObject* table, std::string_view key, OrderedSet<std::string>* set);
  static void Parse(const JsonObject* table, std::string_view key, OrderedMap<int, int>* dict);
  static void Parse(const JsonObject* table, std::string_view key, OrderedMap<int, float>* dict);
  static void Parse(const JsonObject* table, std::string_view key, OrderedMap<int, double>* dict);
  static void Parse(const JsonObject* table, std::string_view key, OrderedMap<int, std::string>* dict);
  static void Parse(const JsonObject* table, std::string_view key, OrderedMap<std::string, int>* dict);
  static void Parse(const JsonObject* table, std::string_view key, OrderedMap<std::string, float>* dict);
  static void Parse(const JsonObject* table, std::string_view key, OrderedMap<std::string, double>* dict);
  static void Parse(const JsonObject* table, std::string_view key, OrderedMap<std::string, std::string>* dict);

  // Read a node: the very array or object of the tree (shared, not copied), or null
  // when the member is absent or of another kind.
  static void Parse(const JsonObject* table, std::string_view key, JsonArrayPtr& data);
  static void Parse(const JsonObject* table, std::string_view key, JsonObjectPtr& data);
  static JsonArrayPtr GetArray(const JsonObject* table, std::string_view key);
  static JsonObjectPtr GetObject(const JsonObject* table, std::string_view key);

  // Fill a collection from an array or object without emptying it first.
  static void Decode(const JsonArray* array, std::vector<int>* list);
  static void Decode(const JsonArray* array, std::vector<float>* list);
  static void Decode(const JsonArray* array, std::vector<double>* list);
  static void Decode(const JsonArray* array, std::vector<std::string>* list);
  static void Decode(const JsonArray* array, OrderedSet<int>* set);
  static void Decode(const JsonArray* array, OrderedSet<float>* set);
  static void Decode(const JsonArray* array, OrderedSet<double>* set);
  static void Decode(const JsonArray* array, OrderedSet<std::string>* set);
  static void Decode(const JsonObject* table, OrderedMap<int, int>* dict);
  static void Decode(const JsonObject* table, OrderedMap<int, float>* dict);
  static void Decode(const JsonObject* table, OrderedMap<int, double>* dict);
  static void Decode(const JsonObject* table, OrderedMap<int, std::string>* dict);
  static void Decode(const JsonObject* table, OrderedMap<std::string, int>* dict);
  static void Decode(const JsonObject* table, OrderedMap<std::string, float>* dict);
  static void Decode(const JsonObject* table, OrderedMap<std::string, double>* dict);
  static void Decode(const JsonObject* table, OrderedMap<std::string, std::string>* dict);

  // Write a collection: arrays of JSON numbers or strings; maps as objects whose member
  // values are texts (ints in decimal, floats with 7 significant digits, doubles 15).
  // A null collection gives an empty array or object.
  static JsonArrayPtr Encode(const std::vector<int>* list);
  static JsonArrayPtr Encode(const std::vector<float>* list);
  static JsonArrayPtr Encode(const std::vector<double>* list);
  static JsonArrayPtr Encode(const std::vector<std::string>* list);
  static JsonArrayPtr Encode(const OrderedSet<int>* set);
  static JsonArrayPtr Encode(const OrderedSet<float>* set);
  static JsonArrayPtr Encode(const OrderedSet<double>* set);
  static JsonArrayPtr Encode(const OrderedSet<std::string>* set);
  static JsonObjectPtr Encode(const OrderedMap<int, int>* dict);
  static JsonObjectPtr Encode(const OrderedMap<int, float>* dict);
  static JsonObjectPtr Encode(const OrderedMap<int, double>* dict);
  static JsonObjectPtr Encode(const OrderedMap<int, std::string>* dict);
  static JsonObjectPtr Encode(const OrderedMap<std::string, int>* dict);
  static JsonObjectPtr Encode(const OrderedMap<std::string, float>* dict);
  static JsonObjectPtr Encode(const OrderedMap<std::string, double>* dict);
  static JsonObjectPtr Encode(const OrderedMap<std::string, std::string>* dict);

  // Writes the encoded collection into table[key] (the three-argument form callers use
  // in Pack); nothing when the table is null.
  template <typename C>
  static void Encode(JsonObject* table, std::string_view key, const C& collection) {
    if (table) table->Set(key, JsonValue(Encode(&collection)));
  }

  // Writes the encoded collection as the member key, against either writer (see
  // Json::TreeWriter); the text writer writes it at once, in the same form.
  template <typename W, typename C>
  static void EncodeTo(W& w, std::string_view key, const C& collection) {
    if constexpr (W::kWritesText) {
      EncodeText(w, key, collection);
    } else {
      w.Put(key, JsonValue(Encode(&collection)));
    }
  }
  // For one of the collections Encode takes.
  template <typename C>
  static void EncodeText(Json::TextWriter& w, std::string_view key, const C& collection);

  // Visits the elements from the last to the first and removes those the handler rejects.
  template <typename T>
  static void Check(std::vector<T>* list, const DataCheckEvent<T>& handler) {
    if (!list || !handler) return;
    for (std::size_t i = list->size(); i-- > 0;) {
      if (!handler((*list)[i])) list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
};
