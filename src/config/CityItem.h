// Rows of cities and city policies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A city.
struct CityItem : ItemObject {
  int load = 0;
  int cntry = 0;
  int level = 0;
  std::vector<int> policys;

  CityItem() = default;
  explicit CityItem(const JsonObject* table);
};

// A level of cities.
struct CityLevel : LevelObject {
  CityLevel() = default;
  explicit CityLevel(const JsonObject* table);
};

// A city policy.
struct CityPolicy : ItemObject {
  std::string do_desc;
  std::string no_desc;
  int weight = 0;
  int add_env = 0;
  float eff_player = 0.0f;
  float eff_coach = 0.0f;
  float eff_judge = 0.0f;

  CityPolicy() = default;
  explicit CityPolicy(const JsonObject* table);
};
