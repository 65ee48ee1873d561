/*
 * Fills award and placing rows from JSON objects through the conf_read helpers; the item and kind
 * types let their ItemObject and KindObject bases read the table first.
 */
#include "config/AwardItem.h"

#include "config/RowRead.h"

using namespace conf_read;

AwardItem::AwardItem(const JsonObject* t) : ItemObject(t) {
  load = Int(t, "load");
  date = Int(t, "date");
  kind = Int(t, "kind");
  // The trailing underscore avoids the C++ keyword.
  union_ = Int(t, "union");
  count = Int(t, "count");
}

AwardKind::AwardKind(const JsonObject* t) : KindObject(t) {}

AwardRank::AwardRank(const JsonObject* t) {
  id = Int(t, "id");
  rank = Int(t, "rank");
  add_impact = Float(t, "add_impact");
}

PrizeRank::PrizeRank(const JsonObject* t) {
  id = Int(t, "id");
  rank = Int(t, "rank");
  add_impact = Float(t, "add_impact");
  add_score = Float(t, "add_score");
  figure_score = Float(t, "figure_score");
  figure_impact = Float(t, "figure_impact");
}
