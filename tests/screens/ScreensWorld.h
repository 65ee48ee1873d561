// The fixture of the screens' tests: the shipped data set and a new game of the
// shipped world in a storage folder of its own, every screen of this suite built
// hidden on a canvas with the toast box, driven by a ShellDriver; and a season runner
// that answers the player's events through their screens the way the event dispatcher
// hands them over (one at a time, the event leaving the queue when its screen closes).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel/SdkManager.h"
#include "engine/Prefs.h"
#include "framework/GameToolFiles.h"
#include "config/ConfManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/EventData.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "screens/ScreensI.h"
#include "screens/common/ScreenData.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "shell/ShellDriver.h"
#include "shell/TipsControl.h"
#include "testing/TempDir.h"
#include "world/ChiefData.h"
#include "world/season/DataManager.h"
#include "world/season/DefaultAnswers.h"

// The node named `name` anywhere below o.
inline engine::Object* FindBelow(engine::Object* o, const std::string& name) {
  if (!o) return nullptr;
  if (o->name() == name) return o;
  for (std::size_t i = 0; i < o->ChildCount(); ++i) {
    if (engine::Object* hit = FindBelow(o->GetChild(i), name)) return hit;
  }
  return nullptr;
}

// Presses the button named `button` of the screen as a player would.
inline void PressIn(ShellDriver& driver, const std::string& screen_name, const std::string& button) {
  FormControl* f = FormRegistry::Instance().Find(screen_name);
  ASSERT_NE(f, nullptr) << screen_name;
  engine::Object* b = FindBelow(f->object(), button);
  ASSERT_NE(b, nullptr) << screen_name << "/" << button;
  std::string path;
  for (engine::Object* o = b; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
  auto r = driver.Click(path);
  ASSERT_TRUE(r) << r.message;
}

// The default buttons of the event screens: what the headless runner answers.
inline void PressDefault(ShellDriver& driver, const std::string& name) {
  if (name == "MatchDual" || name == "MatchStart" || name == "MatchOver" || name == "AwardGive" ||
      name == "FigureOccur" || name == "ClubCreate") {
    PressIn(driver, name, "LeftButton");
  } else if (name == "RelayChose") {
    PressIn(driver, name, "RightButton");
  } else if (name == "MatchSetup") {
    PressIn(driver, name, "ComfirmButton");
  } else if (name == "CoachRenew") {
    PressIn(driver, name, "RightButton");
    // Without the money for the new wage the renewal only shows the refusal.
    if (driver.IsOpen(name)) PressIn(driver, name, "LeftButton");
  } else {
    ADD_FAILURE() << "no screen answers \"" << name << "\"";
  }
}

// The event screens, by their events' names.
inline const std::vector<std::string>& EventScreenNames() {
  static const std::vector<std::string> names = {"FigureOccur", "ClubCreate", "CoachRenew", "RelayChose", "MatchStart",
                                                 "MatchSetup",  "MatchDual",  "MatchOver",  "AwardGive"};
  return names;
}

class ScreensWorld : public ::testing::Test {
 protected:
  static constexpr const char* kKey = "screenstestkeyscreenstestkey0123";

  ScreensWorld() {
    engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
    engine::Storage::SetRoot(dir_.path());
    ConfManager::Instance().LoadAll();
    FormManager::Instance().Init();
    FormRegistry::Instance().Reset(true);
    screens::RegisterScreensI();
  }
  ~ScreensWorld() override {
    screen::UseChief(nullptr);
    FormRegistry::Instance().Reset(true);
    FormManager::Instance().Init();
    engine::Storage::SetRoot(engine::Storage::DefaultRoot());
  }

  // A new game of the shipped world with the seed, the screens built and bound to it.
  void NewGame(std::uint64_t seed = 7) {
    GameTool::SetSeed(seed);
    dm_ = std::make_unique<DataManager>(kKey);
    ASSERT_TRUE(dm_->SyncLoad());
    JsonObject table;
    table.Set("index", 0);
    table.Set("cntry", ConfManager::Instance().GetConstInt("DefaultSelectCntry"));
    table.Set("time", ConfManager::Instance().GetConstInt("DefaultStartDate"));
    ASSERT_TRUE(dm_->SyncCreate(table));
    screen::UseChief(&dm_->Chief());
    if (!built_) {
      FormRegistry::Instance().BuildAll(canvas);
      kit::BuildToastBox(canvas)->AddComponent<TipsControl>();
      built_ = true;
    }
  }

  ChiefData& Root() { return dm_->Chief(); }
  EventMgr& Events() { return *Root().EventMgr(); }

  // Opens the head event's screen with the event's own arguments, as its handler
  // does: the event leaves the queue when the screen closes.
  bool OpenHead() {
    EventData* head = Events().First();
    if (!head) return false;
    EventMgr* events = &Events();
    return driver.Open(head->name, head->args, [events] { events->Remove(); });
  }

  // Runs days until `until` holds or the year is over; every event goes to its screen
  // and `answer` answers it there (it must close the screen). False when an event's
  // screen was left open.
  using Answer = std::function<void(const std::string& name)>;
  bool RunDays(int days, const Answer& answer, const std::function<bool()>& until = nullptr) {
    for (int d = 0; d < days; ++d) {
      Root().TimeMgr()->Work();
      for (int n = 0; n < 10000 && Events().First(); ++n) {
        const std::string name = Events().First()->name;
        if (!OpenHead()) return false;
        answer(name);
        // The dispatcher hands the next event over only once no screen is open.
        if (!driver.RunUntil([] { return !FormManager::Instance().CheckOpen(); }, 600)) {
          ADD_FAILURE() << "the screen of \"" << name << "\" stayed open\n" << driver.DumpTree();
          return false;
        }
      }
      if (until && until()) return true;
    }
    return true;
  }

  // Days with the default answers until the head event is `name` (left unanswered).
  bool RunToEvent(const std::string& name, int days = 400) {
    for (int d = 0; d < days; ++d) {
      Root().TimeMgr()->Work();
      while (EventData* head = Events().First()) {
        if (head->name == name) return true;
        const std::string n = head->name;
        if (!OpenHead()) return false;
        PressDefault(n);
        if (FormManager::Instance().CheckOpen()) return false;
      }
    }
    return false;
  }

  void PressDefault(const std::string& name) { ::PressDefault(driver, name); }

  // The node named `name` anywhere below the screen's object.
  engine::Object* Node(const std::string& screen_name, const std::string& name) {
    FormControl* f = FormRegistry::Instance().Find(screen_name);
    return f ? FindBelow(f->object(), name) : nullptr;
  }
  std::string Text(const std::string& screen_name, const std::string& name) {
    engine::Object* n = Node(screen_name, name);
    const engine::ui::Text* t = n ? kit::TextOf(n) : nullptr;
    return t ? t->text() : std::string("<no node " + name + ">");
  }
  void Press(const std::string& screen_name, const std::string& button) { PressIn(driver, screen_name, button); }
  template <class T>
  T* Screen(const std::string& name) {
    return driver.Screen<T>(name);
  }

  testing_support::TempDir dir_;
  engine::Engine engine;
  ShellDriver driver{engine};
  engine::Object* canvas = kit::BuildCanvas();
  std::unique_ptr<DataManager> dm_;
  bool built_ = false;
};

// The real game scene on a fresh save folder and preference file: the fixture of the
// tests that play through the start view, the guide and the day clock. The test makes
// engine_ and driver_ itself, so it can choose the scene values.
class GameSceneTest : public ::testing::Test {
 protected:
  GameSceneTest() {
    engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
    engine::Storage::SetRoot(dir_.path());
    DataManager& dm = DataManager::Instance();
    GameTool::AddFolder("Datas");
    GameTool::SaveFile(DataManager::kBriefName, dm.Key(), "{\"briefs\": {}}", nullptr);
    dm.SyncLoad();
    std::filesystem::remove_all(dir_.path() + "Datas");
    engine::Prefs::Install(std::make_unique<engine::FilePrefStore>(dir_.path() + "prefs"));
    chnl::SdkManager::Reset();
    FormManager::Instance().Init();
    FormRegistry::Instance().Reset(true);
    screen::UseChief(nullptr);
  }
  ~GameSceneTest() override {
    driver_.reset();
    engine_.reset();
    FormRegistry::Instance().Reset(true);
    FormManager::Instance().Init();
    chnl::SdkManager::Reset();
    engine::Storage::SetRoot(engine::Storage::DefaultRoot());
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
  }

  testing_support::TempDir dir_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<ShellDriver> driver_;
};
