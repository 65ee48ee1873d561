// Rows of continents, regions and associations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A continent; its id is also its association id.
struct ContItem : ItemObject {
  int impact = 0;
  int new_coach = 0;
  int new_judge = 0;
  int join_power = 0;
  std::int64_t join_money = 0;
  int world_pre = 0;
  int world_pre_join = 0;
  int cntry_cup = 0;
  int cntry_cup_pre = 0;
  int u20_cup = 0;
  int u20_cup_pre = 0;
  int u17_cup = 0;
  int u17_cup_pre = 0;
  int club_cup = 0;
  std::vector<int> clup_cup_join;

  ContItem() = default;
  explicit ContItem(const JsonObject* table);
};

// A region within a continent.
struct AreaItem : ItemObject {
  int cont = 0;
  int union_ = 0;  // JSON member "union"

  AreaItem() = default;
  explicit AreaItem(const JsonObject* table);
};

// An association: of a country (level 1), a region, a continent or the world.
struct UnionItem : ItemObject {
  std::string full;
  std::string abbr;
  int level = 0;

  UnionItem() = default;
  explicit UnionItem(const JsonObject* table);
};

// A level of associations.
struct UnionLevel : LevelObject {
  UnionLevel() = default;
  explicit UnionLevel(const JsonObject* table);
};
