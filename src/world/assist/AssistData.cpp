/*
 * Loads, saves and clears the five mute masks, each under its own key, which Init and Pack must
 * spell alike.
 */
#include "world/assist/AssistData.h"

#include "framework/DataTool.h"

void AssistData::Init(const JsonObject* table) {
  mask_clubs_.Parse(table, "mask_clubs");
  mask_matchs_.Parse(table, "mask_matchs");
  mask_players_.Parse(table, "mask_players");
  mask_coachs_.Parse(table, "mask_coachs");
  mask_judges_.Parse(table, "mask_judges");
}

JsonObjectPtr AssistData::Pack() const {
  auto table = JsonObject::Make();
  table->Set("mask_clubs", JsonValue(mask_clubs_.Encode()));
  table->Set("mask_matchs", JsonValue(mask_matchs_.Encode()));
  table->Set("mask_players", JsonValue(mask_players_.Encode()));
  table->Set("mask_coachs", JsonValue(mask_coachs_.Encode()));
  table->Set("mask_judges", JsonValue(mask_judges_.Encode()));
  return table;
}

// Unmutes everything, since an empty mask lets all news through; a new game starts this way
// through the Init without arguments.
void AssistData::Reset() {
  mask_clubs_.Clear();
  mask_matchs_.Clear();
  mask_players_.Clear();
  mask_coachs_.Clear();
  mask_judges_.Clear();
}
