/*
 * Typed reads and writes over the one shared preference store. Scalar reads pass a default to the
 * store, so an absent key gives zero, false or an empty text. Writes set the entry and then flush;
 * bools go through WriteInt, and longs, sets and maps through WriteString, so that each write
 * saves once. Sets and maps are turned to and from JSON text by DataTool and Json.
 */
#include "framework/SetupData.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "framework/DataTool.h"
#include "framework/Json.h"

namespace setup_store {

namespace {

engine::PrefStore& Store() { return engine::Prefs::Store(); }

// A failed save is only logged: the write functions return nothing, so their callers cannot tell.
void Flush() {
  if (!Store().Save()) engine::Log::Error("Settings: the preference store could not be saved");
}

// The stored JSON text, or none (after logging) when it is not JSON at all.
std::optional<JsonValue> ReadJson(std::string_view key, const char* what) {
  // An empty text counts as nothing stored and returns without logging.
  std::string text = Store().GetString(key, "");
  if (text.empty()) return std::nullopt;
  std::string error;
  auto value = Json::Parse(text, &error);
  if (!value) {
    engine::Log::Error(std::string(what) + " \"" + std::string(key) + "\": " + error);
    engine::Log::Error(std::string("  at ") + what + ".Load");
  }
  return value;
}

}  // namespace

bool Has(std::string_view key) { return Store().HasKey(key); }
int ReadInt(std::string_view key) { return Store().GetInt(key, 0); }
// Any positive int is true: 2 reads as true, 0 and -1 as false.
bool ReadBool(std::string_view key) { return Store().GetInt(key, 0) > 0; }
std::int64_t ReadLong(std::string_view key) {
  std::int64_t v = 0;
  // A text that ParseLong rejects gives 0, whatever it may have left in v.
  return DataTool::ParseLong(Store().GetString(key, ""), v) ? v : 0;
}
float ReadFloat(std::string_view key) { return Store().GetFloat(key, 0.0f); }
std::string ReadString(std::string_view key) { return Store().GetString(key, ""); }

void ReadSet(std::string_view key, OrderedSet<int>& set) {
  auto value = ReadJson(key, "SetupSet");
  if (value) DataTool::Decode(value->ArrayPtr(), &set);
}

void ReadDict(std::string_view key, OrderedMap<int, int>& dict) {
  auto value = ReadJson(key, "SetupDict");
  if (value) DataTool::Decode(value->ObjectPtr(), &dict);
}

void WriteInt(std::string_view key, int value) {
  Store().SetInt(key, value);
  Flush();
}
void WriteBool(std::string_view key, bool value) { WriteInt(key, value ? 1 : 0); }
void WriteLong(std::string_view key, std::int64_t value) { WriteString(key, std::to_string(value)); }
void WriteFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
  Flush();
}
void WriteString(std::string_view key, std::string_view value) {
  Store().SetString(key, value);
  Flush();
}
void WriteSet(std::string_view key, const OrderedSet<int>& set) {
  WriteString(key, Json::Write(JsonValue(DataTool::Encode(&set))));
}
void WriteDict(std::string_view key, const OrderedMap<int, int>& dict) {
  WriteString(key, Json::Write(JsonValue(DataTool::Encode(&dict))));
}

}  // namespace setup_store
