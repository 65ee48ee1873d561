/*
 * Reads owner rows, their levels and business states from JSON.
 */
#include "config/TyconItem.h"

#include "config/RowRead.h"

using namespace conf_read;

TyconItem::TyconItem(const JsonObject* t) : ItemObject(t) {
  load = Int(t, "load");
  cntry = Int(t, "cntry");
  level = Int(t, "level");
  state = Int(t, "state");
}

TyconLevel::TyconLevel(const JsonObject* t) : LevelObject(t) {
  // Read as 64 bits: an amount above 2147483647 does not fit Int.
  std_inject = Long(t, "std_inject");
  can_cont = Int(t, "can_cont");
  can_world = Int(t, "can_world");
  Fill(t, "club_level", club_level);
}

TyconState::TyconState(const JsonObject* t) : ItemObject(t) {
  weight = Int(t, "weight");
  // Unreadable elements are left out, so the list can be shorter than its [low, high] pair.
  Fill(t, "inject_ratio", inject_ratio);
}
