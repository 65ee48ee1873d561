// A season of the shipped world in the real game scene: the start view makes the game,
// the guide is read, the day clock runs and the shell's event dispatcher hands every
// player event to its screen, where the default button is pressed. The saved game is
// the document the headless runner's answers give with the same seed.
#include <filesystem>
#include <fstream>

#include "ScreensWorld.h"
#include "channel/SdkManager.h"
#include "engine/Prefs.h"
#include "framework/GameToolFiles.h"
#include "shell/ChiefControl.h"
#include "shell/ShellScenes.h"
#include "world/union/CntryData.h"

namespace {

using DispatcherSeason = GameSceneTest;

TEST_F(DispatcherSeason, TheDefaultButtonsInTheGameScenePlayTheHeadlessRunnersGame) {
  engine::LogCapture log;
  engine_ = std::make_unique<engine::Engine>();
  driver_ = std::make_unique<ShellDriver>(*engine_, 0.1f);
  screens::RegisterScreensI();
  SceneValues values;
  values.DayLength = 0.1f;  // a day each clock step
  values.TalkSpeed = 0.001f;
  ShellScenes::Register(*engine_, values);
  engine_->LoadScene("load");
  ShellDriver& d = *driver_;
  ASSERT_TRUE(d.RunUntil([&] { return d.Visible("Canvas/StartControl"); }, 30));
  constexpr std::uint64_t kSeed = 21;
  GameTool::SetSeed(kSeed);
  ASSERT_TRUE(d.Click("Canvas/StartControl/ArchivePanel/Row0"));
  ASSERT_TRUE(d.RunUntil([&] { return d.IsOpen("GuideControl"); }, 60));
  // The calendar holds while the guide is read.
  const int start = DataManager::Instance().Chief().Today();
  for (int i = 0; i < 60 && d.IsOpen("GuideControl"); ++i) {
    d.Click("GuideControl/Panel/ActionBar/OnButtonClick");
    d.Frames(1);
  }
  ASSERT_FALSE(d.IsOpen("GuideControl"));
  ChiefData& root = DataManager::Instance().Chief();
  const int year = root.TimeMgr()->CurrentYear();
  int answered = 0;
  // Until the new year's first day has ended (a day may take several frames) and its
  // events are answered, as the runner answers them.
  auto year_done = [&] {
    return root.TimeMgr()->CurrentYear() != year && !ChiefControl::Instance()->DayInProgress() &&
           !root.EventMgr()->First();
  };
  for (int frame = 0; frame < 20000 && !year_done(); ++frame) {
    d.Frames(1);
    for (const std::string& name : EventScreenNames()) {
      if (d.IsOpen(name)) {
        PressDefault(d, name);
        ++answered;
      }
    }
  }
  ASSERT_NE(root.TimeMgr()->CurrentYear(), year);
  ChiefControl::Instance()->StopWork();
  EXPECT_GT(answered, 20);
  const std::string window = Json::Write(JsonValue(root.Pack()));

  // The headless runner's game: the same new game, the guide's start amounts, its answers.
  DataManager headless(DataManager::Instance().Key());
  GameTool::SetSeed(kSeed);
  JsonObject table;
  table.Set("index", 0);
  table.Set("cntry", root.Master()->ID());
  table.Set("time", start);
  ASSERT_TRUE(headless.SyncCreate(table));
  ChiefData& h = headless.Chief();
  h.Guide(1);
  h.Master()->AddMoney(static_cast<std::int64_t>(ConfManager::Instance().GetConstInt("DefaultInitMoney")));
  h.Master()->AddPower(ConfManager::Instance().GetConstInt("DefaultInitPower"));
  while (h.TimeMgr()->CurrentYear() == year) {
    h.TimeMgr()->Work();
    while (h.EventMgr()->First()) {
      DefaultAnswers::Answer(h, *h.EventMgr()->First());
      h.EventMgr()->Remove();
    }
  }
  const std::string runner = Json::Write(JsonValue(h.Pack()));
  EXPECT_EQ(window.size(), runner.size());
  std::size_t at = 0;
  while (at < window.size() && at < runner.size() && window[at] == runner[at]) ++at;
  EXPECT_TRUE(window == runner) << "the game played in the scene differs from the headless runner's at " << at
                                << ":\n" << window.substr(at > 300 ? at - 300 : 0, 600) << "\n----\n"
                                << runner.substr(at > 300 ? at - 300 : 0, 600);
  // The channel's servers are not there in tests; nothing else may fail.
  for (const std::string& e : log.Texts(engine::LogLevel::Error)) {
    if (e.find("Server Data Load Fail") == std::string::npos) ADD_FAILURE() << e;
  }
}

}  // namespace
