/*
 * Tests the start-up flow that SdkManager reads from two JSON resources: "flow.json" lists steps
 * of service names, and "chnl.json" describes the services. Init reads both, then Load runs the
 * steps in order, each one waiting for the reports of its services before the next begins; Work
 * does the same for its own list. The other tests skip the manager and use the facade directly.
 * The shared aim is that a broken, absent or repeated entry still answers, so start-up cannot
 * hang.
 */
#include <string>
#include <vector>

#include "ChannelTestSupport.h"
#include "channel/Fcm/TapFcmHandler.h"
#include "channel/Log/QzrLogHandler.h"

namespace {

using chnl::SdkManager;

class FlowTest : public chnl_test::ChannelTest {
 protected:
  // A description where "log" and "cmt" report at once and "fcm" (Tap) reports on
  // code 500 of its check.
  void Describe(const std::string& flow) {
    WriteResource("flow.json", flow);
    WriteResource("chnl.json", R"({"plat":1,"chnl":"10001","game":7,
      "log":{"hdlr":"QzrLogHandler","save":"Test.Ident"},
      "cmt":{"hdlr":"AppleCmtHandler","key":"k"},
      "fcm":{"hdlr":"TapFcmHandler","key":"id","token":"tok"},
      "snd":{"hdlr":"QzrSndHandler"}})");
  }
  // The end action may run in a later frame, so done must point to something that lives until
  // then. Describe has to come first, because Init reads the resources.
  void Start(bool* done) {
    SdkManager::Instance().Init();
    SdkManager::Instance().Load([done] { *done = true; });
  }
};

TEST_F(FlowTest, StepsRunInOrderAndEachWaitsForItsReports) {
  // Kind 1 initialises services and kind 2, here also given as text, calls them. The steps set up
  // three services, log in, run the check, and end with "late". Neither "nothing" nor "late" has
  // an entry, so they must not hold up their steps.
  Describe(R"({"load":[{"kind":1,"servs":["log","fcm","cmt"]},
                       {"kind":"2","servs":["log"]},
                       {"kind":2,"servs":["fcm","nothing"]},
                       {"kind":1,"servs":["late"]}]})");
  bool done = false;
  Start(&done);
  auto& mgr = SdkManager::Instance();
  ASSERT_TRUE(mgr.IsInited());
  auto* facade = mgr.chnl_ctrl();
  ASSERT_EQ(&chnl::ChnlControl::Instance(), facade);
  EXPECT_EQ(facade->Chnl(), 10001);
  EXPECT_EQ(facade->Game(), 7);
  // Init and the login Call ended at once; the check waits for its code.
  EXPECT_FALSE(done);
  EXPECT_FALSE(mgr.LoadCompleted());
  ASSERT_EQ(tap_->checked_users.size(), 1u);
  // The login ran in an earlier step, so the check uses its identity.
  EXPECT_EQ(tap_->checked_users[0], facade->OpenID());
  EXPECT_FALSE(facade->OpenID().empty());
  tap_->Send(1030, "not yet");
  Frames(2);
  EXPECT_FALSE(done);
  EXPECT_TRUE(log_.Contains("TapFcm code: 1030 error Message: not yet"));
  tap_->Send(500, "ok");
  tap_->Send(500, "again");
  Frames(2);
  EXPECT_TRUE(done);
  EXPECT_TRUE(mgr.LoadCompleted());
  EXPECT_TRUE(facade->GetAs<chnl::FcmHandler>("fcm")->Complianced());
}

