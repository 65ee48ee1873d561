/*
 * Reads sponsor and broadcaster rows, whose items carry the same four members; the level rows add
 * none and leave everything to their base constructor.
 */
#include "config/SponsItem.h"

#include "config/RowRead.h"

using namespace conf_read;

SponsItem::SponsItem(const JsonObject* t) : ItemObject(t) {
  level = Int(t, "level");
  weight = Int(t, "weight");
  dw_ratio = Float(t, "dw_ratio");
  up_ratio = Float(t, "up_ratio");
}

SponsLevel::SponsLevel(const JsonObject* t) : LevelObject(t) {}

RelayItem::RelayItem(const JsonObject* t) : ItemObject(t) {
  level = Int(t, "level");
  weight = Int(t, "weight");
  dw_ratio = Float(t, "dw_ratio");
  up_ratio = Float(t, "up_ratio");
}

RelayLevel::RelayLevel(const JsonObject* t) : LevelObject(t) {}
