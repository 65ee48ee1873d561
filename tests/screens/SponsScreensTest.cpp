/*
 * Drives two screens as a player would: the one that grants a timed offer after a rewarded advert,
 * and the list of sponsorships. The offer tests put the offer into its show state, open the
 * screen, press a button and then run frames, because the advert answers later than the press.
 * Comparing the packed game before and after proves that a skipped, missing or late advert changes
 * nothing. The list test fills the sponsorships by hand and opens the screen again to have them
 * drawn.
 */
#include <memory>
#include <string>
#include <vector>

#include "AssocScene.h"
#include "channel/Ads/AdSdk.h"
#include "channel/Chnl/ChnlControl.h"
#include "channel/Base/JsonTool.h"
#include "config/LanguageTool.h"
#include "framework/PlatformTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/spons/SponssControl.h"
#include "world/timing/TimingData.h"

namespace {

using namespace assoc_test;
using engine::Object;

class TimingTest : public AssocScene {
 protected:
  void SetUp() override {
    root = &Game();
    offer = root->TimingMgr().GetData(TimingKindSupot);
    ASSERT_NE(offer, nullptr);
    offer->SetState(TimingStateShow);
    ASSERT_EQ(offer->State(), TimingStateShow);
  }
  // sdk stays null in a test that never called Adverts().
  void TearDown() override {
    if (sdk) sdk->Destroy();
  }
  // A rewarded advert service whose adverts end as `outcome`.
  void Adverts(chnl::SimAdOutcome outcome) {
    auto ads = std::make_unique<chnl::SimAdSdk>();
    ads->outcome = outcome;
    chnl::AdSdk::Install(std::move(ads));
    sdk = engine::Object::Create("SDK");
    auto* facade = sdk->AddComponent<chnl::ChnlControl>();
    facade->Init(chnl::JsonTool::jsonDecode(R"({"ads":{"hdlr":"CsjUnAdsHandler","key":"k","reward":"r"}})"));
    facade->Init("ads", [] {});
    driver.Frames(3);
    ASSERT_TRUE(facade->CanReward());
  }
  // Adding both balances lets a test see a grant as a rise without knowing whether it was paid in
  // money or in power.
  std::int64_t Wealth() const { return root->Master()->Money() + root->Master()->Power(); }
  ChiefData* root = nullptr;
  TimingData* offer = nullptr;
  engine::Object* sdk = nullptr;
};

TEST_F(TimingTest, AcceptedAfterARewardedAdvertTheOfferIsGranted) {
  Adverts(chnl::SimAdOutcome::Reward);
  const std::int64_t before = Wealth();
  ASSERT_TRUE(driver.Open("TimingControl", assoc::DataParam(TimingKindSupot)));
  EXPECT_FALSE(Text("TimingControl", "ContentText").empty());
  ASSERT_TRUE(Press("TimingControl", "OnRightClick"));
  EXPECT_TRUE(driver.IsOpen("TimingControl"));  // until the advert answers
  driver.Frames(4);
  EXPECT_EQ(offer->State(), TimingStateLast);
  EXPECT_GT(Wealth(), before);
  EXPECT_FALSE(driver.IsOpen("TimingControl"));
  EXPECT_EQ(Toasts().back(), LanguageTool::Get(offer->Conf()->end_desc));
}

TEST_F(TimingTest, AnAdvertNotWatchedOrMissingGrantsNothingAndKeepsTheScreen) {
  struct Case {
    bool service;
    const char* toast;
  };
  // The case without a service has to come first, since the one installed by Adverts() stays for
  // the rest of the test. The second pass opens the screen again while it is still open from the
  // first.
  for (const Case& c : {Case{false, "AdvertError1"}, Case{true, "AdvertError2"}}) {
    SCOPED_TRACE(c.toast);
    if (c.service) Adverts(chnl::SimAdOutcome::Skip);
    ASSERT_TRUE(driver.Open("TimingControl", assoc::DataParam(TimingKindSupot)));
    // Packed after opening, so that only the press and the advert's answer can make a difference.
    const std::string before = Packed(*root);
    ASSERT_TRUE(Press("TimingControl", "OnRightClick"));
    driver.Frames(4);
    EXPECT_EQ(Toasts().back(), LanguageTool::Get(c.toast));
    EXPECT_TRUE(driver.IsOpen("TimingControl"));
    EXPECT_EQ(offer->State(), TimingStateShow);
    EXPECT_EQ(Packed(*root), before);
  }
}

TEST_F(TimingTest, ALateRewardAfterTheOfferCooledDownGrantsNothing) {
  Adverts(chnl::SimAdOutcome::Reward);
  ASSERT_TRUE(driver.Open("TimingControl", assoc::DataParam(TimingKindSupot)));
  ASSERT_TRUE(Press("TimingControl", "OnRightClick"));
  // The screen is closed and the offer cooled while the advert is still running, so the reward has
  // to be judged by the offer's state on arrival, not by its state at the press.
  ASSERT_TRUE(Press("TimingControl", "OnCloseClick"));
  offer->SetState(TimingStateCool);
  const std::string before = Packed(*root);
  driver.Frames(4);  // the reward arrives now
  EXPECT_EQ(offer->State(), TimingStateCool);
  EXPECT_EQ(Packed(*root), before);
}

TEST_F(TimingTest, GivingUpCoolsTheOfferAndTheEditorGrantsAtOnce) {
  ASSERT_TRUE(driver.Open("TimingControl", assoc::DataParam(TimingKindSupot)));
  ASSERT_TRUE(Press("TimingControl", "OnLeftClick"));
  EXPECT_EQ(offer->State(), TimingStateCool);
  EXPECT_FALSE(driver.IsOpen("TimingControl"));

  // Giving up has just cooled the offer, so it is put back before the second half.
  offer->SetState(TimingStateShow);
  PlatformTool::SetEditor(true);
  ASSERT_TRUE(driver.Open("TimingControl", assoc::DataParam(TimingKindSupot)));
  ASSERT_TRUE(Press("TimingControl", "OnRightClick"));
  // The editor flag is static and needed only for the press; no frames are run afterwards, which
  // shows that the grant waits for no advert.
  PlatformTool::SetEditor(false);
  EXPECT_EQ(offer->State(), TimingStateLast);
  EXPECT_FALSE(driver.IsOpen("TimingControl"));
  EXPECT_EQ(Toasts().back(), "<no toast>");
}

class SponsTest : public AssocScene {};

TEST_F(SponsTest, SponsorshipsEarliestExpiryFirstOrTheEmptyText) {
  ChiefData& root = Game();
  CntryData& master = *root.Master();
  master.Sponss().Clear();
  ASSERT_TRUE(driver.Open("SponssControl"));
  const kit::ListView& list = driver.Screen<SponssControl>("SponssControl")->List();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_TRUE(Node("SponssControl", "EmptyDesc")->ActiveSelf());
  std::vector<int> ids;
  for (const auto& [id, row] : ConfManager::Instance().SponsItem1s) ids.push_back(id);
  ASSERT_GE(ids.size(), 2u);
  // The later expiry goes in first, so a list drawn in the order of insertion would show 2027 on
  // top and fail.
  master.Sponss()[ids[0]].Init(ids[0], 5000, 20270301);
  master.Sponss()[ids[1]].Init(ids[1], 7000, 20260101);
  ASSERT_TRUE(driver.Open("SponssControl"));
  ASSERT_EQ(list.Count(), 2u);
  EXPECT_NE(Text(list.RowOf(0), "Date").find("2026"), std::string::npos);
  EXPECT_NE(Text(list.RowOf(1), "Date").find("2027"), std::string::npos);
  EXPECT_FALSE(Node("SponssControl", "EmptyDesc")->ActiveSelf());
}

}  // namespace
