/*
 * Tests how start counts, play time, statistics events, address opening and log formatting behave
 * behind the channel facade, then brings up the shipped desktop description through load and work.
 * The small tests build a facade from an inline JSON description, call Init for a service and read
 * the effect from the fixture's recorders: the stored prefs, the SDK calls, the opened addresses
 * and the log. The shipped test goes through SdkManager instead, which has to be initialised
 * before it loads and loaded before it works.
 */
#include "ChannelTestSupport.h"
#include "channel/Base/LogTool.h"
#include "channel/Stat/StatControl.h"
#include "channel/Stat/UmengStatHandler.h"

namespace {

class StatPlatTest : public chnl_test::ChannelTest {};

TEST_F(StatPlatTest, StartsArePlayTimeIsStoredOnDestroy) {
  const char* chnl = R"({"chnl":10000,"cnt":{"hdlr":"StatControl"},"cnt2":{"hdlr":"StatControl"}})";
  // The prefs outlive each NewEngine, so the second pass is a second start of the app: the stored
  // count goes from 1 to 2. Had "cnt2" counted as well, the first pass would already read 2.
  for (int run = 1; run <= 2; ++run) {
    NewEngine();
    auto* facade = MakeFacade(chnl);
    int reports = 0;
    facade->Init("cnt", [&] { ++reports; });
    facade->Init("cnt2", [&] { ++reports; });  // a second counter does nothing
    EXPECT_EQ(reports, 2);
    ASSERT_NE(chnl::StatControl::Current(), nullptr);
    EXPECT_EQ(chnl::StatControl::Current()->StartCnt(), run);
    EXPECT_EQ(prefs_->GetInt(chnl::StatControl::kStartKey), run);
    Frames(20);  // 1 s
    // Play time is written when the counter is destroyed, so the key must be absent while the
    // first run is going. In the second run it exists, because NewEngine ended the first.
    EXPECT_FALSE(prefs_->HasKey(chnl::StatControl::kPlayKey) && run == 1);
  }
  engine_.reset();  // the app ends: components are destroyed
  // Two runs of 20 frames make 1 s each, added up across the runs. The tolerance leaves room for
  // about one 0.05 s frame per run.
  EXPECT_NEAR(prefs_->GetFloat(chnl::StatControl::kPlayKey), 2.0f, 0.11f);
  NewEngine();
}

TEST_F(StatPlatTest, StatisticsReachTheSdk) {
  auto* facade = MakeFacade(R"({"chnl":10003,"stat":{"hdlr":"UmengStatHandler","key":"secret"}})");
  int reports = 0;
  facade->Init("stat", [&] { ++reports; });
  EXPECT_EQ(reports, 1);
  facade->AppendStat("a");
  facade->AppendStat("b", 7);
  facade->AppendStat("c", std::string("x"));
  facade->OpenPanel("P");
  facade->ClosePanel("P");
  EXPECT_EQ(stat_->calls, (std::vector<std::string>{"start 10003", "event a", "event b 7", "event c x", "begin P",
                                                    "end P"}));
  EXPECT_TRUE(stat_->has_key);
  // The SDK has received the key by now, but its text must not reach the log.
  EXPECT_FALSE(log_.Contains("secret"));
  // Without a key the start still reports.
  facade->Init("stat2", nullptr);
  auto* f2 = MakeFacade(R"({"stat":{"hdlr":"UmengStatHandler"}})");
  reports = 0;
  f2->Init("stat", [&] { ++reports; });
  EXPECT_EQ(reports, 1);
  // In the editor no event goes to the SDK, so the cleared call list has to stay empty.
  chnl::AppEnv::SetEditor(true);
  stat_->calls.clear();
  f2->AppendStat("e");
  EXPECT_TRUE(stat_->calls.empty());
}

TEST_F(StatPlatTest, OnlyHttpAddressesAreOpened) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme matches in either case, but an address also needs a host and may hold no blank or
  // line break.
  for (Case c : {Case{"https://example.org/a?b=1", true}, Case{"HTTP://example.org", true},
                 Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false}, Case{"http://", false},
                 Case{"http://a b", false}, Case{"http://a\nb", false}, Case{"--help", false}, Case{"", false}}) {
    opener_->opened.clear();
    EXPECT_EQ(chnl::PlatGeneric::OpenUrl(c.url), c.opens) << c.url;
    EXPECT_EQ(opener_->opened.size(), c.opens ? 1u : 0u) << c.url;
  }
  EXPECT_EQ(chnl::PlatGeneric::CheckApp("com.example"), 0);
  EXPECT_FALSE(chnl::PlatGeneric::JumpApp("x"));
  chnl::PlatGeneric::CopyText("copied");
  EXPECT_EQ(chnl::PlatGeneric::GetClipboard().GetText(), "copied");
  chnl::PlatGeneric::ExitApp();
  EXPECT_TRUE(engine_->QuitRequested());
}

TEST_F(StatPlatTest, LogFormatsLeaveBadPlaceholders) {
  // {2} has no argument, {x} is no number and the last brace is never closed: each stays in the
  // text as written.
  EXPECT_EQ(chnl::LogTool::Format("{0}-{1}-{2}-{x}-{", {"a", "b"}), "a-b-{2}-{x}-{");
}

}  // namespace

namespace {

class ShippedDescriptionTest : public chnl_test::ChannelTest {};

TEST_F(ShippedDescriptionTest, DesktopChannelComesUp) {
  engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
  chnl::NetHandler::RequestOptions().timeout_seconds = 2;
  auto& mgr = chnl::SdkManager::Instance();
  // Nobody presses a button in this test, so the agreement is taken out of the flow before Init;
  // Work below must end by itself.
  mgr.AddIgnoredFlowServer("agrt");
  mgr.Init();
  ASSERT_TRUE(mgr.IsInited());
  bool loaded = false;
  mgr.Load([&] { loaded = true; });
  ASSERT_TRUE(RunUntil([&] { return loaded; }));
  auto& facade = chnl::ChnlControl::Instance();
  EXPECT_EQ(facade.Chnl(), static_cast<int>(chnl::ChnlType::Morvek));
  EXPECT_FALSE(facade.UserID().empty());
  for (const char* serv : {"log", "stat", "ads", "pos", "ctrl", "pbz", "frm", "cmt"}) {
    EXPECT_NE(facade.Get(serv), nullptr) << serv;
  }
  EXPECT_NE(chnl::StatControl::Current(), nullptr);
  // Every address of the description is on the loopback interface.
  for (const auto& [name, entry] : facade.Args().members()) {
    if (const auto* url = entry.Find("url")) {
      // rfind with position 0 compares only at the start, so this is a prefix test, and the colon
      // demands a port right after the host.
      EXPECT_EQ(url->AsText().rfind("http://127.0.0.1:", 0), 0u) << name;
    }
  }
  bool worked = false;
  mgr.Work([&] { worked = true; });
  EXPECT_TRUE(RunUntil([&] { return worked; }));
}

}  // namespace
