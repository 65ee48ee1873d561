// Rows of sponsors and broadcasters with their levels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A sponsor, drawn by `weight` within its level.
struct SponsItem : ItemObject {
  int level = 0;
  int weight = 0;
  float dw_ratio = 0.0f;
  float up_ratio = 0.0f;

  SponsItem() = default;
  explicit SponsItem(const JsonObject* table);
};

// A sponsor level.
struct SponsLevel : LevelObject {
  SponsLevel() = default;
  explicit SponsLevel(const JsonObject* table);
};

// A broadcaster, drawn by `weight` within its level.
struct RelayItem : ItemObject {
  int level = 0;
  int weight = 0;
  float dw_ratio = 0.0f;
  float up_ratio = 0.0f;

  RelayItem() = default;
  explicit RelayItem(const JsonObject* table);
};

// A broadcaster level.
struct RelayLevel : LevelObject {
  RelayLevel() = default;
  explicit RelayLevel(const JsonObject* table);
};
