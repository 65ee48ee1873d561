// Rows of competitions: items, kinds, entrant groups, levels, stages and international windows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A competition.
struct MatchItem : ItemObject {
  std::string abbr;
  int load = 0;
  int kind = 0;
  int main = 0;
  int team = 0;
  std::string stgy;
  int union_ = 0;  // JSON member "union"
  int honor = 0;
  int impact = 0;
  int is_fight = 0;
  int start_date = 0;
  int over_date = 0;
  int inter_year = 0;
  int last_year = 0;
  int count_lmt = 0;
  int up_count = 0;
  int dw_count = 0;
  float relay_ratio = 0.0f;
  int union_div = 0;
  int join_div = 0;

  MatchItem() = default;
  explicit MatchItem(const JsonObject* table);
};

// A kind of competition (1 league, 2 cup).
struct MatchKind : KindObject {
  MatchKind() = default;
  explicit MatchKind(const JsonObject* table);
};

// A kind of entrant (1 clubs, 2 national teams).
struct MatchMain {
  int main = 0;
  std::string name;

  MatchMain() = default;
  explicit MatchMain(const JsonObject* table);
};

// A competition level by impact band.
struct MatchLevel : LevelObject {
  int dw_impact = 0;
  int up_impact = 0;
  int relay_level = 0;
  int spread_cost = 0;
  std::vector<int> spread_add;

  MatchLevel() = default;
  explicit MatchLevel(const JsonObject* table);
};

// A stage of a competition; `group` is the number of groups of its draw.
struct MatchStep {
  int id = 0;
  int step = 0;
  std::string name;
  int group = 0;
  int show = 0;
  int note = 0;
  int loop = 0;
  int is_away = 0;
  int is_point = 0;
  int up_count = 0;
  int start_date = 0;
  int week_day = 0;
  int inter_day = 0;
  int neg_score = 0;
  int score_ratio = 0;
  int rank_div = 0;
  std::vector<int> dates;

  MatchStep() = default;
  explicit MatchStep(const JsonObject* table);
};

// An international window: club matches are not scheduled from `igday_beg` to `igday_end`.
struct MatchDate {
  int igday_beg = 0;
  int igday_end = 0;

  MatchDate() = default;
  explicit MatchDate(const JsonObject* table);
};
