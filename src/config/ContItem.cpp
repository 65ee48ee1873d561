/*
 * Fills continent, region and association rows from one JSON object each. The base constructor
 * runs first and takes the shared members, then the body reads the rest by exact member name, so a
 * quoted name must match the data.
 */
#include "config/ContItem.h"

#include "config/RowRead.h"

using namespace conf_read;

ContItem::ContItem(const JsonObject* t) : ItemObject(t) {
  impact = Int(t, "impact");
  new_coach = Int(t, "new_coach");
  new_judge = Int(t, "new_judge");
  join_power = Int(t, "join_power");
  // The field has 64 bits, hence Long instead of Int.
  join_money = Long(t, "join_money");
  world_pre = Int(t, "world_pre");
  world_pre_join = Int(t, "world_pre_join");
  cntry_cup = Int(t, "cntry_cup");
  cntry_cup_pre = Int(t, "cntry_cup_pre");
  u20_cup = Int(t, "u20_cup");
  u20_cup_pre = Int(t, "u20_cup_pre");
  u17_cup = Int(t, "u17_cup");
  u17_cup_pre = Int(t, "u17_cup_pre");
  club_cup = Int(t, "club_cup");
  Fill(t, "clup_cup_join", clup_cup_join);
}

AreaItem::AreaItem(const JsonObject* t) : ItemObject(t) {
  cont = Int(t, "cont");
  // The underscore is needed because union is a C++ keyword.
  union_ = Int(t, "union");
}

UnionItem::UnionItem(const JsonObject* t) : ItemObject(t) {
  full = Str(t, "full");
  abbr = Str(t, "abbr");
  level = Int(t, "level");
}

UnionLevel::UnionLevel(const JsonObject* t) : LevelObject(t) {}
