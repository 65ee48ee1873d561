// Rows of club owners, owner levels and business states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A club owner that exists from the start.
struct TyconItem : ItemObject {
  int load = 0;
  int cntry = 0;
  int level = 0;
  int state = 0;

  TyconItem() = default;
  explicit TyconItem(const JsonObject* table);
};

// An owner level: its standard investment and where it may buy clubs.
struct TyconLevel : LevelObject {
  std::int64_t std_inject = 0;
  int can_cont = 0;
  int can_world = 0;
  std::vector<int> club_level;

  TyconLevel() = default;
  explicit TyconLevel(const JsonObject* table);
};

// An owner business state: draw weight and [low, high] investment factor.
struct TyconState : ItemObject {
  int weight = 0;
  std::vector<float> inject_ratio;

  TyconState() = default;
  explicit TyconState(const JsonObject* table);
};
