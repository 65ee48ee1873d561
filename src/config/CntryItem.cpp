/*
 * Turns JSON objects into the country rows. Most types pass the table to a base constructor first
 * and then copy their own members by name; CntryEnvir has no base and reads its own index. Nothing
 * is compared with other tables here; ConfCheck does that on the loaded rows.
 */
#include "config/CntryItem.h"

#include "config/RowRead.h"

using namespace conf_read;

CntryItem::CntryItem(const JsonObject* t) : ItemObject(t) {
  kind = Int(t, "kind");
  area = Int(t, "area");
  cont = Int(t, "cont");
  ascii = Int(t, "ascii");
  score = Int(t, "score");
  figure_name = Int(t, "figure_name");
  prop_random = Int(t, "prop_random");
  club_invest = Int(t, "club_invest");
  tycon_state = Int(t, "tycon_state");
  league_updw = Int(t, "league_updw");
  // A negative area_union or cont_union means no membership, whereas area and cont must name
  // existing rows.
  area_union = Int(t, "area_union");
  cont_union = Int(t, "cont_union");
  world_union = Int(t, "world_union");
  pop_count = Int(t, "pop_count");
  env_index = Int(t, "env_index");
  new_player = Int(t, "new_player");
  new_coach = Int(t, "new_coach");
  new_judge = Int(t, "new_judge");
  reg_player = Int(t, "reg_player");
  reg_coach = Int(t, "reg_coach");
  reg_judge = Int(t, "reg_judge");
  std_player = Int(t, "std_player");
  std_coach = Int(t, "std_coach");
  std_judge = Int(t, "std_judge");
  // Pairs of month-days such as 1215 and 115. ConfCheck lets the winter pair wrap over the new
  // year but not the summer one.
  Fill(t, "winter_rest", winter_rest);
  Fill(t, "summer_rest", summer_rest);
  Fill(t, "leagues", leagues);
}

CntryKind::CntryKind(const JsonObject* t) : KindObject(t) {
  team_name = Str(t, "team_name");
}

CntryLevel::CntryLevel(const JsonObject* t) : LevelObject(t) {
  dw_impact = Int(t, "dw_impact");
  up_impact = Int(t, "up_impact");
  spons_level = Int(t, "spons_level");
  spons_count = Int(t, "spons_count");
  Fill(t, "supot_money", supot_money);
  Fill(t, "supot_power", supot_power);
}

CntryEnvir::CntryEnvir(const JsonObject* t) {
  index = Int(t, "index");
  // A negative value names no further step.
  up_next = Int(t, "up_next");
  cost_power = Int(t, "cost_power");
  city_policy = Int(t, "city_policy");
  club_create = Int(t, "club_create");
  tycon_invest = Int(t, "tycon_invest");
  figure_upd = Int(t, "figure_upd");
  Fill(t, "add_player", add_player);
  Fill(t, "add_coach", add_coach);
  Fill(t, "add_judge", add_judge);
}

CntryPolicy::CntryPolicy(const JsonObject* t) : ItemObject(t) {
  kind = Int(t, "kind");
  cost_money = Int(t, "cost_money");
  cost_power = Int(t, "cost_power");
  Fill(t, "cntry_effect", cntry_effect);
  Fill(t, "match_effect", match_effect);
}

CntryOprt::CntryOprt(const JsonObject* t) : ItemObject(t) {
  icon = Str(t, "icon");
}

CntryRand::CntryRand(const JsonObject* t) : KindObject(t) {
  weight = Int(t, "weight");
}
