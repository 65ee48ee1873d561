/*
 * Checks how configuration rows are built from JSON objects: which values convert, which fall back
 * to a default and which are dropped from lists and maps. Plain rows are lenient and, under a
 * ReportScope, name what they could not read; EffectObject is strict and throws on a bad key.
 * Tables of cases carry the JSON text next to the expected result, and Obj turns that text into
 * the object handed to the row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/RowRead.h"
#include "framework/Json.h"

namespace {

// Text that does not parse fails the test but still yields an empty object, so callers can use the
// result without a null check.
JsonObjectPtr Obj(const std::string& text) {
  auto obj = Json::ParseObject(text);
  EXPECT_TRUE(obj) << text;
  return obj ? obj : JsonObject::Make();
}

// The check builds the row itself, which lets one table hold cases for many row types.
struct RowCase {
  const char* what;
  const char* json;
  std::function<bool(const JsonObject*)> check;
};

TEST(RowRead, FieldsFollowTheReadingConventions) {
  // An element or value counts only if it converts whole. In [1, "2", "x", 3.5, 4] the text "2"
  // becomes 2, while "x" and 3.5 are left out, giving 1, 2, 4. A single field cannot be left out,
  // so weight 2.5 becomes 0 and is not cut to 2.
  const std::vector<RowCase> cases = {
      {"base fields come first", R"({"id": "7", "name": "N", "desc": "D", "impact": 5})",
       [](const JsonObject* t) { ContItem r(t); return r.id == 7 && r.name == "N" && r.desc == "D" && r.impact == 5; }},
      {"a long keeps its exact value", R"({"join_money": 123456789012345678})",
       [](const JsonObject* t) { return ContItem(t).join_money == 123456789012345678LL; }},
      {"missing list is empty", R"({"id": 3})", [](const JsonObject* t) { return CntryItem(t).leagues.empty(); }},
      {"list keeps parsable elements", R"({"leagues": [1, "2", "x", 3.5, 4]})",
       [](const JsonObject* t) { return CntryItem(t).leagues == std::vector<int>{1, 2, 4}; }},
      {"float read from text", R"({"eff_player": "0.5"})", [](const JsonObject* t) { return CityPolicy(t).eff_player == 0.5f; }},
      {"unparsable float is 0", R"({"eff_player": "abc"})", [](const JsonObject* t) { return CityPolicy(t).eff_player == 0.0f; }},
      {"int holding 2.5 is 0", R"({"weight": 2.5})", [](const JsonObject* t) { return CityPolicy(t).weight == 0; }},
      {"union member", R"({"union": 12, "cont": 1})",
       [](const JsonObject* t) { AreaItem r(t); return r.union_ == 12 && r.cont == 1; }},
      {"repeated formation slot", R"({"places": [1, 2, 2, 3]})",
       [](const JsonObject* t) { return FormaItem(t).places == std::vector<int>{1, 2, 2, 3}; }},
      {"map drops a non-numeric key", R"({"ability_grow": {"1": 5, "a": 6, "2": "b", "3": 7}})",
       [](const JsonObject* t) {
         // Two of the four entries go: "a" because its key is no number, and "2" because its value
         // "b" is none. Only 1 and 3 remain.
         PlayerPlace r(t);
         return r.ability_grow.Keys() == std::vector<int>{1, 3} && r.ability_grow.Get(1) == 5 && r.ability_grow.Get(3) == 7;
       }},
      {"float map", R"({"other_place": {"2": 0.8, "3": "0.5"}})",
       [](const JsonObject* t) { PlayerPlace r(t); return r.other_place.Get(2) == 0.8f && r.other_place.Get(3) == 0.5f; }},
      {"missing stage dates", R"({"id": 1, "step": 1})", [](const JsonObject* t) { return MatchStep(t).dates.empty(); }},
      {"float list", R"({"ratio": [0, "0.8"]})",
       [](const JsonObject* t) { return ClubState(t).ratio == std::vector<float>{0.0f, 0.8f}; }},
      {"unit words stop at the first gap", R"({"ascii": 10000, "unit1": "A", "unit2": "B", "unit4": "D"})",
       [](const JsonObject* t) { AcsiiInfo r(t); return r.ascii == 10000 && r.units.Keys() == std::vector<int>{1, 2}; }},
      {"kind base", R"({"kind": 2, "name": "K", "desc": "{0}", "weight": 3})",
       [](const JsonObject* t) { ClubKind r(t); return r.kind == 2 && r.name == "K" && r.desc == "{0}" && r.weight == 3; }},
      {"level base", R"({"level": 4, "std_inject": "5000000000"})",
       [](const JsonObject* t) { TyconLevel r(t); return r.level == 4 && r.std_inject == 5000000000LL; }},
  };
  for (const auto& c : cases) {
    // Held in a local for the whole check, as the row constructors receive only a raw pointer.
    auto obj = Obj(c.json);
    EXPECT_TRUE(c.check(obj.get())) << c.what;
  }
  // A row built from nothing keeps every default.
  MatchItem none(nullptr);
  EXPECT_EQ(none.id, 0);
  EXPECT_TRUE(none.stgy.empty());
}

// Read under a loader's report, a value that cannot be read is named with its member;
// it is still 0 (or left out of its list).
TEST(RowRead, UnreadableValuesAreReported) {
  // Text "12" is accepted for a whole number, while 3000000000 exceeds the 32-bit maximum of
  // 2147483647 and is refused, not wrapped. In a list the bad elements are counted together: "x"
  // and {} give one line saying 2 of 4.
  const struct {
    const char* json;
    const char* problem;  // nullptr: nothing to report
  } cases[] = {
      {R"({"fan_count": "lots"})", "fan_count \"lots\" is not a 32-bit whole number; read as 0"},
      {R"({"fan_count": 1e20})", "fan_count 1E+20 is not a 32-bit whole number; read as 0"},
      {R"({"fan_count": 2.5})", "fan_count 2.5 is not a 32-bit whole number; read as 0"},
      {R"({"fan_count": null})", "fan_count null is not a 32-bit whole number; read as 0"},
      {R"({"fan_count": [1]})", "fan_count a list is not a 32-bit whole number; read as 0"},
      {R"({"fan_count": "12"})", nullptr},
      {R"({"fan_count": 3000000000})", "fan_count 3000000000 is not a 32-bit whole number; read as 0"},
      {R"({"std_players": "10, 20"})", "std_players \"10, 20\" is not a list; read as empty"},
      {R"({"std_players": [10, "x", 20, {}]})", "std_players: 2 of 4 elements cannot be read; left out"},
      {R"({"std_players": []})", nullptr},
  };
  for (const auto& c : cases) {
    auto obj = Obj(c.json);
    conf_read::RowReport report;
    {
      // Reading reports only while this scope lives, so the row is built inside the block and the
      // problems are examined after it.
      conf_read::ReportScope scope(report);
      ClubItem row(obj.get());
    }
    if (c.problem) {
      // An ASSERT, because the next line indexes the first problem.
      ASSERT_EQ(report.problems.size(), 1u) << c.json;
      EXPECT_EQ(report.problems[0], c.problem);
    } else {
      // The message after << is evaluated only when the check fails, so problems[0] is not touched
      // while the list is empty.
      EXPECT_TRUE(report.problems.empty()) << c.json << ": " << report.problems[0];
    }
  }
  // With no loader around, nothing is collected.
  auto obj = Obj(R"({"fan_count": "lots"})");
  EXPECT_EQ(ClubItem(obj.get()).fan_count, 0);
  // Null again after all the scopes above, so a finished loader leaves no report behind for later
  // rows.
  EXPECT_EQ(conf_read::CurrentReport(), nullptr);
}

// The triples are read by number until a key is missing. Number 1 gives key 3 with limit 10 and
// effect 0.5; number 2 has key 0 and is passed over without ending the reading; number 3 gives key
// 4 from text, with no limit. Number 4 does not exist, so key 8 under number 5 is not reached and
// its effect reads as 0.
TEST(RowRead, EffectObjectReadsNumberedTriplesStrictly) {
  auto obj = Obj(R"({"effect_key1": 3, "effect_lmt1": 10, "effect_num1": 0.5,
                     "effect_key2": 0, "effect_num2": 9,
                     "effect_key3": "4", "effect_num3": "1.5",
                     "effect_key5": 8, "effect_num5": 2})");
  EffectObject e(obj.get());
  EXPECT_EQ(e.limits.Keys(), std::vector<int>{3});
  EXPECT_EQ(e.limits.Get(3), 10);
  EXPECT_EQ(e.effects.Keys(), (std::vector<int>{3, 4}));  // stops at the missing key 4
  EXPECT_FLOAT_EQ(e.GetEffect(4), 1.5f);
  EXPECT_EQ(e.GetEffect(8), 0.0f);
  auto bad = Obj(R"({"effect_key1": "x"})");
  // Unlike a plain row field, which would become 0, an unreadable key stops the construction.
  EXPECT_THROW(EffectObject{bad.get()}, std::invalid_argument);

  auto weights = Obj(R"({"weight": [1, 2, "x", 4]})");
  WeightObject w(weights.get());
  EXPECT_EQ(w.weights, (std::vector<int>{1, 2, 4}));
  // The total covers only the kept weights: 1 + 2 + 4 = 7.
  EXPECT_EQ(w.total_weight, 7);
}

}  // namespace
