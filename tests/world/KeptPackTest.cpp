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
#include "world/union/TailText.h"
#include "testing/PackText.h"

namespace {

// The reference side of the comparisons: the object is packed into a whole JSON tree and that tree
// is written. As a template it serves countries, clubs and team tables alike, since all it asks of
// T is a const Pack().
template <typename T>
std::string FromTree(const T& pack) {
  return Json::Write(JsonValue(pack.Pack()));
}

// One row of a change table. The function gets the object itself by reference, so its effect stays
// for the rows that follow.
template <typename T>
struct Change {
  // Appears only in the failure message, to tell which row broke the match.
  const char* what;
  std::function<void(T&)> change;
};

// Packs once before the first change and after each; every text is checked twice, the
// second time written from what the first kept.
template <typename T>
void CheckChanges(T& pack, const std::vector<Change<T>>& changes) {
  // Writing once before the first row gives that row something kept to work against; otherwise the
  // first change would meet an object never written before.
  EXPECT_EQ(testing_support::PackText(pack), FromTree(pack));
  for (const Change<T>& c : changes) {
    c.change(pack);
    // Taken once after the change and used for both checks, so the two texts are held to the same
    // string.
    const std::string tree = FromTree(pack);
    EXPECT_EQ(testing_support::PackText(pack), tree) << c.what;
    // Nothing changed since the line above, so a failure here alone points to what the first
    // writing kept, not to the change.
    EXPECT_EQ(testing_support::PackText(pack), tree) << c.what << " (kept)";
  }
}

// Makes eight players with ids first to first + 7 and abilities 40 to 47; the fourth argument runs
// 1, 2, 3, 4 and then again. The list holds plain pointers to players made through w, so w must
// outlive it.
std::vector<PlayerData*> Squad(PeopleWorld& w, int first, int cntry, int club) {
  std::vector<PlayerData*> list;
  for (int i = 0; i < 8; ++i) list.push_back(&w.AddPlayer(first + i, cntry, club, 1 + i % 4, 40.0f + i));
  return list;
}

TEST(KeptPackTest, CountryTextFollowsEveryChange) {
  PeopleWorld w;
  CntryData& cntry = w.Cntry(PeopleWorld::kOther);
  std::vector<PlayerData*> squad = Squad(w, 1, PeopleWorld::kOther, 0);
  // The rows build on each other and their order matters: the repeated rank needs the 3 set just
  // before. The money amount is far beyond 32 bits, and the row marked as not saved must still
  // leave both texts equal.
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
                    // Refresh gets a copy, so whatever it does to the list, squad[0] in the next
                    // row is still player 1.
                    std::vector<PlayerData*> list = squad;
                    c.TeamMgr().Refresh(list);
                  }},
                 {"a player leaves", [&squad](CntryData& c) { c.DelPlayer(squad[0]->ID()); }},
                 {"formation", [](CntryData& c) { c.TeamMgr().GetData(1)->Forma(2); }},
                 {"placing", [](CntryData& c) { c.AppendPrize(1001, 2025, 2, 30, 40); }},
                 {"registrations again", [](CntryData& c) { c.RegJudge(c.RegJudge() + 9); }},
                 {"the rank history filled", [](CntryData& c) {
                    // The ranks run from 1 to 13 over and over, so no call repeats the one before
                    // it. The last is 1 + 99 % 13 = 9, which makes the 150 of the next row a new
                    // value too.
                    for (int i = 0; i < 100; ++i) c.Rank(1 + i % 13);
                  }},
                 {"a rank in and the oldest out", [](CntryData& c) { c.Rank(150); }},
                 {"and again", [](CntryData& c) { c.Rank(2); }},
             });
}

