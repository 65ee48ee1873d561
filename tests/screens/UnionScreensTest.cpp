/*
 * Checks the screens of the continental associations and the world body: joining another
 * continent, being refused, and browsing the tabs of members, people, clubs and competitions. The
 * join tests set the player's money and power around the price, press the join button and compare
 * balances, member counts and the redrawn list. The browsing tests compare the screen's own lists
 * with the rows of its list view, which builds only a few rows at a time. Rows carry no id, so the
 * fixture matches them to associations by position.
 */
#include <string>
#include <vector>

#include "AssocScene.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "screens/union/UnionControl.h"
#include "world/club/ClubMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/match/MatchData.h"
#include "world/union/ContData.h"
#include "world/union/WorldData.h"

namespace {

using namespace assoc_test;
using engine::Object;

// Row 0 of UnionsControl stands for id 0, the world body; the continents follow in the order of
// ContMgr's keys. JoinButtons() and RowOfUnion() both depend on that order.
class UnionTest : public AssocScene {
 protected:
  void SetUp() override {
    root = &Game();
    master = root->Master();
  }
  // The continent rows of UnionsControl by association id, and whether each shows "Oprt".
  std::vector<std::pair<int, bool>> JoinButtons() {
    std::vector<std::pair<int, bool>> out;
    const auto rows = Rows(Node("UnionsControl", "ItemPanel"));
    std::vector<int> ids{0};
    for (int id : root->ContMgr().Datas().Keys()) ids.push_back(id);
    EXPECT_EQ(rows.size(), ids.size());
    // Bounded by both sizes, so a wrong number of rows fails the check above instead of reading
    // past an end.
    for (std::size_t i = 0; i < rows.size() && i < ids.size(); ++i)
      out.emplace_back(ids[i], Descendant(rows[i], "Oprt")->ActiveSelf());
    return out;
  }
  Object* RowOfUnion(int id) {
    const auto rows = Rows(Node("UnionsControl", "ItemPanel"));
    // Counting starts at 1 to step over the world body's row. An id that is not a continent, 0
    // included, gives null.
    std::size_t i = 1;
    for (int c : root->ContMgr().Datas().Keys()) {
      if (c == id) return rows.at(i);
      ++i;
    }
    return nullptr;
  }
  ChiefData* root = nullptr;
  CntryData* master = nullptr;
};

TEST_F(UnionTest, JoiningAnotherContinentMovesTheMemberCountsAndTheJoinButton) {
  const int home = master->ContUnion();
  // Ends as the last continent that is not home, or stays -1 if there is none, which the assertion
  // below catches.
  int other = -1;
  for (int id : root->ContMgr().Datas().Keys())
    if (id != home) other = id;
  ASSERT_GT(other, 0);
  ContData& from = *root->ContMgr().GetData(home);
  ContData& to = *root->ContMgr().GetData(other);
  const int from_n = from.MemberSet().Count(), to_n = to.MemberSet().Count();
  ASSERT_TRUE(driver.Open("UnionsControl"));
  for (auto [id, shown] : JoinButtons()) EXPECT_EQ(shown, id != 0 && id != home) << id;

  // Topping up by the price plus 5 covers the cost even from an empty balance.
  master->AddMoney(to.Conf()->join_money + 5);
  master->AddPower(to.Conf()->join_power + 5);
  ASSERT_TRUE(Press(Descendant(RowOfUnion(other), "Oprt")));
  ASSERT_TRUE(driver.IsOpen("UnionJoin"));
  EXPECT_EQ(Text("UnionJoin", "Money"), screen::Money(to.Conf()->join_money));
  EXPECT_EQ(Text("UnionJoin", "Power"), screen::Money(to.Conf()->join_power));
  // Read just before the press, so the differences below are exactly what joining cost.
  const std::int64_t money = master->Money();
  const int power = master->Power();
  ASSERT_TRUE(Press("UnionJoin", "OnJoinClick"));
  EXPECT_FALSE(driver.IsOpen("UnionJoin"));
  EXPECT_EQ(money - master->Money(), to.Conf()->join_money);
  EXPECT_EQ(power - master->Power(), to.Conf()->join_power);
  EXPECT_EQ(master->ContUnion(), other);
  EXPECT_EQ(from.MemberSet().Count(), from_n - 1);
  EXPECT_EQ(to.MemberSet().Count(), to_n + 1);
  // The list was drawn again: the button now stands on the continent left behind.
  for (auto [id, shown] : JoinButtons()) EXPECT_EQ(shown, id != 0 && id != other) << id;
  // The row is looked up afresh because the list was drawn again after joining.
  EXPECT_EQ(Text(RowOfUnion(other), "Member"), LanguageTool::Get("MemberDesc") + ":" + std::to_string(to_n + 1));
}

TEST_F(UnionTest, JoiningRefusedForMoneyOrPowerChangesNothing) {
  int other = -1;
  for (int id : root->ContMgr().Datas().Keys())
    if (id != master->ContUnion()) other = id;
  const ContItem& row = *root->ContMgr().GetData(other)->Conf();
  // Both prices must be above zero, or the cases below would ask for a negative balance.
  ASSERT_GT(row.join_money, 0);
  ASSERT_GT(row.join_power, 0);
  struct Case {
    std::int64_t money;
    int power;
    int code;
  };
  // Each case is one short in a single currency and exact in the other. With prices of 100 money
  // and 20 power, the cases are 99 and 20 for code 3, then 100 and 19 for code 4; the second also
  // shows that money equal to the price is enough.
  for (const Case& c : {Case{row.join_money - 1, row.join_power, 3}, Case{row.join_money, row.join_power - 1, 4}}) {
    // Adding the difference sets the balance exactly: from 500 to a target of 99 it adds -401.
    master->AddMoney(c.money - master->Money());
    master->AddPower(c.power - master->Power());
    ASSERT_TRUE(driver.Open("UnionJoin", assoc::DataParam(other)));
    const std::string before = Packed(*root);
    ASSERT_TRUE(Press("UnionJoin", "OnJoinClick"));
    EXPECT_EQ(Toasts().back(), DescribeTool::GetErrorDesc(c.code));
    EXPECT_TRUE(driver.IsOpen("UnionJoin"));
    EXPECT_EQ(Packed(*root), before);
  }
}

TEST_F(UnionTest, WorldBodyTabsOfEveryPersonAndClubBuildOnlyTheRowsInView) {
  ASSERT_TRUE(driver.Open("UnionControl", assoc::DataParam(0)));
  auto* screen = driver.Screen<UnionControl>("UnionControl");
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->cntry_list.size(), static_cast<std::size_t>(root->World()->MemberSet().Count()));
  for (const char* tab : {"FigureBtn", "ClubBtn"}) {
    SCOPED_TRACE(tab);
    ASSERT_TRUE(Press("UnionControl", tab));
    const std::size_t all = std::string(tab) == "FigureBtn" ? screen->figure_list.size() : screen->club_list.size();
    // More than 20 items are needed for the limit of 12 built rows to prove anything.
    ASSERT_GT(all, 20u);
    EXPECT_EQ(screen->Rows().Count(), all);
    EXPECT_LE(screen->Rows().BuiltRows(), 12u);
    // Scrolled to the end, the last item is shown by a reused row.
    engine::ui::ScrollView* sv = screen->Rows().View();
    sv->SetVerticalOffset(sv->ContentHeight());
    EXPECT_LE(screen->Rows().BuiltRows(), 12u);
    ASSERT_NE(screen->Rows().RowOf(all - 1), nullptr);
  }
  // People: players first, then coaches, then referees, each by impact.
  const auto& f = screen->figure_list;
  // Comparing neighbours is enough to prove the whole order. Equal impacts may stand in either
  // order, and impact may rise again where the type changes.
  for (std::size_t i = 1; i < f.size(); ++i) {
    ASSERT_LE(f[i - 1]->Type(), f[i]->Type());
    if (f[i - 1]->Type() == f[i]->Type()) {
      ASSERT_GE(f[i - 1]->Impact(), f[i]->Impact());
    }
  }
}

