/*
 * Turns rows for players, coaches and referees into structs: a derived row first hands the JSON
 * object to its base, then reads its own members by name, where an absent number becomes 0 and an
 * absent list or map ends up empty.
 */
#include "config/PlayerPlace.h"

#include "config/RowRead.h"

using namespace conf_read;

PlayerProp::PlayerProp(const JsonObject* t) : ItemObject(t) {}

PlayerPlace::PlayerPlace(const JsonObject* t) : ItemObject(t) {
  abbr = Str(t, "abbr");
  weight = Int(t, "weight");
  price_ratio = Float(t, "price_ratio");
  // Fill drops entries it cannot parse, so these maps may hold fewer keys than the table; a lookup
  // must allow for a missing key.
  Fill(t, "attack_calc", attack_calc);
  Fill(t, "defend_calc", defend_calc);
  Fill(t, "ability_calc", ability_calc);
  Fill(t, "ability_grow", ability_grow);
  Fill(t, "foster_rand", foster_rand);
  Fill(t, "other_place", other_place);
}

// Has no base row, so the state number and name are read here.
PlayerState::PlayerState(const JsonObject* t) {
  state = Int(t, "state");
  name = Str(t, "name");
  trf_days = Int(t, "trf_days");
  Fill(t, "trf_price", trf_price);
  trf_weight = Int(t, "trf_weight");
  next_state = Int(t, "next_state");
  next_days = Int(t, "next_days");
}

PlayerInjury::PlayerInjury(const JsonObject* t) : ItemObject(t) {
  weight = Int(t, "weight");
  Fill(t, "days", days);
  Fill(t, "effects", effects);
}

CoachProp::CoachProp(const JsonObject* t) : ItemObject(t) {}

CoachKind::CoachKind(const JsonObject* t) : KindObject(t) {
  price_ratio = Float(t, "price_ratio");
  Fill(t, "ability_calc", ability_calc);
  Fill(t, "ability_grow", ability_grow);
  Fill(t, "foster_rand", foster_rand);
  Fill(t, "formas", formas);
}

// Reads the same members as PlayerState except trf_price, which a coach state lacks.
CoachState::CoachState(const JsonObject* t) {
  state = Int(t, "state");
  name = Str(t, "name");
  trf_days = Int(t, "trf_days");
  trf_weight = Int(t, "trf_weight");
  next_state = Int(t, "next_state");
  next_days = Int(t, "next_days");
}

JudgeProp::JudgeProp(const JsonObject* t) : ItemObject(t) {}

JudgeKind::JudgeKind(const JsonObject* t) : KindObject(t) {
  Fill(t, "ability_calc", ability_calc);
  Fill(t, "ability_grow", ability_grow);
  Fill(t, "foster_rand", foster_rand);
}
