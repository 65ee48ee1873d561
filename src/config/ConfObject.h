// The plain bases of the configuration rows and the two row helpers. Rows are plain
// data filled once from a decoded JSON object and then only read.
#pragma once

#include <string>
#include <vector>

#include "framework/Json.h"
#include "framework/Ordered.h"

// A row identified by an id: `id`, `name` (a language key) and `desc`.
struct ItemObject {
  int id = 0;
  std::string name;
  std::string desc;

  ItemObject() = default;
  explicit ItemObject(const JsonObject* table);
};

struct KindObject {
  int kind = 0;
  std::string name;

  KindObject() = default;
  explicit KindObject(const JsonObject* table);
};

struct LevelObject {
  int level = 0;
  std::string name;

  LevelObject() = default;
  explicit LevelObject(const JsonObject* table);
};

// Effects written as numbered member triples "effect_key"n, "effect_lmt"n, "effect_num"n
// (n = 1 to 7, up to the first missing key). The members are read strictly: a bad text
// throws std::invalid_argument, because a half-read effect would silently change a rule.
struct EffectObject {
  OrderedMap<int, int> limits;
  OrderedMap<int, float> effects;

  EffectObject() = default;
  explicit EffectObject(const JsonObject* table);
  float GetEffect(int key) const;
};

// Draw weights read from the array member "weight".
struct WeightObject {
  std::vector<int> weights;
  int total_weight = 0;

  WeightObject() = default;
  explicit WeightObject(const JsonObject* table);
};
