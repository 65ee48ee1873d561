// Rows of formations and team kinds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A formation: `places` holds the position of each slot in slot order.
struct FormaItem : ItemObject {
  int attack_add = 0;
  int defend_add = 0;
  std::vector<int> places;

  FormaItem() = default;
  explicit FormaItem(const JsonObject* table);
};

// A kind of team (senior, youth); `main` is its owner kind (1 club, 2 country).
struct TeamKind : KindObject {
  int load = 0;
  int main = 0;
  int age_limit = 0;
  float std_coach = 0.0f;
  int wish_teach = 0;
  std::vector<int> temp_age;

  TeamKind() = default;
  explicit TeamKind(const JsonObject* table);
};
