/*
 * Fills the competition rows, each from one JSON object, with dates and flags kept as plain
 * integers. Rows with a base get their identifying members there first; MatchMain, MatchStep and
 * MatchDate have none and read every member in their own body.
 */
#include "config/MatchItem.h"

#include "config/RowRead.h"

using namespace conf_read;

MatchItem::MatchItem(const JsonObject* t) : ItemObject(t) {
  abbr = Str(t, "abbr");
  load = Int(t, "load");
  kind = Int(t, "kind");
  main = Int(t, "main");
  team = Int(t, "team");
  // Read as text, unlike the numeric codes around it.
  stgy = Str(t, "stgy");
  union_ = Int(t, "union");
  honor = Int(t, "honor");
  impact = Int(t, "impact");
  is_fight = Int(t, "is_fight");
  start_date = Int(t, "start_date");
  over_date = Int(t, "over_date");
  inter_year = Int(t, "inter_year");
  last_year = Int(t, "last_year");
  count_lmt = Int(t, "count_lmt");
  up_count = Int(t, "up_count");
  dw_count = Int(t, "dw_count");
  // The one fractional member of this row, hence Float.
  relay_ratio = Float(t, "relay_ratio");
  union_div = Int(t, "union_div");
  join_div = Int(t, "join_div");
}

// Adds no members to the base; the separate type keeps these rows from being mixed up with other
// KindObject rows.
MatchKind::MatchKind(const JsonObject* t) : KindObject(t) {}

MatchMain::MatchMain(const JsonObject* t) {
  main = Int(t, "main");
  name = Str(t, "name");
}

MatchLevel::MatchLevel(const JsonObject* t) : LevelObject(t) {
  dw_impact = Int(t, "dw_impact");
  up_impact = Int(t, "up_impact");
  relay_level = Int(t, "relay_level");
  spread_cost = Int(t, "spread_cost");
  Fill(t, "spread_add", spread_add);
}

MatchStep::MatchStep(const JsonObject* t) {
  // Read here and not through ItemObject, since a stage row carries no `desc`; `step` is stored
  // beside `id` as a separate number.
  id = Int(t, "id");
  step = Int(t, "step");
  name = Str(t, "name");
  group = Int(t, "group");
  show = Int(t, "show");
  note = Int(t, "note");
  loop = Int(t, "loop");
  is_away = Int(t, "is_away");
  is_point = Int(t, "is_point");
  up_count = Int(t, "up_count");
  start_date = Int(t, "start_date");
  week_day = Int(t, "week_day");
  inter_day = Int(t, "inter_day");
  neg_score = Int(t, "neg_score");
  score_ratio = Int(t, "score_ratio");
  rank_div = Int(t, "rank_div");
  Fill(t, "dates", dates);
}

MatchDate::MatchDate(const JsonObject* t) {
  igday_beg = Int(t, "igday_beg");
  igday_end = Int(t, "igday_end");
}
