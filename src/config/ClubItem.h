// Rows of clubs: the starting clubs, club kinds, levels and finance states.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A club that exists from the start.
struct ClubItem : ItemObject {
  int load = 0;
  int kind = 0;
  int city = 0;
  int union_ = 0;  // JSON member "union"
  int match = 0;
  int fan_count = 0;
  int std_player = 0;
  std::vector<int> std_players;

  ClubItem() = default;
  explicit ClubItem(const JsonObject* table);
};

// A kind of club ownership (1 owner-backed, 2 member-owned).
struct ClubKind : KindObject {
  std::string desc;
  int weight = 0;

  ClubKind() = default;
  explicit ClubKind(const JsonObject* table);
};

// A club level by impact band.
struct ClubLevel : LevelObject {
  int dw_impact = 0;
  int up_impact = 0;
  std::vector<int> tycon_level;
  int spons_level = 0;
  int spons_count = 0;

  ClubLevel() = default;
  explicit ClubLevel(const JsonObject* table);
};

// A club finance state: `ratio` is the [low, high] band of income over expenditure.
struct ClubState : ItemObject {
  std::vector<float> ratio;

  ClubState() = default;
  explicit ClubState(const JsonObject* table);
};
