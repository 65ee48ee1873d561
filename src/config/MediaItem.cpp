/*
 * Fills media rows from a table's JSON object; the base constructor gets it first, and missing
 * numbers become 0.
 */
#include "config/MediaItem.h"

#include "config/RowRead.h"

using namespace conf_read;

MediaItem::MediaItem(const JsonObject* t) : ItemObject(t) {
  load = Int(t, "load");
  cntry = Int(t, "cntry");
  impact = Int(t, "impact");
}

MediaLevel::MediaLevel(const JsonObject* t) : LevelObject(t) {
  dw_impact = Int(t, "dw_impact");
  up_impact = Int(t, "up_impact");
}
