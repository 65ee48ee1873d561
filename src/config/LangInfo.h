// Rows of the text tables: language texts, number-unit words and screen texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// The texts of one language key in simplified and traditional Chinese.
struct LangInfo {
  std::string key;
  std::string schinese;
  std::string tchinese;

  LangInfo() = default;
  explicit LangInfo(const JsonObject* table);
};

// A screen text.
struct FormInfo {
  std::string key;
  std::string title;
  std::string content;
  std::string first;
  std::string second;
  std::string third;
  std::string fourth;
  std::string fifth;
  std::string sound;
  int close = 0;

  FormInfo() = default;
  explicit FormInfo(const JsonObject* table);
};

// A number base and its unit words: `units`[n] is the language key of the word for
// base^n, read from the members "unit1" to "unit4" up to the first missing one.
struct AcsiiInfo {
  int ascii = 0;
  OrderedMap<int, std::string> units;

  AcsiiInfo() = default;
  explicit AcsiiInfo(const JsonObject* table);
};
