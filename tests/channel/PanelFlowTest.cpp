// The five panel services run by the flow against the endpoint stand-in in every
// scenario, their panels pressed by node path the way a player would.
#include <algorithm>
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "channel/Agrt/QzrAgrtHandler.h"
#include "channel/Cred/QzrCredHandler.h"
#include "channel/Link/QzrLinkHandler.h"
#include "channel/Rec/QzrRecHandler.h"
#include "channel/Upd/QzrUpdHandler.h"

namespace {

using endpoints::EndpointScenario;
using endpoints::EndpointServer;
using engine::ui::Driver;

class PanelFlowTest : public chnl_test::PanelTest {};

TEST_F(PanelFlowTest, EveryScenarioShowsThePanelsAndEndsTheSteps) {
  enum class Upd { None, Optional, Forced };
  struct Case {
    EndpointScenario scenario;
    Upd upd;
    std::size_t links, recs, creds;
    const char* key;   // copied from the first link row
    const char* val;   // copied from the first credentials row
  };
  const Case cases[] = {
      {EndpointScenario::Normal, Upd::None, 3, 3, 3, "tolmar-forum", "ISBN 978-7-0000-0000-1"},
      {EndpointScenario::OptionalUpdate, Upd::Optional, 3, 3, 3, "tolmar-forum", "ISBN 978-7-0000-0000-1"},
      {EndpointScenario::ForcedUpdate, Upd::Forced, 3, 3, 3, "tolmar-forum", ""},
      {EndpointScenario::Empty, Upd::None, 0, 0, 0, "", ""},
      // Entries lacking members, with a null member or a bad number are dropped.
      {EndpointScenario::Incomplete, Upd::None, 3, 1, 1, "tolmar-forum", "TOLMAR-0003"},
      {EndpointScenario::Malformed, Upd::None, 0, 0, 0, "", ""},
      {EndpointScenario::ErrorStatus, Upd::None, 0, 0, 0, "", ""},
      {EndpointScenario::Slow, Upd::None, 0, 0, 0, "", ""},
      {EndpointScenario::Oversized, Upd::None, 0, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EndpointServer::NameOf(c.scenario));
    chnl::SdkManager::Reset();
    NewEngine();
    log_.Clear();
    prefs_->DeleteAll();
    opener_->opened.clear();
    chnl::PlatGeneric::GetClipboard().SetText("");
    chnl::NetHandler::RequestOptions().timeout_seconds = c.scenario == EndpointScenario::Slow ? 0.3 : 60;
    EndpointServer server(c.scenario);
    ASSERT_TRUE(server.ok());
    Describe(server);
    Driver ui(*engine_, 0.05f);
    engine::Object* canvas = MakeCanvas();
    int behind = 0;
    engine::ui::CreateNode("Behind", canvas, 720, 1280)->AddComponent<engine::ui::Button>()->onClick.Add([&] {
      ++behind;
    });
    ASSERT_TRUE(RunLoad());
    auto& facade = chnl::ChnlControl::Instance();
    EXPECT_EQ(facade.GetAs<chnl::QzrLinkHandler>("link")->link_datas().size(), c.links);
    EXPECT_EQ(facade.GetAs<chnl::QzrCredHandler>("cred")->cred_datas().size(), c.creds);
    EXPECT_EQ(facade.PrivUrl(), "https://example.com/privacy");

    bool worked = false;
    chnl::SdkManager::Instance().Work([&] { worked = true; });

    // The agreement: modal, on top of everything, stored once agreed.
    ASSERT_TRUE(ui.Visible("Canvas/AgrtForm"));
    EXPECT_FALSE(ui.Click("Canvas/Behind"));
    engine::ui::PressAt(*engine_, 0, 630);  // the backdrop: no way around the question
    EXPECT_TRUE(ui.Visible("Canvas/AgrtForm"));
    EXPECT_EQ(behind, 0);
    auto agree = ui.Click("AgrtForm/Panel/ActionBar/AgreeBtn");
    ASSERT_TRUE(agree) << agree.message;
    EXPECT_EQ(prefs_->GetInt("Test.Agreed"), 1);
    EXPECT_GE(prefs_->save_count(), 1);

    // The update check.
    ui.Frames(1);
    EXPECT_EQ(ui.Find("AgrtForm"), nullptr);  // destroyed at the end of the frame
    EXPECT_EQ(ui.Visible("NupdForm"), c.upd == Upd::Optional);
    EXPECT_EQ(ui.Visible("FupdForm"), c.upd == Upd::Forced);
    const std::string download = server.Url("/download");
    if (c.upd == Upd::Optional) {
      EXPECT_EQ(prefs_->GetString("Test.LastVer"), "9.0.0");
      ASSERT_TRUE(ui.Click("NupdForm/Panel/ActionBar/UpdBtn"));
      EXPECT_EQ(opener_->opened, std::vector<std::string>{download});
      EXPECT_TRUE(ui.Visible("NupdForm"));  // the panel stays after opening the address
      ASSERT_TRUE(ui.Click("NupdForm/Panel/ActionBar/CloseBtn"));
      ui.Frames(1);
      EXPECT_EQ(ui.Find("NupdForm"), nullptr);
    }
    if (c.upd == Upd::Forced) {
      ASSERT_TRUE(ui.Click("FupdForm/Panel/ActionBar/UpdBtn"));
      EXPECT_EQ(opener_->opened, std::vector<std::string>{download});
      engine::ui::PressAt(*engine_, 0, 630);
      ui.Frames(20);
      // Nothing closes it, and the step it holds never ends.
      EXPECT_TRUE(ui.Visible("FupdForm"));
      EXPECT_FALSE(ui.Visible("CredForm"));
      EXPECT_FALSE(worked);
    } else {
      // The credentials step.
      ASSERT_TRUE(ui.Visible("CredForm"));
      EXPECT_EQ(Rows(ui, "CredForm"), c.creds);
      EXPECT_EQ(ui.Visible("CredForm/Panel/Content/EmptyDesc"), c.creds == 0);
      if (c.creds > 0) {
        const std::string row = RowPath("CredForm", "CredPage", 0);
        ASSERT_TRUE(ui.Click(row + "/CopyBtn"));
        EXPECT_EQ(Clipboard(), c.val);
        if (ui.Visible(row + "/SeekBtn")) {
          ASSERT_TRUE(ui.Click(row + "/SeekBtn"));
          EXPECT_EQ(opener_->opened.back(), server.Url("/lookup?id=1"));
        }
      }
      EXPECT_FALSE(worked);
      ASSERT_TRUE(ui.Click("CredForm/Panel/ActionBar/CloseBtn"));
      EXPECT_TRUE(worked);
      ui.Frames(1);
      EXPECT_EQ(ui.Find("CredForm"), nullptr);
    }

    // The settings screen's two buttons.
    int closed = 0;
    facade.CallLink([&] { ++closed; });
    ASSERT_TRUE(ui.Visible("LinkForm"));
    EXPECT_EQ(Rows(ui, "LinkForm"), c.links);
    if (c.links > 0) {
      ASSERT_TRUE(ui.Click(RowPath("LinkForm", "LinkPage", 0) + "/CopyBtn"));
      EXPECT_EQ(Clipboard(), c.key);
    }
    engine::ui::PressAt(*engine_, 0, 630);  // the backdrop closes a list panel
    EXPECT_EQ(closed, 1);
    ui.Frames(1);
    EXPECT_EQ(ui.Find("LinkForm"), nullptr);

    facade.CallRec([&] { ++closed; });
    ASSERT_TRUE(ui.Visible("RecForm"));
    EXPECT_EQ(Rows(ui, "RecForm"), c.recs);
    if (c.recs > 0) {
      const std::size_t before = opener_->opened.size();
      ASSERT_TRUE(ui.Click(RowPath("RecForm", "RecPage", 0) + "/DownBtn"));
      if (c.scenario == EndpointScenario::Incomplete) {
        // Its address is no http(s) one: refused.
        EXPECT_EQ(opener_->opened.size(), before);
        EXPECT_TRUE(log_.Contains("refused to open"));
      } else {
        ASSERT_EQ(opener_->opened.size(), before + 1);
        EXPECT_EQ(opener_->opened.back().rfind(server.Url("/game/"), 0), 0u);
      }
    }
    ASSERT_TRUE(ui.Click("RecForm/Panel/TitleBar/XBtn"));
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(behind, 0);

    if (c.scenario == EndpointScenario::Normal) {
      auto requests = server.Requests();
      EXPECT_NE(std::find(requests.begin(), requests.end(), "/cred?game_id=42&cnty_id=CN"), requests.end());
      EXPECT_NE(std::find(requests.begin(), requests.end(), "/upd?game_id=42&chnl_id=10000"), requests.end());
    }
    if (c.scenario == EndpointScenario::Incomplete) {
      EXPECT_TRUE(log_.Contains("LinkData: an entry without \"key\" was dropped"));
      EXPECT_TRUE(log_.Contains("CredData: an entry without \"val\" was dropped"));
      EXPECT_TRUE(log_.Contains("RecData: an entry without \"code\" was dropped"));
      EXPECT_TRUE(log_.Contains("RecData.Parse: "));  // "prio" no integer
    }
  }
}

TEST_F(PanelFlowTest, RowsShowTheirDownloadedIconsAndKeepThem) {
  EndpointServer server(EndpointScenario::Incomplete);
  Describe(server);
  Driver ui(*engine_, 0.05f);
  MakeCanvas();
  ASSERT_TRUE(RunLoad());
  auto& facade = chnl::ChnlControl::Instance();
  auto* links = facade.GetAs<chnl::QzrLinkHandler>("link");
  facade.CallLink(nullptr);
  auto page = [&](std::size_t i) {
    return ui.Find(RowPath("LinkForm", "LinkPage", i))->GetComponent<chnl::LinkPage>();
  };
  // Rows in reply order: the icon beyond the size limit, one that is missing, a good one.
  ASSERT_TRUE(RunUntil([&] { return page(2)->IconImage->texture != nullptr; }));
  ASSERT_TRUE(RunUntil([&] { return log_.Contains("Server Data Load 404"); }));
  ASSERT_TRUE(RunUntil([&] { return log_.Contains("icon not shown (image of 2048x4 beyond 1024x1024)"); }));
  EXPECT_EQ(page(0)->IconImage->texture, nullptr);
  EXPECT_EQ(page(0)->IconImage->sprite, "Sprite/unknown");
  EXPECT_EQ(page(1)->IconImage->sprite, "Sprite/unknown");
  EXPECT_EQ(page(2)->IconImage->texture->width, 96);
  EXPECT_EQ(links->link_datas()[2]->image, page(2)->IconImage->texture);
  // The jump button only where there is a path.
  EXPECT_FALSE(page(2)->JumpObj->ActiveSelf());
  const std::size_t asked = server.Requests().size();

  // Shown again: the kept icon, no new request for it; the failed ones are tried again.
  ASSERT_TRUE(ui.Click("LinkForm/Panel/ActionBar/CloseBtn"));
  ui.Frames(1);
  facade.CallLink(nullptr);
  EXPECT_EQ(page(2)->IconImage->texture, links->link_datas()[2]->image);
  ASSERT_TRUE(RunUntil([&] { return server.Requests().size() == asked + 2; }));
  auto requests = server.Requests();
  EXPECT_EQ(std::count(requests.begin(), requests.end(), "/icon/3.png"), 1);
}

TEST_F(PanelFlowTest, AnIconArrivingAfterItsPanelClosedIsDropped) {
  EndpointServer server(EndpointScenario::Normal);
  Describe(server);
  Driver ui(*engine_, 0.05f);
  MakeCanvas();
  ASSERT_TRUE(RunLoad());
  auto& facade = chnl::ChnlControl::Instance();
  auto* recs = facade.GetAs<chnl::QzrRecHandler>("rec");
  // Closed in the frame it opened, before any icon arrived: the downloads end with
  // their rows, nothing is written anywhere.
  facade.CallRec(nullptr);
  ASSERT_TRUE(ui.Click("RecForm/Panel/ActionBar/CloseBtn"));
  ui.Frames(1);
  ASSERT_EQ(ui.Find("RecForm"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return engine_->Http().ActiveCount() == 0; }));
  Frames(5);
  for (const auto& entry : recs->rec_datas()) EXPECT_EQ(entry->image, nullptr);
  // Opened again, the icons arrive and stay in the entries.
  facade.CallRec(nullptr);
  ASSERT_TRUE(RunUntil([&] {
    return std::all_of(recs->rec_datas().begin(), recs->rec_datas().end(),
                       [](const auto& e) { return e->prio <= 0 || e->image != nullptr; });
  }));
}

