/*
 * Fills city, level and policy rows from JSON objects; each constructor hands the table to its
 * base before reading its own members, and Fill loads the policy id list.
 */
#include "config/CityItem.h"

#include "config/RowRead.h"

using namespace conf_read;

CityItem::CityItem(const JsonObject* t) : ItemObject(t) {
  load = Int(t, "load");
  cntry = Int(t, "cntry");
  level = Int(t, "level");
  Fill(t, "policys", policys);
}

CityLevel::CityLevel(const JsonObject* t) : LevelObject(t) {}

CityPolicy::CityPolicy(const JsonObject* t) : ItemObject(t) {
  do_desc = Str(t, "do_desc");
  no_desc = Str(t, "no_desc");
  weight = Int(t, "weight");
  add_env = Int(t, "add_env");
  eff_player = Float(t, "eff_player");
  eff_coach = Float(t, "eff_coach");
  eff_judge = Float(t, "eff_judge");
}
