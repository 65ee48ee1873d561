/*
 * Plays the advert service of the channel facade against a simulated SDK whose outcome each test
 * picks. Start builds the facade and initialises "ads"; the SDK's answer arrives in the next frame
 * and the adverts it then loads in the one after, so a test runs two frames before it shows one.
 * The show callbacks collect their codes in a vector, so comparing it checks both the code and how
 * often the callback ran. Outcomes are set on ads_ before Start, because starting is what sets the
 * loads going.
 */
#include <vector>

#include "ChannelTestSupport.h"
#include "channel/Ads/AdCountdownPanel.h"
#include "channel/Ads/CsjUnAdsHandler.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"

namespace {

using chnl::AdvertCode;

class AdsTest : public chnl_test::ChannelTest {
 protected:
  // settings is spliced as raw JSON members after "hdlr", so it must be comma-separated pairs
  // without braces. The handler is only looked up here, and it goes with the engine: after
  // NewEngine call Start again before using it.
  chnl::ChnlControl* Start(const char* settings = R"("key":"app","insert":"ins","reward":"rew")") {
    auto* facade = MakeFacade(std::string(R"({"ads":{"hdlr":"CsjUnAdsHandler",)") + settings + "}}");
    facade->Init("ads", [this] { ++init_reports; });
    handler = facade->GetAs<chnl::CsjUnAdsHandler>("ads");
    return facade;
  }
  // Not reset by NewEngine, so it adds up when one test calls Start several times.
  int init_reports = 0;
  chnl::CsjUnAdsHandler* handler = nullptr;
};

TEST_F(AdsTest, StartUpLoadsBothKindsAndReportsOnceTheSdkAnswers) {
  auto* facade = Start();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(init_reports, 0);  // the SDK answers in a later frame
  Frames(1);
  EXPECT_EQ(init_reports, 1);
  EXPECT_EQ(ads_->loads, (std::vector<std::string>{"full ins", "reward rew"}));
  EXPECT_EQ(ads_->config.app_id, "app");
  EXPECT_TRUE(log_.Contains("[CsjUn SdkInitCallback] success: True, message: "));
  Frames(1);
  EXPECT_TRUE(facade->CanReward());
  EXPECT_TRUE(facade->CanInsert());
  EXPECT_TRUE(log_.Contains("CsjUn OnRewardVideoAdLoad on main thread: True"));
}

TEST_F(AdsTest, RewardOutcomesReachTheCallbackExactlyOnce) {
  struct Case {
    chnl::SimAdOutcome outcome;
    std::vector<AdvertCode> codes;
  };
  for (const Case& c : {Case{chnl::SimAdOutcome::Reward, {AdvertCode::Reward}},
                        Case{chnl::SimAdOutcome::Skip, {AdvertCode::None}}}) {
    // Drops the previous facade, but ads_ is the same SDK for the whole test, so its outcome is
    // set anew for each case.
    NewEngine();
    ads_->outcome = c.outcome;
    auto* facade = Start();
    Frames(2);
    ASSERT_TRUE(facade->CanReward());
    std::vector<AdvertCode> got;
    EXPECT_TRUE(facade->ShowReward([&](AdvertCode code) { got.push_back(code); }));
    Frames(3);
    EXPECT_EQ(got, c.codes);
    // Closed: the next advert is loading again at once.
    EXPECT_EQ(handler->RewardLoad(), 1);  // the stand-in delivers the new one a frame later
  }
}

TEST_F(AdsTest, NothingReadyGivesNoneAtOnceAndStartsALoad) {
  ads_->outcome = chnl::SimAdOutcome::Fail;
  auto* facade = Start();
  Frames(2);
  EXPECT_EQ(init_reports, 1);
  // -1 after a failed load turns to 0 below, and the only facade call in between is CanReward:
  // asking whether an advert is ready is what requests a new one.
  EXPECT_EQ(handler->RewardLoad(), -1);
  EXPECT_TRUE(log_.Contains("CsjUn OnRewardError:simulated load failure on main thread:True"));
  EXPECT_FALSE(facade->CanReward());
  EXPECT_EQ(handler->RewardLoad(), 0);
  EXPECT_FALSE(facade->CanReward());  // still loading: no second request
  std::vector<AdvertCode> got;
  EXPECT_FALSE(facade->ShowReward([&](AdvertCode code) { got.push_back(code); }));
  EXPECT_EQ(got, std::vector<AdvertCode>{AdvertCode::None});
  got.clear();
  EXPECT_FALSE(facade->ShowInsert([&](AdvertCode code) { got.push_back(code); }));
  EXPECT_EQ(got, std::vector<AdvertCode>{AdvertCode::None});
  EXPECT_EQ(ads_->shows, 0);
}

TEST_F(AdsTest, EmptyInsertSlotIsNotLoadedAtStartUpButOnRequest) {
  ads_->start_ok = false;
  auto* facade = Start(R"("key":"app","insert":"","reward":"rew")");
  Frames(1);
  EXPECT_EQ(init_reports, 1);  // a failed start still reports
  EXPECT_TRUE(log_.Contains("success: False"));
  EXPECT_EQ(ads_->loads, (std::vector<std::string>{"reward rew"}));
  // CanInsert is called for its side effect too: it answers false and adds the load checked next,
  // which the following frame delivers.
  EXPECT_FALSE(facade->CanInsert());
  EXPECT_EQ(ads_->loads.back(), "full ");
  Frames(1);
  std::vector<AdvertCode> got;
  EXPECT_TRUE(facade->ShowInsert([&](AdvertCode code) { got.push_back(code); }));
  Frames(2);
  EXPECT_EQ(got, std::vector<AdvertCode>{AdvertCode::Insert});
}

TEST_F(AdsTest, EditorStartsNoSdk) {
  chnl::AppEnv::SetEditor(true);
  Start();
  // No frame has run, so in the editor the report comes from within Init itself.
  EXPECT_EQ(init_reports, 1);
  EXPECT_EQ(ads_->start_calls, 0);
  EXPECT_TRUE(ads_->loads.empty());
  EXPECT_TRUE(log_.Contains("success: False, message: 编辑器下"));
}

TEST_F(AdsTest, CountdownPanelCanBeWatchedOrSkipped) {
  engine::ui::Driver driver(*engine_, 0.5f);
  engine::Object* canvas = engine::ui::CreateNode("Canvas", nullptr, 720, 1280);
  (void)canvas;
  ads_->outcome = chnl::SimAdOutcome::Panel;
  ads_->countdown_seconds = 3;
  auto* facade = Start();
  driver.Frames(2);
  std::vector<AdvertCode> got;
  ASSERT_TRUE(facade->ShowReward([&](AdvertCode code) { got.push_back(code); }));
  ASSERT_TRUE(driver.Visible("Canvas/AdCountdown"));
  EXPECT_EQ(driver.TextOf("Canvas/AdCountdown/CountText"), "广告剩余 3 秒");
  // Runs past the countdown of 3, so the panel closes by itself and the reward is given.
  driver.Advance(4);
  EXPECT_FALSE(driver.Visible("Canvas/AdCountdown"));
  EXPECT_EQ(got, std::vector<AdvertCode>{AdvertCode::Reward});

  got.clear();
  // The same facade shows a second advert, which needs frames to load after the first one closed.
  driver.Frames(2);
  ASSERT_TRUE(facade->ShowReward([&](AdvertCode code) { got.push_back(code); }));
  driver.Frames(1);
  ASSERT_TRUE(driver.Click("Canvas/AdCountdown/SkipBtn"));
  driver.Frames(2);
  EXPECT_FALSE(driver.Visible("Canvas/AdCountdown"));
  EXPECT_EQ(got, std::vector<AdvertCode>{AdvertCode::None});
}

}  // namespace