TEST_F(PanelFlowTest, TheOptionalUpdateIsShownOncePerNewestVersion) {
  EndpointServer server(EndpointScenario::OptionalUpdate);
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    chnl::SdkManager::Reset();
    NewEngine();
    Describe(server);
    WriteResource("flow.json", R"({"load":[{"kind":1,"servs":["upd"]}],"work":[{"kind":2,"servs":["upd"]}]})");
    Driver ui(*engine_, 0.05f);
    MakeCanvas();
    ASSERT_TRUE(RunLoad());
    bool worked = false;
    chnl::SdkManager::Instance().Work([&] { worked = true; });
    EXPECT_EQ(ui.Visible("NupdForm"), run == 0);
    EXPECT_EQ(worked, run == 1);
    if (run == 0) ASSERT_TRUE(ui.Click("NupdForm/Panel/TitleBar/XBtn"));
    EXPECT_TRUE(worked);
  }
}

TEST_F(PanelFlowTest, ASecondCallReplacesThePanelStillShown) {
  EndpointServer server(EndpointScenario::Normal);
  Describe(server);
  Driver ui(*engine_, 0.05f);
  engine::Object* canvas = MakeCanvas();
  ASSERT_TRUE(RunLoad());
  int first = 0, second = 0;
  chnl::ChnlControl::Instance().CallLink([&] { ++first; });
  engine::Object* old = ui.Find("LinkForm");
  chnl::ChnlControl::Instance().CallLink([&] { ++second; });
  // The old panel's close no longer closes anything; the new one ends the call.
  old->Find("Panel/ActionBar/CloseBtn")->GetComponent<engine::ui::Button>()->onClick.Invoke();
  EXPECT_EQ(first + second, 0);
  ui.Frames(1);
  std::size_t shown = 0;
  for (std::size_t i = 0; i < canvas->ChildCount(); ++i) shown += canvas->GetChild(i)->name() == "LinkForm";
  EXPECT_EQ(shown, 1u);
  ASSERT_TRUE(ui.Click("LinkForm/Panel/ActionBar/CloseBtn"));
  EXPECT_EQ(first, 0);  // replaced, as any Call replaces the pending report
  EXPECT_EQ(second, 1);
}

