// Rows of yearly awards and of the gains of each placing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A yearly award given by an association.
struct AwardItem : ItemObject {
  int load = 0;
  int date = 0;
  int kind = 0;
  int union_ = 0;  // JSON member "union"
  int count = 0;

  AwardItem() = default;
  explicit AwardItem(const JsonObject* table);
};

// A kind of award winner.
struct AwardKind : KindObject {
  AwardKind() = default;
  explicit AwardKind(const JsonObject* table);
};

// The impact gained by one place of an award.
struct AwardRank {
  int id = 0;
  int rank = 0;
  float add_impact = 0.0f;

  AwardRank() = default;
  explicit AwardRank(const JsonObject* table);
};

// The gains of one place of a competition.
struct PrizeRank {
  int id = 0;
  int rank = 0;
  float add_impact = 0.0f;
  float add_score = 0.0f;
  float figure_score = 0.0f;
  float figure_impact = 0.0f;

  PrizeRank() = default;
  explicit PrizeRank(const JsonObject* table);
};