TEST_F(FlowTest, BrokenDescriptionsNeverLeaveStartUpWaiting) {
  struct Case {
    const char* flow;  // null: no resource
    const char* chnl;
    const char* line;
  };
  // The first three rows break the flow: no file, a list instead of an object, a bad escape. The
  // last two have a valid flow but a missing channel file, or a number too large for a double.
  const Case cases[] = {
      {nullptr, "{}", "流程配置错误"},
      {"[1,2]", "{}", "流程配置错误"},
      {R"({"load":["\uZZZZ"]})", "{}", "流程配置错误"},
      {R"({"load":[]})", nullptr, "渠道配置错误"},
      {R"({"load":[]})", R"({"a":1e999})", "渠道配置错误"},
  };
  for (const Case& c : cases) {
    // The manager and the files survive from the case before; both are cleared so that a null row
    // really finds no resource.
    SdkManager::Reset();
    std::remove((dir_.path() + "flow.json").c_str());
    std::remove((dir_.path() + "chnl.json").c_str());
    if (c.flow) WriteResource("flow.json", c.flow);
    if (c.chnl) WriteResource("chnl.json", c.chnl);
    log_.Clear();
    bool loaded = false, worked = false;
    auto& mgr = SdkManager::Instance();
    mgr.Init();
    EXPECT_FALSE(mgr.IsInited()) << c.line;
    EXPECT_TRUE(log_.Contains(c.line)) << c.line;
    mgr.Load([&] { loaded = true; });
    mgr.Work([&] { worked = true; });
    // No frame has run: after a failed Init both end actions are called from within Load and Work.
    EXPECT_TRUE(loaded && worked) << c.line;
    EXPECT_TRUE(mgr.LoadCompleted());
    // The game's calls still answer, through the empty facade.
    bool shown = false;
    // The value alone could not prove that the callback ran, since code already holds the enum's
    // zero value; shown does that.
    chnl::AdvertCode code{};
    EXPECT_FALSE(chnl::ChnlControl::Instance().ShowReward([&](chnl::AdvertCode c2) {
      shown = true;
      code = c2;
    }));
    EXPECT_TRUE(shown);
    EXPECT_EQ(code, chnl::AdvertCode::None);
  }
}

TEST_F(FlowTest, OddStepsEndAtOnce) {
  // Missing and non-list "servs", a non-object step, a name repeated, a service that
  // never reports, a non-integral kind, and services without entries.
  Describe(R"({"load":[{"kind":1},{"kind":1,"servs":"log"},7,
                       {"kind":1,"servs":["snd","log","log"]},
                       {"kind":1.5,"servs":["snd","cmt","cmt"]},
                       {"kind":1,"servs":["none1","none2"]}],
              "work":{"kind":1}})");
  bool done = false;
  Start(&done);
  // Start runs no frames, so all the steps must have ended inside Load.
  EXPECT_TRUE(done);
  EXPECT_TRUE(log_.Contains("named twice"));
  EXPECT_TRUE(log_.Contains("never reports"));
  bool worked = false;
  SdkManager::Instance().Work([&] { worked = true; });
  EXPECT_TRUE(worked);
  // Index 4 is the step with kind 1.5, which is taken as Call. The index also shows that the bare
  // 7 before it keeps its place in the list.
  EXPECT_EQ(SdkManager::Instance().LoadSteps()[4].kind, SdkManager::FlowType::Call);
}

TEST_F(FlowTest, IgnoredServicesAreInitialisedButNotCalled) {
  Describe(R"({"load":[{"kind":1,"servs":["log","fcm"]},{"kind":2,"servs":["fcm","log"]}]})");
  // Must come before Start, since Load runs the steps there. Skipping counts as a report: the load
  // ends although the check's code 500 was never sent.
  SdkManager::Instance().AddIgnoredFlowServer("fcm");
  bool done = false;
  Start(&done);
  EXPECT_TRUE(done);
  EXPECT_TRUE(log_.Contains("跳过流程 Call: fcm"));
  EXPECT_TRUE(tap_->checked_users.empty());
  EXPECT_EQ(tap_->init_calls, 1);
  // Load and Work each run once; a second call does nothing.
  bool again = false;
  // The end action of a second Load is dropped, not called at once, so no caller may wait for it.
  SdkManager::Instance().Load([&] { again = true; });
  EXPECT_FALSE(again);
}