TEST_F(PanelFlowTest, WithoutACanvasThePanelServicesReportAtOnce) {
  EndpointServer server(EndpointScenario::OptionalUpdate);
  Describe(server);
  ASSERT_TRUE(RunLoad());
  log_.Clear();
  bool worked = false;
  chnl::SdkManager::Instance().Work([&] { worked = true; });
  EXPECT_TRUE(worked);
  int calls = 0;
  chnl::ChnlControl::Instance().CallLink([&] { ++calls; });
  chnl::ChnlControl::Instance().CallRec([&] { ++calls; });
  EXPECT_EQ(calls, 2);
  // The agreement, the update, the credentials, the links, the games.
  EXPECT_EQ(log_.Texts(engine::LogLevel::Error).size(), 5u);
  EXPECT_TRUE(log_.Contains("没有找到Canvas"));
  EXPECT_EQ(prefs_->GetInt("Test.Agreed"), 0);
}

TEST_F(PanelFlowTest, TheAgreementAlreadyGivenAsksNothingAndRefusingQuits) {
  EndpointServer server(EndpointScenario::Normal);
  Describe(server);
  WriteResource("flow.json", R"({"load":[{"kind":1,"servs":["agrt"]}],"work":[{"kind":2,"servs":["agrt"]}]})");
  Driver ui(*engine_, 0.05f);
  MakeCanvas();
  ASSERT_TRUE(RunLoad());
  prefs_->SetInt("Test.Agreed", 1);
  bool worked = false;
  chnl::SdkManager::Instance().Work([&] { worked = true; });
  EXPECT_TRUE(worked);
  EXPECT_EQ(ui.Find("AgrtForm"), nullptr);

  prefs_->SetInt("Test.Agreed", 0);
  chnl::ChnlControl::Instance().CallAgrt(nullptr);
  ASSERT_TRUE(ui.Visible("AgrtForm"));
  ASSERT_TRUE(ui.Click("AgrtForm/Panel/ActionBar/RefuseBtn"));
  EXPECT_EQ(chnl::PlatGeneric::ExitCount(), 1);
  EXPECT_TRUE(engine_->QuitRequested());
  EXPECT_EQ(prefs_->GetInt("Test.Agreed"), 0);
}

}  // namespace
