/*
 * Fills club rows from JSON objects: each constructor passes the table to its base, then reads its
 * own members, single values through Int or Str and lists through Fill.
 */
#include "config/ClubItem.h"

#include "config/RowRead.h"

using namespace conf_read;

ClubItem::ClubItem(const JsonObject* t) : ItemObject(t) {
  load = Int(t, "load");
  kind = Int(t, "kind");
  city = Int(t, "city");
  // The member can't be called union, a C++ keyword.
  union_ = Int(t, "union");
  match = Int(t, "match");
  fan_count = Int(t, "fan_count");
  std_player = Int(t, "std_player");
  Fill(t, "std_players", std_players);
}

ClubKind::ClubKind(const JsonObject* t) : KindObject(t) {
  desc = Str(t, "desc");
  weight = Int(t, "weight");
}

ClubLevel::ClubLevel(const JsonObject* t) : LevelObject(t) {
  dw_impact = Int(t, "dw_impact");
  up_impact = Int(t, "up_impact");
  Fill(t, "tycon_level", tycon_level);
  spons_level = Int(t, "spons_level");
  spons_count = Int(t, "spons_count");
}

ClubState::ClubState(const JsonObject* t) : ItemObject(t) {
  Fill(t, "ratio", ratio);
}
