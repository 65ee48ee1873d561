/*
 * Opens the city list of the game's master association and founds clubs from it, comparing what
 * the founding screen shows with what is charged. A row's Oprt button opens ClubBuild with a
 * proposed club, the slider sets the share of the association's money, and OnBuildClick registers
 * the club and pays. Rows are fetched again after a founding, since the list is redrawn. A
 * separate test checks the share arithmetic alone.
 */
#include <string>
#include <vector>

#include "AssocScene.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/city/CitysControl.h"
#include "screens/city/ClubBuild.h"
#include "screens/common/ScreenData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/place/CityData.h"

namespace {

using namespace assoc_test;
using engine::Object;

class CityTest : public AssocScene {
 protected:
  void SetUp() override {
    root = &Game();
    master = root->Master();
    ASSERT_TRUE(driver.Open("CitysControl", assoc::DataParam(master->ID())));
    list = &driver.Screen<CitysControl>("CitysControl")->List();
    ASSERT_GT(list->Count(), 0u);
  }
  ClubBuild* Build() { return driver.Screen<ClubBuild>("ClubBuild"); }
  ChiefData* root = nullptr;
  CntryData* master = nullptr;
  const kit::ListView* list = nullptr;
};

TEST_F(CityTest, CitiesAreShownBestEnvironmentFirst) {
  int last = 1 << 30;
  for (std::size_t i = 0; i < list->Count(); ++i) {
    Object* row = list->RowOf(i);
    if (!row) break;
    // The number follows the last colon of the text. Without a colon, rfind gives npos and adding
    // 1 wraps to 0, so the whole text is parsed.
    const int env = std::stoi(Text(row, "Envir").substr(Text(row, "Envir").rfind(':') + 1));
    EXPECT_LE(env, last);
    last = env;
  }
}

}  // namespace

namespace {

using namespace assoc_test;
using engine::Object;

TEST_F(CityTest, FoundingAtNoShareAndAtTheWholeMoneyPaysWhatItShows) {
  // Adding the target minus the present value lands on the target: here twice the price plus 10,
  // enough for both foundings.
  master->AddPower(2 * ClubBuild::Power() - master->Power() + 10);
  master->AddMoney(1'000'000'000 - master->Money());
  for (int share : {0, 100}) {
    SCOPED_TRACE(share);
    Object* row = list->RowOf(0);
    const std::string before_count = Text(row, "Club");
    ASSERT_TRUE(Press(Descendant(row, "Oprt")));
    ASSERT_TRUE(driver.IsOpen("ClubBuild"));
    ASSERT_NE(Build()->club, nullptr);
    EXPECT_EQ(Build()->ratio, 10);
    EXPECT_EQ(Text("ClubBuild", "Money"), screen::Money(master->Money() / 10));
    Build()->OfferSlider->SetValue(static_cast<float>(share));
    const std::string shown_money = Text("ClubBuild", "Money");
    const std::string shown_power = Text("ClubBuild", "Power");
    // Read before the press, which closes the screen; the founded club is looked up by the
    // proposal's id.
    const int id = Build()->club->ID();
    const bool funded = Build()->club->Fiscal().Tycon() != 0;
    const std::int64_t money = master->Money();
    const int power = master->Power();
    const std::size_t clubs = root->ClubMgr().Datas().Size();
    ASSERT_TRUE(Press("ClubBuild", "OnBuildClick"));
    EXPECT_FALSE(driver.IsOpen("ClubBuild"));
    EXPECT_EQ(root->ClubMgr().Datas().Size(), clubs + 1);
    const ClubData* club = root->ClubMgr().GetData(id);
    ASSERT_NE(club, nullptr);
    const std::int64_t paid = money - master->Money();
    EXPECT_EQ(paid, share == 0 ? 0 : money);
    EXPECT_EQ(shown_money, screen::Money(paid));
    EXPECT_EQ(shown_power, screen::Money(power - master->Power()));
    EXPECT_EQ(power - master->Power(), ClubBuild::Power());
    // A club whose Tycon is non-zero receives the sum. With 0 the association still pays, yet the
    // club's account stays at 0.
    EXPECT_EQ(club->Fiscal().Money(), funded ? paid : 0);
    EXPECT_EQ(root->Notes().back().Desc(), "GameNote2010");
    EXPECT_EQ(Toasts().back(), LanguageTool::Get("ClubBuildTip"));
    // The city's row was drawn again with one club more.
    EXPECT_NE(Text(list->RowOf(0), "Club"), before_count);
    // The first round pays 0 and keeps its 1,000,000,000, so this makes 2,000,000,000 for the
    // second round to pay out whole.
    master->AddMoney(1'000'000'000);
  }
}

TEST_F(CityTest, FoundingWithoutPowerAndClosingWithoutFoundingChangeNothing) {
  // One point short of the price: the button can still be pressed, but the founding is refused
  // with code 4.
  master->AddPower(ClubBuild::Power() - 1 - master->Power());
  ASSERT_TRUE(Press(Descendant(list->RowOf(0), "Oprt")));
  const std::size_t clubs = root->ClubMgr().Datas().Size();
  const std::string before = Packed(*root);
  ASSERT_TRUE(Press("ClubBuild", "OnBuildClick"));
  EXPECT_EQ(Toasts().back(), DescribeTool::GetErrorDesc(4));
  EXPECT_TRUE(driver.IsOpen("ClubBuild"));
  EXPECT_EQ(Packed(*root), before);
  const int first = Build()->club->ID();
  ASSERT_TRUE(Press("ClubBuild", "OnCloseClick"));
  EXPECT_EQ(root->ClubMgr().Datas().Size(), clubs);
  // Closing drops the proposal, so its id finds no club.
  EXPECT_EQ(root->ClubMgr().GetData(first), nullptr);
  // Opening again draws another proposal.
  ASSERT_TRUE(Press(Descendant(list->RowOf(0), "Oprt")));
  EXPECT_NE(Build()->club->ID(), first);
}

TEST(AssocShare, TruncatesTowardZeroWithoutOverflow) {
  struct Case {
    std::int64_t money;
    int ratio;
    std::int64_t share;
  };
  // -199 at 10 percent is -19.9 and gives -19, not -20. INT64_MAX at 100 percent must come back
  // whole, though multiplying by 100 before dividing would overflow.
  for (const Case& c : std::vector<Case>{{1000, 10, 100},
                                         {999, 10, 99},
                                         {-150, 50, -75},
                                         {-199, 10, -19},
                                         {INT64_MAX, 100, INT64_MAX},
                                         {INT64_MAX, 50, INT64_MAX / 2},
                                         {12345, 0, 0}}) {
    EXPECT_EQ(assoc::Share(c.money, c.ratio), c.share) << c.money << " " << c.ratio;
  }
}

}  // namespace
