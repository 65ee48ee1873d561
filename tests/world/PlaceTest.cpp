/*
 * Builds small worlds and checks how policies change a city, how a random city is drawn, how
 * building works on a ground run out their days, and how grounds are linked to countries and
 * clubs. Each test makes its own OrgWorld, but the configuration tables belong to the ConfManager
 * singleton, so the tests that need particular policy or ground rows change that shared object
 * once their world stands.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OrgWorld.h"

namespace {

CityPolicy Policy(int id, int env, float eff) {
  CityPolicy row;
  row.id = id;
  row.name = "P" + std::to_string(id);
  row.do_desc = "Do";
  row.no_desc = "No";
  row.add_env = env;
  row.eff_player = eff;
  row.eff_coach = eff;
  row.eff_judge = eff;
  return row;
}

}  // namespace

TEST(PlaceTest, PoliciesMoveTheEnvironmentAndNewsOnlyAtHome) {
  OrgWorld w;
  auto& conf = ConfManager::Instance();
  conf.CityPolicys.Clear();
  conf.CityPolicys.Set(1, Policy(1, 4, 0.25f));
  CityData& home = *w.root->CityMgr().GetData(1);
  CityData& abroad = *w.root->CityMgr().GetData(1020);
  home.Policys().Clear();
  // Clearing the set does not stand alone: the sums are made again here, so the test starts from
  // environment 10 and effect 0 whatever the city held before.
  home.CalcPolicy();
  EXPECT_EQ(home.EnvIndex(), 10);
  EXPECT_EQ(home.EffPlayer(), 0.0f);
  const std::size_t notes = w.root->Notes().size();
  home.AddPolicy(*conf.CityPolicys.Find(1));
  // A policy already held counts once: the environment goes from 10 to 14, not 18, and a single
  // note is written. Removing twice below is held to the same rule.
  home.AddPolicy(*conf.CityPolicys.Find(1));
  EXPECT_EQ(home.EnvIndex(), 14);
  EXPECT_EQ(w.root->Notes().size(), notes + 1);
  EXPECT_EQ(w.root->Notes().back().Desc(), "GameNote4001");
  home.DelPolicy(*conf.CityPolicys.Find(1));
  home.DelPolicy(*conf.CityPolicys.Find(1));
  EXPECT_EQ(home.EnvIndex(), 10);
  EXPECT_EQ(w.root->Notes().back().Desc(), "GameNote4002");
  EXPECT_EQ(w.root->Notes().size(), notes + 2);
  abroad.Policys().Clear();
  abroad.AddPolicy(*conf.CityPolicys.Find(1));
  EXPECT_EQ(w.root->Notes().size(), notes + 2);
  // After a load the effects are summed afresh.
  CityData back(w.root.get());
  // The packed tree is a temporary that lives to the end of this statement, long enough for Init
  // to read it.
  back.Init(abroad.Pack().get());
  EXPECT_EQ(back.EffPlayer(), 0.25f);
  EXPECT_EQ(back.EnvIndex(), 14);
}

TEST(PlaceTest, RandomCityDrawsOnlyWhatCanBeDrawn) {
  OrgWorld w;
  auto& conf = ConfManager::Instance();
  conf.CityPolicys.Clear();
  conf.CityPolicys.Set(1, Policy(1, -10, 0.0f));
  CntryData& c = w.Cntry(101);
  std::vector<CityData*> citys = c.Citys();
  ASSERT_EQ(citys.size(), 3u);
  for (CityData* city : citys) {
    city->Policys().Clear();
    city->CalcPolicy();
  }
  // 10 - 10 leaves the city at environment 0.
  citys[0]->AddPolicy(*conf.CityPolicys.Find(1));  // environment 0: never drawn
  for (int i = 0; i < 20; ++i) {
    const int id = CityTool::RandomCity(c);
    EXPECT_TRUE(id == citys[1]->ID() || id == citys[2]->ID());
    EXPECT_EQ(CityTool::RandomCity(c, 0), citys[0]);  // the only one holding a policy
    EXPECT_NE(CityTool::RandomCity(c, 1), citys[0]);
  }
  for (CityData* city : citys) city->AddPolicy(*conf.CityPolicys.Find(1));
  EXPECT_EQ(CityTool::RandomCity(c), -1);
  // With 1 a city without a policy is wanted, and by now all three hold one. The overload with a
  // number answers with a pointer, so none is nullptr, where the plain one gives -1.
  EXPECT_EQ(CityTool::RandomCity(c, 1), nullptr);
  c.CitySet().Clear();
  EXPECT_EQ(CityTool::RandomCity(c), -1);
}

TEST(PlaceTest, WorksCompleteOnTheirLastDayOnly) {
  OrgWorld w;
  const int std = FieldTool::FieldStateStd;
  struct Case {
    int state, stday;
    int capacity_gain, ceiling, soilhot, state_after, stday_after;
  };
  // A state packs the kind of work times std plus an amount: 4 * std + 250 adds 250 seats, 1000 to
  // 1250. Only a day count of 1 completes the work; 2 drops to 1, while 0 and -1 stay as they are.
  for (const Case& c : std::vector<Case>{{4 * std + 250, 1, 250, 0, 0, 0, -1},
                                         {2 * std, 1, 0, 1, 0, 0, -1},
                                         {3 * std, 1, 0, 0, 1, 0, -1},
                                         {1 * std, 1, 0, 0, 0, 0, -1},
                                         {4 * std + 250, 2, 0, 0, 0, 4 * std + 250, 1},
                                         {4 * std + 250, 0, 0, 0, 0, 4 * std + 250, 0},
                                         {4 * std + 250, -1, 0, 0, 0, 4 * std + 250, -1}}) {
    auto table = Json::ParseObject("{\"id\": 5, \"capacity\": 1000, \"state\": " + std::to_string(c.state) +
                                   ", \"stday\": " + std::to_string(c.stday) + "}");
    FieldData f(w.root.get());
    f.Init(table.get());
    f.NextDay();
    EXPECT_EQ(f.Capacity(), 1000 + c.capacity_gain) << c.state << "/" << c.stday;
    EXPECT_EQ(f.Ceiling(), c.ceiling);
    EXPECT_EQ(f.Soilhot(), c.soilhot);
    EXPECT_EQ(f.State(), c.state_after);
    EXPECT_EQ(f.Stday(), c.stday_after);
  }
}

TEST(PlaceTest, GroundsLinkToTheirOwners) {
  OrgWorld w;
  // The national ground of the player's country and its clubs' grounds exist; a
  // country without a ground keeps -1 until one detaches.
  EXPECT_EQ(w.Cntry(101).Field(), 101);
  EXPECT_EQ(w.Club(10101).Field(), 10101);
  ASSERT_NE(w.Cntry(101).FieldData(), nullptr);
  EXPECT_TRUE(w.root->FieldMgr().GetData(101)->OfMaster());
  // Removing the ground detaches it from its country, which then reads 0 and not the -1 of a
  // country that never had one.
  w.root->FieldMgr().Del(101);
  EXPECT_EQ(w.Cntry(101).Field(), 0);
  EXPECT_EQ(w.Cntry(101).FieldData(), nullptr);
  ConfManager::Instance().FieldItems.Erase(102);
  OrgWorld::Build(*w.root, OrgWorld::kToday);
  EXPECT_EQ(w.Cntry(102).Field(), -1);
}
