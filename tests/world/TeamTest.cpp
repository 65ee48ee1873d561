#include <gtest/gtest.h>

#include "PeopleWorld.h"
#include "world/team/TeamMgr.h"

namespace {

// A country's senior team with formation 2 (positions 1, 3, 3, 5) and no line-up yet.
TeamData& SeniorWithForma2(PeopleWorld& w, int cntry) {
  TeamData& team = *w.Cntry(cntry).TeamMgr().GetData(1);
  team.Forma(2);
  return team;
}

TEST(TeamTest, EmptyLineUpCountsTemplatesOnce) {
  PeopleWorld w;
  TeamMgr& teams = w.Cntry(PeopleWorld::kOther).TeamMgr();
  teams.Refresh(60.0f);
  TeamData& team = *teams.GetData(1);
  const float ratio = static_cast<float>(ConfManager::Instance().GetConstInt("SubPlayerRatio"));
  float attack = 0.0f;
  for (int place : team.FormaRow()->places) attack += team.Temps().Find(place)->GetAttack() * (1.0f + 1.0f / ratio);
  EXPECT_EQ(team.GetAttack(), static_cast<int>(attack));
  // Templates draw their age from the kind's range.
  for (const auto& [place, temp] : team.Temps()) {
    EXPECT_GE(temp.Age(), 22);
    EXPECT_LT(temp.Age(), 32);
  }
  // A template ignores keys outside 1 to 4 in its weights (position 5 lists key 9).
  const PlayerTemp wing(25, 5, 10.0f, 10.0f, 10.0f, 10.0f);
  EXPECT_FLOAT_EQ(wing.GetAttack(), 0.5f * 10 + 0.2f * 10 + 0.1f * 10);
}

TEST(TeamTest, StrengthPerSlotWithStartersAndSubstitutes) {
  PeopleWorld w;
  TeamData& team = SeniorWithForma2(w, PeopleWorld::kOther);
  team.UpdateTemp(50.0f);
  PlayerData& mid = w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 50.0f);
  PlayerData& keeper = w.AddPlayer(2, PeopleWorld::kOther, 0, 1, 50.0f);
  const float ratio = static_cast<float>(ConfManager::Instance().GetConstInt("SubPlayerRatio"));
  auto temp = [&](int place) { return team.Temps().Find(place)->GetAttack(); };
  const float empty = temp(1) * (1 + 1 / ratio) + 2 * temp(3) * (1 + 1 / ratio) + temp(5) * (1 + 1 / ratio);
  ASSERT_EQ(team.GetAttack(), static_cast<int>(empty));

  // Slot 2 (key 203) takes the midfielder; slot 3 (key 303) keeps its template.
  team.SetMain(203, mid.ID());
  const float with_mid = empty - temp(3) + mid.GetAttack(3);
  EXPECT_EQ(team.GetAttack(), static_cast<int>(with_mid));
  // A keeper cannot play slot 4 (position 5): he adds nothing, not the template.
  team.SetMain(405, keeper.ID());
  EXPECT_EQ(team.GetAttack(), static_cast<int>(with_mid - temp(5)));

  // Removing a starter leaves the slot's substitute and brings back the template.
  PlayerData& sub = w.AddPlayer(3, PeopleWorld::kOther, 0, 3, 40.0f);
  team.SetSub(203, sub.ID());
  team.DelPlayer(mid.ID());
  EXPECT_FALSE(team.HasMain(203));
  EXPECT_TRUE(team.HasSub(203));
}

TEST(TeamTest, SubstitutesAddNothingWithoutARatio) {
  PeopleWorld w;
  ConfManager::Instance().ConstInts.Set("SubPlayerRatio", 0);
  TeamData& team = SeniorWithForma2(w, PeopleWorld::kOther);
  team.UpdateTemp(50.0f);
  float mains = 0.0f;
  for (int place : team.FormaRow()->places) mains += team.Temps().Find(place)->GetAttack();
  EXPECT_EQ(team.GetAttack(), static_cast<int>(mains));
  // Without templates (read before a rebuild) the strength is 0, not a crash.
  team.Reset();
  EXPECT_EQ(team.GetDefend(), 0);
}

TEST(TeamTest, SelectionPrefersTheSlotsOwnPosition) {
  PeopleWorld w;
  TeamMgr& teams = w.Cntry(PeopleWorld::kOther).TeamMgr();
  TeamData& team = SeniorWithForma2(w, PeopleWorld::kOther);
  std::vector<PlayerData*> list{
      &w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 50.0f), &w.AddPlayer(2, PeopleWorld::kOther, 0, 3, 70.0f),
      &w.AddPlayer(3, PeopleWorld::kOther, 0, 3, 60.0f), &w.AddPlayer(4, PeopleWorld::kOther, 0, 2, 65.0f),
      &w.AddPlayer(5, PeopleWorld::kOther, 0, 4, 30.0f), &w.AddPlayer(6, PeopleWorld::kOther, 0, 4, 80.0f),
  };
  teams.Refresh(list);
  EXPECT_EQ(team.Mains().Get(203), 2);
  EXPECT_EQ(team.Subs().Get(203), 3);
  EXPECT_EQ(team.Mains().Get(303), 1);
  // Slot 3 then takes its substitute from position 3's other places: the better
  // forward (0.7 × 80) beats the defender (0.8 × 65).
  EXPECT_EQ(team.Subs().Get(303), 6);
  // Slot 4 (position 5) has no own player: the remaining forward starts, nobody is left.
  EXPECT_EQ(team.Mains().Get(405), 5);
  EXPECT_FALSE(team.HasSub(405));
  // No keeper at all: slot 1 stays open.
  EXPECT_FALSE(team.HasMain(101));
  // The defender was left over and is too old for the under-23 team.
  EXPECT_EQ(teams.GetTeam(4), -1);
  EXPECT_EQ(list.size(), 1u);
  for (int id : {1, 2, 3, 5, 6}) EXPECT_EQ(teams.GetTeam(id), 1) << id;
}

