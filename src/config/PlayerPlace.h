// Rows of players, coaches and referees: properties, positions, states, injuries and kinds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A player property (1 attack, 2 defence, 3 physique, 4 spirit).
struct PlayerProp : ItemObject {
  PlayerProp() = default;
  explicit PlayerProp(const JsonObject* table);
};

// A playing position with its property weights.
struct PlayerPlace : ItemObject {
  std::string abbr;
  int weight = 0;
  float price_ratio = 0.0f;
  OrderedMap<int, float> attack_calc;
  OrderedMap<int, float> defend_calc;
  OrderedMap<int, float> ability_calc;
  OrderedMap<int, int> ability_grow;
  OrderedMap<int, int> foster_rand;
  OrderedMap<int, float> other_place;

  PlayerPlace() = default;
  explicit PlayerPlace(const JsonObject* table);
};

// A player state (0 retired, 1 free, 2 for sale, 3 under contract).
struct PlayerState {
  int state = 0;
  std::string name;
  int trf_days = 0;
  std::vector<float> trf_price;
  int trf_weight = 0;
  int next_state = 0;
  int next_days = 0;

  PlayerState() = default;
  explicit PlayerState(const JsonObject* table);
};

// An injury.
struct PlayerInjury : ItemObject {
  int weight = 0;
  std::vector<int> days;
  OrderedMap<int, float> effects;

  PlayerInjury() = default;
  explicit PlayerInjury(const JsonObject* table);
};

// A coach property (1 attack, 2 defence, 3 fostering, 4 management).
struct CoachProp : ItemObject {
  CoachProp() = default;
  explicit CoachProp(const JsonObject* table);
};

// A kind of coach with its property weights and formations.
struct CoachKind : KindObject {
  float price_ratio = 0.0f;
  OrderedMap<int, float> ability_calc;
  OrderedMap<int, int> ability_grow;
  OrderedMap<int, int> foster_rand;
  std::vector<int> formas;

  CoachKind() = default;
  explicit CoachKind(const JsonObject* table);
};

// A coach state (0 retired, 1 free, 2 under contract).
struct CoachState {
  int state = 0;
  std::string name;
  int trf_days = 0;
  int trf_weight = 0;
  int next_state = 0;
  int next_days = 0;

  CoachState() = default;
  explicit CoachState(const JsonObject* table);
};

// A referee property (1 rules, 2 decisions, 3 game control, 4 morality).
struct JudgeProp : ItemObject {
  JudgeProp() = default;
  explicit JudgeProp(const JsonObject* table);
};

// A kind of referee with its property weights.
struct JudgeKind : KindObject {
  OrderedMap<int, float> ability_calc;
  OrderedMap<int, int> ability_grow;
  OrderedMap<int, int> foster_rand;

  JudgeKind() = default;
  explicit JudgeKind(const JsonObject* table);
};
