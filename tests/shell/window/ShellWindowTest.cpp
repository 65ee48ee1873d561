// The game played through the real window: start-up, a new game through the guide,
// a month of days, the saving screen, the settings and the slot-clearing question, every press a mouse event
// pushed into SDL's queue at the pressed node's place in the window. Screenshots of
// each scene and screen go to test-output/shell, named after their classes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "engine/gfx/Window.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "shell/ChiefControl.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "shell/ShellScenes.h"
#include "testing/TempDir.h"
#include "testing/WindowChild.h"
#include "world/ChiefData.h"
#include "world/season/DataManager.h"

namespace {

using engine::Object;
namespace gfx = engine::gfx;
namespace ui = engine::ui;

const char* kChild = "TOLMAR_SHELL_WINDOW_CHILD";

class ShellWindow {
 public:
  explicit ShellWindow(gfx::Window& win, engine::Engine& eng) : win_(win), eng_(eng) {}

  // One frame at the game's pace, as the window runs them.
  void Frame() {
    eng_.StepRealtime();
    win_.DrawFrame(eng_);
    eng_.WaitForNextFrame();
  }
  bool RunUntil(const std::function<bool()>& pred, int max_frames) {
    for (int i = 0; i < max_frames; ++i) {
      if (pred()) return true;
      Frame();
    }
    return pred();
  }
  Object* Find(const std::string& path) const {
    for (std::size_t i = 0; i < eng_.RootCount(); ++i) {
      Object* root = eng_.GetRoot(i);
      if (root->name() == "Canvas") return root->Find(path);
    }
    return nullptr;
  }
  bool Visible(const std::string& path) const {
    Object* o = Find(path);
    return o && o->ActiveInHierarchy();
  }
  // A left click at the node's centre, as the mouse makes it.
  bool Click(const std::string& path) {
    Object* o = Find(path);
    if (!o || !o->ActiveInHierarchy()) {
      ADD_FAILURE() << "nothing to press at " << path;
      return false;
    }
    const ui::WorldRect r = ui::RectOf(o)->World();
    const gfx::CanvasMap& m = win_.canvas();
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.x = static_cast<int>(m.ToWindowX(r.CenterX()));
    e.button.y = static_cast<int>(m.ToWindowY(r.CenterY()));
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.state = SDL_RELEASED;
    SDL_PushEvent(&e);
    Frame();
    Frame();
    return true;
  }
  void Shot(const std::string& name) {
    ASSERT_TRUE(RunUntil([&] { return win_.FontsReady(); }, 900));
    const std::string dir = std::string(TOLMAR_BINARY_DIR) + "/test-output/shell";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(win_.SaveScreenshot(dir + "/" + name + ".png")) << name;
  }

 private:
  gfx::Window& win_;
  engine::Engine& eng_;
};

bool Open(const char* screen) {
  FormControl* f = FormRegistry::Instance().Find(screen);
  return f && FormManager::Instance().IsOpen(f);
}

TEST(ShellWindowTest, PlaysAMonthWithTheMouseAndTakesScreenshots) {
  if (!testing_support::InWindowChild(kChild)) {
    ASSERT_EQ(testing_support::RunWindowChild("ShellWindowTest.PlaysAMonthWithTheMouseAndTakesScreenshots", kChild), 0);
    return;
  }
  testing_support::TempDir dir;
  engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
  engine::Storage::SetRoot(dir.path());
  engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
  engine::Engine eng;
  gfx::WindowOptions options;
  options.audio = false;
  options.background_fonts = true;  // as the game opens it
  std::string why;
  std::unique_ptr<gfx::Window> win = gfx::Window::Open(options, &why);
  ASSERT_TRUE(win) << why;
  SceneValues values;
  values.DayLength = 0.1f;  // a day a clock step: a month in a few seconds
  values.TalkSpeed = 0.02f;
  ShellScenes::Register(eng, values);
  eng.LoadScene("load");
  ui::InstallUiFrameHook(eng);
  eng.SetInputHook([&] { win->PollInput(eng); });
  ShellWindow w(*win, eng);

  ASSERT_TRUE(w.RunUntil([&] { return w.Visible("LoadingText") && !w.Find("LoadingText")->GetComponent<ui::Text>()->text().empty(); }, 50));
  for (int i = 0; i < 14; ++i) w.Frame();
  w.Shot("LoadControl");
  ASSERT_TRUE(w.RunUntil([&] { return w.Visible("StartControl"); }, 600));
  w.Frame();

  ASSERT_TRUE(w.Click("StartControl/ArchivePanel/Row0"));
  ASSERT_TRUE(w.RunUntil([&] { return Open("GuideControl"); }, 600));
  for (int i = 0; i < 30; ++i) w.Frame();
  w.Shot("GuideControl");
  for (int i = 0; i < 40 && Open("GuideControl"); ++i) w.Click("Forms/GuideControl/Panel/ActionBar/OnButtonClick");
  ASSERT_FALSE(Open("GuideControl"));

  ChiefData& root = DataManager::Instance().Chief();
  const int start = root.Today();
  // A month of play: the days pass and the events get their default answers.
  ASSERT_TRUE(w.RunUntil([&] { return root.Today() >= start + 100; }, 3000)) << root.Today();
  // On, for the picture, until an offer button or a competition badge shows (a month at most).
  w.RunUntil([&] {
    Object* pills = w.Find("ChiefControl/LayoutControl/Pills");
    for (std::size_t i = 0; pills && i < pills->ChildCount(); ++i)
      if (pills->GetChild(i)->ActiveSelf()) return true;
    return root.Today() >= start + 200;
  }, 3000);
  for (int i = 0; i < 3; ++i) w.Frame();
  w.Shot("LayoutControl");

  ASSERT_TRUE(w.RunUntil([&] { return !FormManager::Instance().CheckOpen(); }, 300));
  ASSERT_TRUE(w.Click("ChiefControl/LayoutControl/BottomBar/OnSaveClick"));
  EXPECT_TRUE(Open("SaveControl"));
  w.Shot("SaveControl");
  ASSERT_TRUE(w.RunUntil([&] { return !Open("SaveControl"); }, 300));
  EXPECT_EQ(DataManager::Instance().GetBrief(0)->Time(), root.Today());

  ASSERT_TRUE(w.Click("ChiefControl/LayoutControl/BottomBar/OnSetupClick"));
  EXPECT_TRUE(Open("SetupControl"));
  for (int i = 0; i < 3; ++i) w.Frame();
  w.Shot("SetupControl");
  ASSERT_TRUE(w.Click("Forms/SetupControl/Panel/Content/OnExitClick"));
  EXPECT_TRUE(w.Visible("StartControl"));
  for (int i = 0; i < 60; ++i) w.Frame();  // the toasts of the month have gone
  w.Shot("StartControl");
  ASSERT_TRUE(w.Click("StartControl/ArchivePanel/Row0/Oprt"));
  EXPECT_TRUE(Open("OnfileDelete"));
  w.Shot("OnfileDelete");
  ASSERT_TRUE(w.Click("Forms/OnfileDelete/Panel/ActionBar/RightButton"));
  EXPECT_FALSE(Open("OnfileDelete"));
  EXPECT_FALSE(DataManager::Instance().GetBrief(0)->Empty());
  eng.SetInputHook(nullptr);
  engine::Storage::SetRoot(engine::Storage::DefaultRoot());
}

}  // namespace
