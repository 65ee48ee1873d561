/*
 * Builds formation and team kind rows: the base constructor takes the identifying members, then
 * the body reads the numbers and hands the list member to Fill.
 */
#include "config/FormaItem.h"

#include "config/RowRead.h"

using namespace conf_read;

FormaItem::FormaItem(const JsonObject* t) : ItemObject(t) {
  attack_add = Int(t, "attack_add");
  defend_add = Int(t, "defend_add");
  Fill(t, "places", places);
}

TeamKind::TeamKind(const JsonObject* t) : KindObject(t) {
  load = Int(t, "load");
  main = Int(t, "main");
  age_limit = Int(t, "age_limit");
  std_coach = Float(t, "std_coach");
  wish_teach = Int(t, "wish_teach");
  Fill(t, "temp_age", temp_age);
}
