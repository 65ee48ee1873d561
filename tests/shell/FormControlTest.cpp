/*
 * Checks the life of a screen: the order of its hooks, when its close action runs, how long it
 * counts as open, and which screen receives a press. BuildScreen wraps a LogForm whose hooks
 * append "name.Hook" to the shared g_calls; the close button calls Close(), and a tap on the
 * backdrop has the same effect. The fixture clears that log before building, since it outlives a
 * single test, and registers A and B first so that the tests can open them by name through the
 * driver.
 */
#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "engine/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/Widgets.h"
#include "shell/BlankBtn.h"
#include "shell/FormControl.h"
#include "shell/ViewControl.h"

namespace {

std::vector<std::string> g_calls;

class LogForm : public FormControl {
 public:
  // Runs inside OnOpen, after the log entry, so a test can act while the screen is still opening.
  std::function<void(LogForm&)> on_open;

 protected:
  void OnInit() override { g_calls.push_back(object()->name() + ".OnInit"); }
  void OnOpen() override {
    g_calls.push_back(object()->name() + ".OnOpen");
    if (on_open) on_open(*this);
  }
  void OnShow() override { g_calls.push_back(object()->name() + ".OnShow"); }
  void OnHide() override { g_calls.push_back(object()->name() + ".OnHide"); }
  void OnClose() override { g_calls.push_back(object()->name() + ".OnClose"); }
};

class LogView : public ViewControl {};

// A screen: full-screen backdrop with BlankBtn, a content panel holding a close button.
FormControl* BuildScreen(engine::Object* parent, const std::string& name) {
  auto* form = BuildForm<LogForm>(parent, name);
  engine::Object* obj = form->object();
  engine::ui::RectTransform& r = engine::ui::EnsureRect(obj);
  r.Stretch();
  engine::Object* content = engine::ui::CreateNode("Content", obj, 400, 400);
  engine::Object* close = engine::ui::CreateNode("OnCloseClick", content, 100, 60);
  close->SetLocalPosition(0, -150, 0);
  // The handler tests this reference before using it, so a press after the form has gone does
  // nothing.
  engine::Ref<FormControl> self(form);
  close->AddComponent<engine::ui::Button>()->onClick.AddLayout([self] {
    if (self) self->Close();
  });
  obj->AddComponent<BlankBtn>();
  return form;
}

class Screens : public ShellScene {
 protected:
  void SetUp() override {
    g_calls.clear();
    for (const char* n : {"A", "B"}) {
      // The builders run later, in Build(), so n is captured by value; it points to a string
      // literal, which outlives the loop.
      FormRegistry::Instance().Register(n, [n](engine::Object* p) { return BuildScreen(p, n); });
    }
    Build();
  }
  LogForm* Form(const char* n) { return driver.Screen<LogForm>(n); }
};

TEST_F(Screens, OpenAndCloseRunInOrder) {
  std::vector<std::string> expect;
  int closed = 0;
  ASSERT_TRUE(driver.Open("A", nullptr, [&] {
    g_calls.push_back("action");
    EXPECT_TRUE(driver.AnyOpen());  // still in the set while the action runs
    ++closed;
  }));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.OnInit", "A.OnShow", "A.OnOpen"}));
  EXPECT_TRUE(driver.IsOpen("A"));
  g_calls.clear();
  ASSERT_TRUE(driver.Click("A/Content/OnCloseClick")) << driver.DumpTree();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.OnHide", "A.OnClose", "action"}));
  EXPECT_FALSE(driver.AnyOpen());
  // Reopened: no second OnInit; closing again runs no old action.
  g_calls.clear();
  driver.Open("A");
  Form("A")->Close();
  Form("A")->Close();  // a closed screen: hooks only
  EXPECT_EQ(g_calls, (std::vector<std::string>{"A.OnShow", "A.OnOpen", "A.OnHide", "A.OnClose", "A.OnHide",
                                               "A.OnClose"}));
  EXPECT_EQ(closed, 1);
  engine::LogCapture log;
  EXPECT_FALSE(driver.Open("Nope"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(Screens, OnlyTheLatestCloseActionRunsOnce) {
  std::string ran;
  driver.Open("A", nullptr, [&] { ran += "1"; });
  // Opening A again replaces its close action and still counts it once. The first Close() uses
  // that action up, so ran ends as "2", not "12" or "22".
  driver.Open("A", nullptr, [&] { ran += "2"; });
  EXPECT_EQ(FormManager::Instance().OpenCount(), 1u);
  Form("A")->Close();
  Form("A")->Close();
  EXPECT_EQ(ran, "2");
}

TEST_F(Screens, GameStaysHeldWithoutGapBetweenScreens) {
  // B opened by A's close action, then A opens B just before closing itself.
  driver.Open("A", nullptr, [&] { driver.Open("B"); });
  // A is still in the open set while its action opens B, so the set does not run empty in between.
  Form("A")->Close();
  EXPECT_TRUE(driver.IsOpen("B"));
  EXPECT_FALSE(driver.IsOpen("A"));
  driver.Open("A");
  Form("B")->Close();
  EXPECT_TRUE(driver.AnyOpen());
  Form("A")->Close();
  EXPECT_FALSE(driver.AnyOpen());
}

TEST_F(Screens, ClosingWhileOpeningDoesNotHoldTheGame) {
  int closed = 0;
  // Close() runs here before Open has returned. The close action must already be stored by then,
  // or closed would stay 0, and the rest of the opening must not put A back into the set.
  Form("A")->on_open = [](LogForm& f) { f.Close(); };
  driver.Open("A", nullptr, [&] { ++closed; });
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(Form("A")->IsShow());
  EXPECT_FALSE(driver.AnyOpen());
}

TEST_F(Screens, CloseActionReopeningTheSameScreenKeepsItOpen) {
  int second = 0;
  // The inner Open happens while the first close is still finishing. The remainder of that close
  // must leave the new opening and its new action alone.
  driver.Open("A", nullptr, [&] { driver.Open("A", nullptr, [&] { ++second; }); });
  Form("A")->Close();
  EXPECT_TRUE(Form("A")->IsShow());
  EXPECT_TRUE(driver.IsOpen("A"));
  Form("A")->Close();
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(driver.AnyOpen());
}

TEST_F(Screens, ModalBackdropRefusesPressesBelowAndClosesOnTap) {
  int hud = 0;
  engine::Object* hud_btn = engine::ui::CreateNode("OnHudClick", canvas, 100, 100);
  hud_btn->SetLocalPosition(0, 500, 0);
  hud_btn->AddComponent<engine::ui::Button>()->onClick.AddLayout([&] { ++hud; });
  ASSERT_TRUE(driver.Click("OnHudClick"));
  int closed = 0;
  driver.Open("A", nullptr, [&] { ++closed; });
  EXPECT_FALSE(driver.Click("OnHudClick"));
  // The content takes its own taps; the backdrop closes like the close button.
  EXPECT_NE(engine::ui::PressAt(engine, 0, 0), nullptr);
  EXPECT_TRUE(driver.IsOpen("A"));
  // The content ends at y = 200, so this lands on the backdrop, right over the HUD button. That
  // hud stays at 1 shows that the closing tap does not also reach the button below.
  engine::ui::PressAt(engine, 0, 500);
  EXPECT_FALSE(driver.IsOpen("A"));
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(hud, 1);
  EXPECT_TRUE(driver.Click("OnHudClick"));
}

TEST_F(Screens, NewestScreenIsOnTopAndViewsNeverHold) {
  driver.Open("B");
  driver.Open("A");
  EXPECT_FALSE(driver.Click("B/Content/OnCloseClick"));
  EXPECT_TRUE(driver.Click("A/Content/OnCloseClick"));
  EXPECT_TRUE(driver.Click("B/Content/OnCloseClick"));

  engine::Object* v = engine::ui::CreateNode("MainView", canvas, 720, 1280, false);
  auto* view = v->AddComponent<LogView>();
  view->Show();
  EXPECT_TRUE(view->IsShow());
  EXPECT_FALSE(driver.AnyOpen());
}

}  // namespace
