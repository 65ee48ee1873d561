// Cached settings kept under a fixed key in the preference store. Scalar forms read
// the store once, when built, and write and flush it on every set (even of an
// unchanged value); set and map forms load and save only when asked.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/Ordered.h"

// The stored forms shared by the cached and the pass-through settings: ints and bools
// as int entries, floats as float entries, longs and texts as strings, sets and maps
// as the JSON text of their DataTool encoding.
namespace setup_store {
bool Has(std::string_view key);
int ReadInt(std::string_view key);
bool ReadBool(std::string_view key);
std::int64_t ReadLong(std::string_view key);
float ReadFloat(std::string_view key);
std::string ReadString(std::string_view key);
// Adds the stored elements to the collection (it is not emptied here). A text that is
// not JSON logs two error lines and adds nothing; another kind of JSON adds nothing.
void ReadSet(std::string_view key, OrderedSet<int>& set);
void ReadDict(std::string_view key, OrderedMap<int, int>& dict);
// Each write flushes the store.
void WriteInt(std::string_view key, int value);
void WriteBool(std::string_view key, bool value);
void WriteLong(std::string_view key, std::int64_t value);
void WriteFloat(std::string_view key, float value);
void WriteString(std::string_view key, std::string_view value);
void WriteSet(std::string_view key, const OrderedSet<int>& set);
void WriteDict(std::string_view key, const OrderedMap<int, int>& dict);
}  // namespace setup_store

class SetupData {
 public:
  explicit SetupData(std::string key) : key(std::move(key)) {}
  virtual ~SetupData() = default;
  SetupData(const SetupData&) = delete;
  SetupData& operator=(const SetupData&) = delete;

  bool Has() const { return setup_store::Has(key); }
  virtual void Load() = 0;
  virtual void Save() = 0;

  const std::string key;
};

// The scalar forms: built with a default, loaded at once when the store holds the key.
template <typename T, T (*Read)(std::string_view), void (*Write)(std::string_view, T)>
class SetupScalar : public SetupData {
 public:
  SetupScalar(std::string key, T value) : SetupData(std::move(key)), value(std::move(value)) {
    if (Has()) Load();
  }
  const T& Value() const { return value; }
  void Value(T v) {
    value = std::move(v);
    Save();
  }
  void Load() override { value = Read(key); }
  void Save() override { Write(key, value); }

 protected:
  T value;
};

namespace setup_store {
inline void WriteStringValue(std::string_view key, std::string value) { WriteString(key, value); }
}  // namespace setup_store

using SetupInt = SetupScalar<int, setup_store::ReadInt, setup_store::WriteInt>;
using SetupBool = SetupScalar<bool, setup_store::ReadBool, setup_store::WriteBool>;
using SetupLong = SetupScalar<std::int64_t, setup_store::ReadLong, setup_store::WriteLong>;
using SetupFloat = SetupScalar<float, setup_store::ReadFloat, setup_store::WriteFloat>;
using SetupString = SetupScalar<std::string, setup_store::ReadString, setup_store::WriteStringValue>;

// A set of ints; the caller changes Value() in place and calls Save.
class SetupSet : public SetupData {
 public:
  explicit SetupSet(std::string key) : SetupData(std::move(key)) {}
  OrderedSet<int>& Value() { return value; }
  void Load() override {
    value.Clear();
    setup_store::ReadSet(key, value);
  }
  void Save() override { setup_store::WriteSet(key, value); }

 private:
  OrderedSet<int> value;
};

// A map from int to int; the caller changes Value() in place and calls Save.
class SetupDict : public SetupData {
 public:
  explicit SetupDict(std::string key) : SetupData(std::move(key)) {}
  OrderedMap<int, int>& Value() { return value; }
  void Load() override {
    value.Clear();
    setup_store::ReadDict(key, value);
  }
  void Save() override { setup_store::WriteDict(key, value); }

 private:
  OrderedMap<int, int> value;
};
