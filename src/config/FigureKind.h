// Rows of people in general: name parts, person kinds and person levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// One part of a person's name (`index` 1 first, 2 second) in a name group (`kind`).
struct FigureName {
  int kind = 0;
  int index = 0;
  int sex = 0;
  std::string name;

  FigureName() = default;
  explicit FigureName(const JsonObject* table);
};

// A kind of person (1 player, 2 coach, 3 referee).
struct FigureKind : KindObject {
  float cnt_ratio = 0.0f;
  float std_ratio1 = 0.0f;
  float std_ratio2 = 0.0f;
  float std_ratio3 = 0.0f;
  int start_age = 0;
  int over_age = 0;
  int peak_age = 0;
  std::vector<int> init_age;

  FigureKind() = default;
  explicit FigureKind(const JsonObject* table);
};

// A person level by impact band.
struct FigureLevel : LevelObject {
  int dw_impact = 0;
  int up_impact = 0;

  FigureLevel() = default;
  explicit FigureLevel(const JsonObject* table);
};
