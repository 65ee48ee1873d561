// Pass-through settings: no cache; every read goes to the preference store and every
// write goes to it and flushes it, so a change made by other code is seen at once.
#pragma once

#include <cstdint>
#include <string>

#include "framework/SetupData.h"

class CheatData {
 public:
  explicit CheatData(std::string key) : key(std::move(key)) {}
  const std::string key;
};

template <typename T, T (*Read)(std::string_view), void (*Write)(std::string_view, T)>
class CheatScalar : public CheatData {
 public:
  using CheatData::CheatData;
  T Value() const { return Read(key); }
  void Value(T v) const { Write(key, std::move(v)); }
};

using CheatInt = CheatScalar<int, setup_store::ReadInt, setup_store::WriteInt>;
using CheatBool = CheatScalar<bool, setup_store::ReadBool, setup_store::WriteBool>;
using CheatLong = CheatScalar<std::int64_t, setup_store::ReadLong, setup_store::WriteLong>;
using CheatFloat = CheatScalar<float, setup_store::ReadFloat, setup_store::WriteFloat>;
using CheatString = CheatScalar<std::string, setup_store::ReadString, setup_store::WriteStringValue>;

// Each read gives a new set.
class CheatSet : public CheatData {
 public:
  using CheatData::CheatData;
  OrderedSet<int> Value() const {
    OrderedSet<int> set;
    setup_store::ReadSet(key, set);
    return set;
  }
  void Value(const OrderedSet<int>& set) const { setup_store::WriteSet(key, set); }
};

// Each read gives a new map.
class CheatDict : public CheatData {
 public:
  using CheatData::CheatData;
  OrderedMap<int, int> Value() const {
    OrderedMap<int, int> dict;
    setup_store::ReadDict(key, dict);
    return dict;
  }
  void Value(const OrderedMap<int, int>& dict) const { setup_store::WriteDict(key, dict); }
};