TEST_F(UnionTest, CompetitionsTabShowsTheAssociationsOwnFirstWithoutRank) {
  const int home = master->ContUnion();
  ASSERT_TRUE(driver.Open("UnionControl", assoc::DataParam(home)));
  auto* screen = driver.Screen<UnionControl>("UnionControl");
  ASSERT_TRUE(Press("UnionControl", "MatchBtn"));
  ASSERT_FALSE(screen->match_list1.empty());
  Object* first = screen->Rows().RowOf(0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Text(first, "Info3"), "");
  const std::size_t n1 = screen->match_list1.size();
  // Own competitions fill rows 0 to n1 - 1, so with n1 = 3 row 3 shows match_list2's first entry.
  // RowOf() can give null here, and the rank is then not checked.
  if (Object* member = screen->Rows().RowOf(n1)) {
    EXPECT_EQ(Text(member, "Info3"),
              LanguageTool::Get("WorldRank") + ":" + std::to_string(screen->match_list2.at(0)->Rank()));
  }
  // Opening again shows each own competition once.
  ASSERT_TRUE(driver.Open("UnionControl", assoc::DataParam(home)));
  // A list that was appended to on each opening, not rebuilt, would have grown here.
  EXPECT_EQ(screen->match_list1.size(), n1);
  // Pressing the selected tab again does not redraw.
  ASSERT_TRUE(Press("UnionControl", "CntryBtn"));
  Object* row0 = screen->Rows().RowOf(0);
  Text(row0, "Name");
  // The marker is text the screen would never write itself, so it survives the second press only
  // if the row was not filled again.
  row0->Find("Name")->GetComponent<engine::ui::Text>()->SetText("marker");
  ASSERT_TRUE(Press("UnionControl", "CntryBtn"));
  EXPECT_EQ(Text(row0, "Name"), "marker");
}

}  // namespace
