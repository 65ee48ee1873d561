/*
 * Runs the two "fcm" handlers against simulated SDKs that answer with numeric codes. The answers
 * may come from another thread and take effect when a frame runs on the main thread, where a code
 * either ends the app or lets the CallFcm callback run. Exits are counted instead of ending the
 * process, so a test can go on after a refusal.
 */
#include <thread>

#include "ChannelTestSupport.h"
#include "channel/Fcm/HykbFcmHandler.h"
#include "channel/Fcm/TapFcmHandler.h"

namespace {

class FcmTest : public chnl_test::ChannelTest {
 protected:
  chnl::ChnlControl* Facade(const char* hdlr) {
    return MakeFacade(std::string(R"({"fcm":{"hdlr":")") + hdlr + R"(","key":"app","token":"tok"}})");
  }
};

TEST_F(FcmTest, HykbCodesQuitOnlyInsideTheRefusalRange) {
  struct Case {
    int code;
    bool quits;
  };
  // 2001 to 2005 quit; 2000 and 2006 are the neighbours that must not.
  for (Case c : {Case{2000, false}, Case{2001, true}, Case{2003, true}, Case{2005, true}, Case{2006, false}}) {
    // Clears the exit count, which would otherwise carry over from the case before.
    chnl::PlatGeneric::Reset();
    auto* facade = Facade("HykbFcmHandler");
    int inits = 0, calls = 0;
    facade->Init("fcm", [&] { ++inits; });
    EXPECT_EQ(inits, 1);
    facade->CallFcm([&] { ++calls; });
    ASSERT_TRUE(hykb_->last_listener);
    EXPECT_EQ(hykb_->last_orientation, chnl::HykbSdk::kScreenPortrait);
    // The SDK answers from its own thread; nothing happens until the main thread runs.
    std::thread sdk([&] { hykb_->last_listener->OnFailed(c.code, "refused"); });
    // Joining first makes the next check meaningful: the answer has been sent in full, and still
    // nothing has happened.
    sdk.join();
    EXPECT_EQ(chnl::PlatGeneric::ExitCount(), 0);
    Frames(1);
    EXPECT_EQ(chnl::PlatGeneric::ExitCount(), c.quits ? 1 : 0) << c.code;
    EXPECT_EQ(engine_->QuitRequested(), c.quits) << c.code;
    EXPECT_EQ(calls, 0);
    hykb_->last_listener->OnSucceed("user");
    Frames(1);
    EXPECT_EQ(calls, 1);
    // The quit request is read from the engine, so the next case needs one that has not been asked
    // to quit.
    NewEngine();
  }
}

TEST_F(FcmTest, HykbInTheEditorReportsWithoutTheSdk) {
  chnl::AppEnv::SetEditor(true);
  auto* facade = Facade("HykbFcmHandler");
  facade->Init("fcm", nullptr);
  int calls = 0;
  facade->CallFcm([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(hykb_->init_calls, 0);
}

TEST_F(FcmTest, TapCodesReportQuitOrWait) {
  auto* facade = Facade("TapFcmHandler");
  int inits = 0, calls = 0;
  facade->Init("fcm", [&] { ++inits; });
  EXPECT_EQ(inits, 1);
  EXPECT_EQ(tap_->init_calls, 1);
  EXPECT_FALSE(tap_->compliance.show_switch_account);
  EXPECT_FALSE(tap_->compliance.use_age_range);
  facade->CallFcm([&] { ++calls; });
  ASSERT_EQ(tap_->checked_users.size(), 1u);
  EXPECT_EQ(tap_->checked_users[0], "");  // no login service
  // Refusal codes end the app, in the order they arrive, each logged.
  std::thread sdk([&] {
    tap_->Send(1030, "wait");
    tap_->Send(1000, "a");
    tap_->Send(1100, "b");
    tap_->Send(9002, "c");
  });
  sdk.join();
  Frames(1);
  EXPECT_EQ(calls, 0);
  // Four codes came in but three exits: 1030 is logged and the check goes on waiting.
  EXPECT_EQ(chnl::PlatGeneric::ExitCount(), 3);
  auto lines = log_.Texts(engine::LogLevel::Info);
  std::vector<std::string> codes;
  for (const auto& l : lines) {
    // The prefix is 13 characters long, so the four-digit code starts at index 13.
    if (l.rfind("TapFcm code: ", 0) == 0) codes.push_back(l.substr(13, 4));
  }
  EXPECT_EQ(codes, (std::vector<std::string>{"1030", "1000", "1100", "9002"}));
  // Sent twice on purpose: the callback must run once.
  tap_->Send(500, "ok");
  tap_->Send(500, "ok");
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(facade->GetAs<chnl::FcmHandler>("fcm")->Complianced());
}

TEST_F(FcmTest, AnswersAfterTheHandlerIsGoneAreDropped) {
  auto* facade = Facade("TapFcmHandler");
  facade->Init("fcm", nullptr);
  facade->CallFcm(nullptr);
  facade->object()->Destroy();
  Frames(1);
  // 1000 ends the app while the handler lives, so a count of zero shows that the answer was
  // dropped.
  tap_->Send(1000, "late");
  Frames(1);
  EXPECT_EQ(chnl::PlatGeneric::ExitCount(), 0);
}

}  // namespace
