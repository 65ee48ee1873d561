// A template player: the stand-in a team counts at a position of its formation where no
// real starter or substitute stands. Not saved; teams draw their templates again after
// every squad refresh and every load.
#pragma once

#include "world/NumTool.h"

class PlayerTemp {
 public:
  PlayerTemp() = default;
  // Computes the attack and defence power from the position's weights.
  PlayerTemp(int age, int place, float attack, float defend, float physic, float spirit);

  int Age() const { return age_; }
  int Place() const { return place_; }
  int Attack() const { return NumTool::ToInt(attack_); }
  int Defend() const { return NumTool::ToInt(defend_); }
  int Physic() const { return NumTool::ToInt(physic_); }
  int Spirit() const { return NumTool::ToInt(spirit_); }
  float GetProp(int key) const;
  float GetAttack() const { return attack_power_; }
  float GetDefend() const { return defend_power_; }

 private:
  int age_ = 0;
  int place_ = 0;
  float attack_ = 0.0f;
  float defend_ = 0.0f;
  float physic_ = 0.0f;
  float spirit_ = 0.0f;
  float attack_power_ = 0.0f;
  float defend_power_ = 0.0f;
};
