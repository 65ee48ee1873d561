// Rows of countries: the countries themselves, their kinds, levels, environment steps, policies, operations and random actions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A country; every row is a country of every new game.
struct CntryItem : ItemObject {
  int kind = 0;
  int area = 0;
  int cont = 0;
  int ascii = 0;
  int score = 0;
  int figure_name = 0;
  int prop_random = 0;
  int club_invest = 0;
  int tycon_state = 0;
  int league_updw = 0;
  int area_union = 0;
  int cont_union = 0;
  int world_union = 0;
  int pop_count = 0;
  int env_index = 0;
  int new_player = 0;
  int new_coach = 0;
  int new_judge = 0;
  int reg_player = 0;
  int reg_coach = 0;
  int reg_judge = 0;
  int std_player = 0;
  int std_coach = 0;
  int std_judge = 0;
  std::vector<int> winter_rest;
  std::vector<int> summer_rest;
  std::vector<int> leagues;

  CntryItem() = default;
  explicit CntryItem(const JsonObject* table);
};

// A kind of country; `team_name` is the national team's name.
struct CntryKind : KindObject {
  std::string team_name;

  CntryKind() = default;
  explicit CntryKind(const JsonObject* table);
};

// A country level by impact band.
struct CntryLevel : LevelObject {
  int dw_impact = 0;
  int up_impact = 0;
  int spons_level = 0;
  int spons_count = 0;
  std::vector<int> supot_money;
  std::vector<int> supot_power;

  CntryLevel() = default;
  explicit CntryLevel(const JsonObject* table);
};

// A step of a country's football environment.
struct CntryEnvir {
  int index = 0;
  int up_next = 0;
  int cost_power = 0;
  int city_policy = 0;
  int club_create = 0;
  int tycon_invest = 0;
  int figure_upd = 0;
  std::vector<int> add_player;
  std::vector<int> add_coach;
  std::vector<int> add_judge;

  CntryEnvir() = default;
  explicit CntryEnvir(const JsonObject* table);
};

// A national policy.
struct CntryPolicy : ItemObject {
  int kind = 0;
  int cost_money = 0;
  int cost_power = 0;
  OrderedMap<int, float> cntry_effect;
  OrderedMap<int, float> match_effect;

  CntryPolicy() = default;
  explicit CntryPolicy(const JsonObject* table);
};

// A development operation of the association screen (1 environment, 2-4 standards).
struct CntryOprt : ItemObject {
  std::string icon;

  CntryOprt() = default;
  explicit CntryOprt(const JsonObject* table);
};

// A random action of a computer-run country, drawn by `weight`.
struct CntryRand : KindObject {
  int weight = 0;

  CntryRand() = default;
  explicit CntryRand(const JsonObject* table);
};
