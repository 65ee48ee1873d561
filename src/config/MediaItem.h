// Rows of media outlets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A media outlet.
struct MediaItem : ItemObject {
  int load = 0;
  int cntry = 0;
  int impact = 0;

  MediaItem() = default;
  explicit MediaItem(const JsonObject* table);
};

// A media level by impact band.
struct MediaLevel : LevelObject {
  int dw_impact = 0;
  int up_impact = 0;

  MediaLevel() = default;
  explicit MediaLevel(const JsonObject* table);
};