TEST(TeamTest, EqualAbilitiesKeepTheListOrderAndEachRefreshStartsAfresh) {
  PeopleWorld w;
  TeamMgr& teams = w.Cntry(PeopleWorld::kOther).TeamMgr();
  TeamData& team = SeniorWithForma2(w, PeopleWorld::kOther);
  std::vector<PlayerData*> first;
  for (int id : {43, 41, 42, 40}) first.push_back(&w.AddPlayer(id, PeopleWorld::kOther, 0, 3, 50.0f));
  teams.Refresh(first);
  EXPECT_EQ(team.Mains().Get(203), 43);
  EXPECT_EQ(team.Subs().Get(203), 41);
  EXPECT_EQ(team.Mains().Get(303), 42);
  EXPECT_EQ(team.Subs().Get(303), 40);
  // The next refresh sees only its own list: no midfielder of the first comes back.
  std::vector<PlayerData*> second{&w.AddPlayer(50, PeopleWorld::kOther, 0, 4, 60.0f)};
  teams.Refresh(second);
  EXPECT_EQ(team.PlayerSet().Count(), 1);
  EXPECT_EQ(teams.GetTeam(50), 1);
  for (int id : {40, 41, 42, 43}) EXPECT_EQ(teams.GetTeam(id), -1) << id;
}

TEST(TeamTest, EarlierTeamsPickFirstAndAgeLimitsHold) {
  PeopleWorld w;
  TeamMgr& teams = w.Cntry(PeopleWorld::kOther).TeamMgr();
  // Fourteen midfielders: the four best are 30, the rest 21; one weak 30-year-old.
  std::vector<PlayerData*> list;
  for (int i = 0; i < 14; ++i) list.push_back(&w.AddPlayer(10 + i, PeopleWorld::kOther, 0, 3, 40.0f + i, i >= 10 ? 30 : 21));
  list.push_back(&w.AddPlayer(30, PeopleWorld::kOther, 0, 3, 35.0f, 30));
  teams.Refresh(list);
  TeamData& senior = *teams.GetData(1);
  TeamData& u23 = *teams.GetData(23);
  // The senior team fills the eight places midfielders can take (no keeper) with the
  // eight best.
  EXPECT_EQ(senior.PlayerSet().Count(), 8);
  EXPECT_EQ(senior.Mains().Get(303), 23);
  EXPECT_FALSE(senior.HasMain(101));
  for (int id = 16; id < 24; ++id) EXPECT_EQ(teams.GetTeam(id), 1) << id;
  // The under-23 team gets the young ones left over, never the old one.
  EXPECT_EQ(u23.PlayerSet().Count(), 6);
  for (int id = 10; id < 16; ++id) EXPECT_EQ(teams.GetTeam(id), 23) << id;
  EXPECT_EQ(teams.GetTeam(30), -1);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->ID(), 30);
}

TEST(TeamTest, LeavingPlayersAndSavedLineUps) {
  PeopleWorld w;
  TeamMgr& teams = w.Cntry(PeopleWorld::kOther).TeamMgr();
  std::vector<PlayerData*> list{&w.AddPlayer(1, PeopleWorld::kOther, 0, 1, 50.0f),
                                &w.AddPlayer(2, PeopleWorld::kOther, 0, 3, 50.0f),
                                &w.AddPlayer(3, PeopleWorld::kOther, 0, 3, 40.0f)};
  teams.Refresh(list);
  teams.DelPlayer(2);
  EXPECT_EQ(teams.GetTeam(2), 1);
  EXPECT_FALSE(teams.GetData(1)->PlayerSet().Has(2));
  teams.DelPlayer(99);

  const std::string text = Json::Write(JsonValue(teams.Pack()));
  TeamMgr back(w.root.get());
  back.Init(Json::ParseObject(text).get());
  EXPECT_EQ(Json::Write(JsonValue(back.Pack())), text);
  EXPECT_EQ(back.GetTeam(1), 1);
  EXPECT_EQ(back.GetTeam(3), 1);
  EXPECT_EQ(back.GetTeam(2), -1);
  EXPECT_EQ(back.GetData(1)->Coach(), 0);
  EXPECT_TRUE(back.GetData(1)->Temps().Empty());
  // Keys and ids are decimal texts; a member that is not one is skipped.
  auto odd = Json::ParseObject(R"({"datas": {"1": {"id": 1, "forma": 1, "mains": {"101": "7", "x": "8", "203": "y"}}}})");
  back.Init(odd.get());
  EXPECT_EQ(back.GetData(1)->Mains().Size(), 1u);
  EXPECT_EQ(back.GetTeam(7), 1);
}

}  // namespace
