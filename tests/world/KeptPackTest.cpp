// The packs of countries, clubs and teams keep runs of their text between saves: after
// every change of a table the text written straight is the tree's, the kept runs
// written again where the values they came from changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PeopleWorld.h"
#include "framework/Json.h"
#include "framework/JsonOut.h"
#include "world/team/TeamMgr.h"

namespace {

template <typename T>
std::string Straight(const T& pack) {
  std::string text;
  {
    Json::TextOut out(text);
    Json::TextWriter(out).AddObject([&pack](Json::TextWriter& members) { pack.PackTo(members); });
  }
  return text;
}

template <typename T>
std::string FromTree(const T& pack) {
  return Json::Write(JsonValue(pack.Pack()));
}

template <typename T>
struct Change {
  const char* what;
  std::function<void(T&)> change;
};

// Packs once before the first change and after each; every text is checked twice, the
// second time written from what the first kept.
template <typename T>
void CheckChanges(T& pack, const std::vector<Change<T>>& changes) {
  EXPECT_EQ(Straight(pack), FromTree(pack));
  for (const Change<T>& c : changes) {
    c.change(pack);
    const std::string tree = FromTree(pack);
    EXPECT_EQ(Straight(pack), tree) << c.what;
    EXPECT_EQ(Straight(pack), tree) << c.what << " (kept)";
  }
}

std::vector<PlayerData*> Squad(PeopleWorld& w, int first, int cntry, int club) {
  std::vector<PlayerData*> list;
  for (int i = 0; i < 8; ++i) list.push_back(&w.AddPlayer(first + i, cntry, club, 1 + i % 4, 40.0f + i));
  return list;
}

TEST(KeptPackTest, CountryTextFollowsEveryChange) {
  PeopleWorld w;
  CntryData& cntry = w.Cntry(PeopleWorld::kOther);
  std::vector<PlayerData*> squad = Squad(w, 1, PeopleWorld::kOther, 0);
  CheckChanges<CntryData>(
      cntry, {
                 {"nothing", [](CntryData&) {}},
                 {"money", [](CntryData& c) { c.AddMoney(-1234567890123); }},
                 {"power", [](CntryData& c) { c.AddPower(7); }},
                 {"score", [](CntryData& c) { c.AddScore(12); }},
                 {"rank", [](CntryData& c) { c.Rank(3); }},
                 {"the same rank again", [](CntryData& c) { c.Rank(3); }},
                 {"registrations", [](CntryData& c) { c.RegPlayer(c.RegPlayer() + 1); }},
                 {"standards", [](CntryData& c) { c.StdCoach(c.StdCoach() + 1); }},
                 {"environment", [](CntryData& c) { c.EnvIndex(c.EnvIndex() + 1); }},
                 {"ground (not saved)", [](CntryData& c) { c.Field(5); }},
                 {"friendlies", [](CntryData& c) { c.Invite().Count(c.Invite().Count() - 1); }},
                 {"opponents", [](CntryData& c) { c.Invite().Refresh(c, true); }},
                 {"squads", [&squad](CntryData& c) {
                    std::vector<PlayerData*> list = squad;
                    c.TeamMgr().Refresh(list);
                  }},
                 {"a player leaves", [&squad](CntryData& c) { c.DelPlayer(squad[0]->ID()); }},
                 {"formation", [](CntryData& c) { c.TeamMgr().GetData(1)->Forma(2); }},
                 {"placing", [](CntryData& c) { c.AppendPrize(1001, 2025, 2, 30, 40); }},
                 {"registrations again", [](CntryData& c) { c.RegJudge(c.RegJudge() + 9); }},
             });
}

TEST(KeptPackTest, ClubTextFollowsEveryChange) {
  PeopleWorld w;
  ClubData& club = w.AddClub(10101, PeopleWorld::kOther, 40);
  std::vector<PlayerData*> squad = Squad(w, 1, PeopleWorld::kOther, club.ID());
  CheckChanges<ClubData>(club, {
                                   {"nothing", [](ClubData&) {}},
                                   {"rank", [](ClubData& c) { c.Rank(17); }},
                                   {"name", [](ClubData& c) { c.Name("City1&ClubName\"9\""); }},
                                   {"fans", [](ClubData& c) { c.FanCount(c.FanCount() + 3); }},
                                   {"members", [](ClubData& c) { c.Fiscal().Tycon(-40); }},
                                   {"income", [](ClubData& c) { c.Fiscal().AddIncome(5000); }},
                                   {"league", [](ClubData& c) { c.UpdMatch(nullptr); }},
                                   {"window", [](ClubData& c) { c.TrfWindow(0); }},
                                   {"squads", [&squad](ClubData& c) {
                                      std::vector<PlayerData*> list = squad;
                                      c.TeamMgr().Refresh(list);
                                    }},
                                   {"a player leaves", [&squad](ClubData& c) { c.DelPlayer(squad[1]->ID()); }},
                                   {"award", [](ClubData& c) { c.AppendAward(1014, 20251222, 3, 20); }},
                                   {"the first name again", [](ClubData& c) { c.Name("City1&ClubName10101"); }},
                               });
}

TEST(KeptPackTest, TeamTextFollowsItsLineUp) {
  PeopleWorld w;
  TeamData team(w.root.get());
  team.Init(1, 1);
  CheckChanges<TeamData>(team, {
                                   {"nothing", [](TeamData&) {}},
                                   {"starter", [](TeamData& t) { t.SetMain(101, 7); }},
                                   {"substitute", [](TeamData& t) { t.SetSub(101, 8); }},
                                   {"another starter", [](TeamData& t) { t.SetMain(203, 9); }},
                                   {"starter replaced", [](TeamData& t) { t.SetMain(101, 10); }},
                                   {"player leaves", [](TeamData& t) { t.DelPlayer(9); }},
                                   {"formation", [](TeamData& t) { t.Forma(2); }},
                                   {"line-up emptied", [](TeamData& t) { t.ClearLineUp(); }},
                                   {"coach leaves (not saved)", [](TeamData& t) { t.ClearData(); }},
                               });
}

}  // namespace
