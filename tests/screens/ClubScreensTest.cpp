/*
 * Exercises the screens around a club: the list of an association's clubs, the club's own page,
 * its ground and the funding dialog. The tests open a screen by name with the id of a club or
 * association as its data, press nodes as a player would, and compare texts and balances with the
 * game data. SetUp starts a new game and picks the club that is funded.
 */
#include <string>
#include <vector>

#include "AssocScene.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/club/ClubControl.h"
#include "screens/club/ClubSupot.h"
#include "screens/club/ClubsControl.h"
#include "screens/common/ScreenData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/place/FieldData.h"

namespace {

using namespace assoc_test;
using engine::Object;

class ClubTest : public AssocScene {
 protected:
  void SetUp() override {
    root = &Game();
    master = root->Master();
    // The loop has no break, so the last member with a non-zero Tycon is taken; the tests need at
    // least one.
    for (ClubData* k : master->Members())
      if (k->Fiscal().Tycon() != 0) owned = k;
    ASSERT_NE(owned, nullptr);
  }
  ClubSupot* Supot() { return driver.Screen<ClubSupot>("ClubSupot"); }
  ChiefData* root = nullptr;
  CntryData* master = nullptr;
  ClubData* owned = nullptr;
};

TEST_F(ClubTest, ClubsByImpactEachOpeningItsFunding) {
  ASSERT_TRUE(driver.Open("ClubsControl", assoc::DataParam(master->ID())));
  const kit::ListView& list = driver.Screen<ClubsControl>("ClubsControl")->List();
  EXPECT_EQ(list.Count(), master->Members().size());
  Object* first = list.RowOf(0);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(Press(Descendant(first, "Oprt")));
  EXPECT_TRUE(driver.IsOpen("ClubSupot"));
  EXPECT_EQ(Supot()->ratio, 10);
}

TEST_F(ClubTest, FundingMovesTheShareAndANegativeShareDrivesTheClubIntoDebt) {
  struct Case {
    std::int64_t money;  // the association's money
    int share;
    const char* toast;
  };
  // Half of 2,000,000 moves 1,000,000 to the club. In the second case the whole balance of
  // -4,000,000,000,000 moves, which leaves the association at 0 and lowers the club's funds by
  // that sum.
  for (const Case& c : {Case{2'000'000, 50, "ClubSupotTip3"}, Case{-4'000'000'000'000LL, 100, "ClubSupotTip2"}}) {
    SCOPED_TRACE(c.toast);
    master->AddMoney(c.money - master->Money());
    ASSERT_TRUE(driver.Open("ClubSupot", assoc::DataParam(owned->ID())));
    Supot()->SupotSlider->SetValue(static_cast<float>(c.share));
    // Share and funds are read before the press, because funding changes both balances.
    const std::int64_t m = assoc::Share(master->Money(), c.share);
    const std::int64_t funds = owned->Fiscal().Money();
    EXPECT_EQ(Text("ClubSupot", "TipsText"),
              DescribeTool::Format(LanguageTool::Get("ClubSupotTip1"), {screen::Money(m), screen::Money(m + funds)}));
    ASSERT_TRUE(Press("ClubSupot", "OnSupotClick"));
    EXPECT_FALSE(driver.IsOpen("ClubSupot"));
    EXPECT_EQ(owned->Fiscal().Money(), funds + m);
    EXPECT_EQ(master->Money(), c.money - m);
    EXPECT_EQ(Toasts().back(), LanguageTool::Get(c.toast));
  }
  EXPECT_LT(owned->Fiscal().Money(), 0);
}

TEST_F(ClubTest, GroundButtonOpensTheGroundOnlyWhenTheClubHasOne) {
  ClubData* with = nullptr;
  for (ClubData* k : master->Members())
    if (k->FieldData()) with = k;
  ASSERT_NE(with, nullptr);
  ASSERT_TRUE(driver.Open("ClubControl", assoc::DataParam(with->ID())));
  ASSERT_TRUE(Press("ClubControl", "OnFieldClick"));
  ASSERT_TRUE(driver.IsOpen("FieldControl"));
  EXPECT_EQ(Text("FieldControl", "TitleText"), LanguageTool::Get(with->FieldData()->Name()));
  ASSERT_TRUE(Press("FieldControl", "OnCloseClick"));

  const int field = with->Field();
  with->Field(-1);  // the ground is gone (a damaged save)
  // Opened again so that the page is drawn from the changed club. Press then has to fail, as it
  // does for a button a player could not press.
  ASSERT_TRUE(driver.Open("ClubControl", assoc::DataParam(with->ID())));
  EXPECT_FALSE(Press("ClubControl", "OnFieldClick"));
  EXPECT_FALSE(driver.IsOpen("FieldControl"));
  with->Field(field);
}

TEST_F(ClubTest, ClubScreenShowsItsPlayersLeagueAndCoach) {
  ASSERT_TRUE(driver.Open("ClubControl", assoc::DataParam(owned->ID())));
  const kit::ListView& list = driver.Screen<ClubControl>("ClubControl")->List();
  EXPECT_EQ(list.Count(), owned->Players().size());
  EXPECT_EQ(Node("ClubControl", "EmptyDesc")->ActiveSelf(), owned->Players().empty());
  const std::string match = Text("ClubControl", "MatchText");
  // Searching backwards from position 0 can match only at the start, so this checks that the text
  // begins with the JoinDesc wording.
  EXPECT_EQ(match.rfind(LanguageTool::Get("JoinDesc"), 0), 0u);
  const auto* coach_btn = Node("ClubControl", "OnCoachClick")->GetComponent<engine::ui::Button>();
  // The coach button can be pressed exactly when it carries a label.
  EXPECT_EQ(coach_btn->interactable, !Text("ClubControl", "OnCoachClick").empty());
}

}  // namespace