TEST(KeptPackTest, ClubTextFollowsEveryChange) {
  PeopleWorld w;
  ClubData& club = w.AddClub(10101, PeopleWorld::kOther, 40);
  // Unlike in the country test, the players are given this club's id, so the club has members of
  // its own to lose later.
  std::vector<PlayerData*> squad = Squad(w, 1, PeopleWorld::kOther, club.ID());
  // The name row holds quotes, which JSON must escape, and the last row sets a name without them.
  // The transfer window is opened before it is closed, with a text checked in each state.
  CheckChanges<ClubData>(club, {
                                   {"nothing", [](ClubData&) {}},
                                   {"rank", [](ClubData& c) { c.Rank(17); }},
                                   {"name", [](ClubData& c) { c.Name("City1&ClubName\"9\""); }},
                                   {"fans", [](ClubData& c) { c.FanCount(c.FanCount() + 3); }},
                                   {"members", [](ClubData& c) { c.Fiscal().Tycon(-40); }},
                                   {"income", [](ClubData& c) { c.Fiscal().AddIncome(5000); }},
                                   {"league", [](ClubData& c) { c.UpdMatch(nullptr); }},
                                   {"window opens", [](ClubData& c) { c.TrfWindow(1); }},
                                   {"window closes", [](ClubData& c) { c.TrfWindow(0); }},
                                   {"expense", [](ClubData& c) { c.Fiscal().AddExpend(700); }},
                                   {"books settled", [](ClubData& c) { c.Fiscal().DoSettle(); }},
                                   {"owner", [](ClubData& c) { c.Fiscal().Tycon(3); }},
                                   {"squads", [&squad](ClubData& c) {
                                      // Copied so that squad[1], used by the next row, is still
                                      // player 2.
                                      std::vector<PlayerData*> list = squad;
                                      c.TeamMgr().Refresh(list);
                                    }},
                                   {"a player leaves", [&squad](ClubData& c) { c.DelPlayer(squad[1]->ID()); }},
                                   {"award", [](ClubData& c) { c.AppendAward(1014, 20251222, 3, 20); }},
                                   {"the first name again", [](ClubData& c) { c.Name("City1&ClubName10101"); }},
                               });
}

TEST(KeptPackTest, TeamsTextFollowsTheirLineUps) {
  PeopleWorld w;
  // Declared after w, so it is destroyed first and the root it points to lives longer than it
  // does.
  TeamMgr teams(w.root.get());
  teams.Init(2);
  // An ASSERT, because At(1) below needs a second entry and the test can't go on without it.
  ASSERT_GE(teams.Datas().Size(), 2u);
  // The id is copied out and captured by value, so no row holds a reference into the table from
  // which the last row erases this entry.
  const int second = teams.Datas().At(1).first;
  std::vector<PlayerData*> squad = Squad(w, 1, PeopleWorld::kOther, 0);
  // Starters go to team 1, then to the second team, then to team 1 again, so a change in one must
  // show while the other stays as it was. The erase comes last because earlier rows reach through
  // GetData(second).
  CheckChanges<TeamMgr>(teams, {
                                   {"nothing", [](TeamMgr&) {}},
                                   {"starter", [](TeamMgr& t) { t.GetData(1)->SetMain(101, 7); }},
                                   {"substitute", [](TeamMgr& t) { t.GetData(1)->SetSub(101, 8); }},
                                   {"starter of another team", [second](TeamMgr& t) { t.GetData(second)->SetMain(101, 9); }},
                                   {"starter replaced", [](TeamMgr& t) { t.GetData(1)->SetMain(101, 10); }},
                                   {"squads", [&squad](TeamMgr& t) {
                                      std::vector<PlayerData*> list = squad;
                                      t.Refresh(list);
                                    }},
                                   {"player leaves", [&squad](TeamMgr& t) { t.DelPlayer(squad[4]->ID()); }},
                                   {"formation", [second](TeamMgr& t) { t.GetData(second)->Forma(2); }},
                                   {"line-up emptied", [](TeamMgr& t) { t.GetData(1)->ClearLineUp(); }},
                                   {"templates (not saved)", [](TeamMgr& t) { t.Refresh(50.0f); }},
                                   {"coaches leave", [](TeamMgr& t) { t.ClearData(); }},
                                   {"a team less", [second](TeamMgr& t) { t.Datas().Erase(second); }},
                               });
}

// A rank history as the save writes it, after each change of a table of lists.
TEST(KeptPackTest, HistoryTextFollowsItsList) {
  // Neighbouring lists differ in chosen ways: 3, 3, 12 to 3, 12, 7 drops the first and adds one, 9
  // shares nothing with the ones before it, and the 8s come twice unchanged. Runs of equal values
  // make it unclear how many were dropped. The smallest int is written as a subtraction because
  // 2147483648 doesn't fit an int.
  const std::vector<std::vector<int>> lists = {
      {},            {},           {3},           {3, 3},         {3, 3, 12},    {3, 12, 7},   {12, 7, -5},
      {7, -5},       {-5, 1, 1},   {1, 1, 1},     {1, 1, 1, 1},   {9},           {9, 10, 11, 12, 13, 14},
      {14, 15},      {},           {2147483647},  {-2147483647 - 1, 2}, {8, 8, 8}, {8, 8, 8},
  };
  // One object for all the lists: a new one in each round would have no earlier list to start
  // from, and the order of the lists would test nothing.
  TailText text;
  for (std::size_t i = 0; i < lists.size(); ++i) {
    // The expected text is encoded from the list alone, so it owes nothing to the rounds before.
    EXPECT_EQ(text.Text(lists[i]), Json::Write(JsonValue(DataTool::Encode(&lists[i])))) << "list " << i;
  }
}

}  // namespace