TEST_F(FlowTest, CountryEntryIsPreferredAndRegisteredUnderThePlainName) {
  std::string region = engine::Device::RegionCode();
  std::string lower;
  // Entry names carry the region in lower case, so "CN" is looked up as "cmt_cn", while Cnty keeps
  // the original spelling.
  for (char c : region) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
  auto* facade = MakeFacade(R"({"cmt":{"hdlr":"AppleCmtHandler","key":"plain"},"cmt_)" + lower +
                            R"(":{"hdlr":"AppleCmtHandler","key":"country"}})");
  int reports = 0;
  facade->Init("cmt", [&] { ++reports; });
  EXPECT_EQ(reports, 1);
  ASSERT_NE(facade->Get("cmt"), nullptr);
  EXPECT_EQ(facade->Get("cmt")->key, "country");
  EXPECT_EQ(facade->Cnty(), region);
  // A second Init makes a second handler; the registry keeps the newer one.
  auto* first = facade->Get("cmt");
  facade->Init("cmt", [&] { ++reports; });
  EXPECT_NE(facade->Get("cmt"), first);
  // Both handlers were registered under "cmt", so the newer one replaced the entry instead of
  // adding a second.
  EXPECT_EQ(facade->ServiceCount(), 1u);
}

TEST_F(FlowTest, AbsentServicesAnswerAtOnce) {
  // A text and a fraction are not taken as whole numbers and read as 0. The services cover three
  // ways to be absent: a null handler, an unknown one, and no entry at all for "upd" and "reg".
  auto* facade = MakeFacade(R"({"plat":"x","chnl":2.5,"link":{"hdlr":null},"rec":{"hdlr":"Unknown"}})");
  EXPECT_EQ(facade->Plat(), 0);
  EXPECT_EQ(facade->Chnl(), 0);
  int calls = 0;
  for (const char* serv : {"link", "rec", "upd", "reg"}) facade->Init(serv, [&] { ++calls; });
  EXPECT_EQ(calls, 4);
  EXPECT_EQ(facade->ServiceCount(), 0u);
  facade->CallLink([&] { ++calls; });
  facade->CallRec([&] { ++calls; });
  facade->CallReg(nullptr);
  facade->CallLink(nullptr);
  // Four reports from Init plus one each from CallLink and CallRec; the two calls with a null
  // callback are accepted and add nothing.
  EXPECT_EQ(calls, 6);
  // Starts with old text to show that a refused check empties the output instead of leaving it as
  // it was.
  std::string word = "stale";
  EXPECT_FALSE(facade->CheckWord("anything", word));
  EXPECT_EQ(word, "");
  EXPECT_FALSE(facade->CanReward());
  EXPECT_FALSE(facade->CanPay());
  EXPECT_EQ(facade->OpenID(), "");
  EXPECT_EQ(facade->PrivUrl(), "");
  facade->AppendStat("e", 7);  // nothing to reach: no effect
  EXPECT_TRUE(stat_->calls.empty());
}

TEST_F(FlowTest, LoginIdentityIsStableAcrossRuns) {
  auto* facade = MakeFacade(R"({"log":{"hdlr":"QzrLogHandler","save":"Test.Ident"}})");
  facade->Init("log", nullptr);
  facade->Call("log", nullptr);
  std::string id = facade->UserID();
  ASSERT_EQ(id.size(), 32u);
  EXPECT_EQ(prefs_->GetString("Test.Ident"), id);
  EXPECT_EQ(facade->OpenID(), id + "_com.vq.tolmar");
  EXPECT_EQ(facade->UnionID(), id + "_Morvek");
  // Changing the stored value and logging in again shows that the preference decides, not the
  // identity kept in memory. It is taken as it stands, even though it is not 32 characters long.
  prefs_->SetString("Test.Ident", "kept");
  facade->Call("log", nullptr);
  EXPECT_EQ(facade->UserID(), "kept");
}

}  // namespace
