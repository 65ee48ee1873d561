/*
 * Turns a template's four attributes into attack and defence powers once, at construction, by its
 * position's weights.
 */
#include "world/people/PlayerTemp.h"

#include "config/ConfManager.h"

PlayerTemp::PlayerTemp(int age, int place, float attack, float defend, float physic, float spirit)
    : age_(age), place_(place), attack_(attack), defend_(defend), physic_(physic), spirit_(spirit) {
  // Without a row for the place, both powers stay 0.
  if (const PlayerPlace* row = ConfManager::Instance().PlayerPlaces.Find(place)) {
    for (const auto& [key, weight] : row->attack_calc) attack_power_ += weight * GetProp(key);
    for (const auto& [key, weight] : row->defend_calc) defend_power_ += weight * GetProp(key);
  }
}

float PlayerTemp::GetProp(int key) const {
  switch (key) {
    case 1: return attack_;
    case 2: return defend_;
    case 3: return physic_;
    case 4: return spirit_;
    // An unknown key adds 0 to the weighted sum.
    default: return 0.0f;
  }
}
