// The whole road of the app shell, headless on the shipped world: start-up through the
// loading scene, the start view and its slots, a new game through the guide, the day
// clock, saving, leaving and loading again; and the event dispatcher's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "channel/Ads/AdSdk.h"
#include "channel/Chnl/ChnlControl.h"
#include "channel/SdkManager.h"
#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Input.h"
#include "framework/DateMgr.h"
#include "framework/GameToolFiles.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "shell/ChiefControl.h"
#include "shell/DebugControl.h"
#include "shell/DecorRandom.h"
#include "shell/LayoutControl.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "shell/GameControl.h"
#include "shell/Kit.h"
#include "shell/LoadControl.h"
#include "shell/ShellDriver.h"
#include "shell/ShellScenes.h"
#include "shell/SoundControl.h"
#include "shell/StartControl.h"
#include "shell/TipsControl.h"
#include "testing/TempDir.h"
#include "world/ChiefData.h"
#include "world/season/DataManager.h"
#include "world/union/CntryData.h"

namespace {

using engine::Object;
namespace fs = std::filesystem;

// A test screen for the dispatcher: a modal panel that records its openings.
class EventScreen : public FormControl {
 public:
  static inline std::vector<std::string> opened;
  bool fail = false;

 protected:
  void OnOpen() override {
    opened.push_back(object()->name());
    if (fail) throw std::runtime_error("an id that names nothing");
  }
};

FormRegistry::Builder EventBuilder(const std::string& name, bool fail = false) {
  return [name, fail](Object* parent) {
    EventScreen* f = BuildForm<EventScreen>(parent, name);
    f->fail = fail;
    kit::BuildModal(f->object(), {.title = name, .content_height = 200});
    return f;
  };
}

class ShellRoad : public ::testing::Test {
 protected:
  ShellRoad() : old_resources(engine::Resources::Folder()) {
    engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
    engine::Storage::SetRoot(dir.path());
    prefs_path = dir.path() + "prefs";
    // The slot manager lives for the process: it forgets an earlier test's slots by
    // reading an empty summary file, which then goes again.
    DataManager& dm = DataManager::Instance();
    GameTool::AddFolder("Datas");
    GameTool::SaveFile(DataManager::kBriefName, dm.Key(), "{\"briefs\": {}}", nullptr);
    dm.SyncLoad();
    fs::remove_all(dir.path() + "Datas");
    engine::Prefs::Install(std::make_unique<engine::FilePrefStore>(prefs_path));
    chnl::SdkManager::Reset();
    FormManager::Instance().Init();
    FormRegistry::Instance().Reset(true);
    EventScreen::opened.clear();
  }
  ~ShellRoad() override {
    driver.reset();
    eng.reset();
    FormRegistry::Instance().Reset(true);
    FormManager::Instance().Init();
    chnl::SdkManager::Reset();
    engine::Storage::SetRoot(engine::Storage::DefaultRoot());
    engine::Resources::SetFolder(old_resources);
    engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
  }

  // A fresh process: engine, scenes, the loading scene.
  void Boot() {
    driver.reset();
    eng.reset();
    chnl::SdkManager::Reset();
    eng = std::make_unique<engine::Engine>();
    driver = std::make_unique<ShellDriver>(*eng, 0.1f);
    SceneValues v;
    v.DayLength = 1.0f;
    v.TalkSpeed = 0.01f;
    ShellScenes::Register(*eng, v);
    eng->LoadScene("load");
  }
  bool ReachStartView() {
    return driver->RunUntil([&] { return driver->Visible("Canvas/StartControl"); }, 30);
  }
  ChiefData& Root() { return DataManager::Instance().Chief(); }
  int Today() { return Root().Today(); }
  std::string Doc() { return Json::Write(JsonValue(Root().Pack())); }
  bool Click(const std::string& path) {
    auto r = driver->Click(path);
    EXPECT_TRUE(r.ok) << path << ": " << r.message;
    return r.ok;
  }
  // Through the guide: every press completes a line or moves on.
  void ReadGuide() {
    for (int i = 0; i < 40 && driver->IsOpen("GuideControl"); ++i) {
      Click("GuideControl/Panel/ActionBar/OnButtonClick");
      driver->Frames(1);
    }
    ASSERT_FALSE(driver->IsOpen("GuideControl"));
  }
  void NewGameInSlot0() {
    ASSERT_TRUE(ReachStartView());
    Click("Canvas/StartControl/ArchivePanel/Row0");
    ASSERT_TRUE(driver->Visible("Canvas/StartControl/BusyPanel"));
    ASSERT_TRUE(driver->RunUntil([&] { return driver->IsOpen("GuideControl"); }, 60));
  }
  std::string Tip() {
    TipsControl* t = TipsControl::Instance();
    return t ? t->LastQueued() : std::string();
  }

  std::string old_resources;
  testing_support::TempDir dir;
  std::string prefs_path;
  engine::LogCapture log;
  std::unique_ptr<engine::Engine> eng;
  std::unique_ptr<ShellDriver> driver;
};

TEST_F(ShellRoad, WholeRoadFromStartUpToLoadingTheSlotAgain) {
  Boot();
  driver->Frames(3);
  EXPECT_EQ(driver->TextOf("Canvas/LoadingText"), ".Loading.");
  driver->Advance(0.8);
  EXPECT_EQ(driver->TextOf("Canvas/LoadingText"), "...Loading...");
  ASSERT_TRUE(ReachStartView());
  // The start-up figures name each of the three loads.
  std::vector<std::string> loads;
  for (const LoadControl::Report& r : LoadControl::Instance()->Reports()) loads.push_back(r.load);
  std::sort(loads.begin(), loads.end());
  EXPECT_EQ(loads, (std::vector<std::string>{"channel", "summaries", "tables"}));
  EXPECT_EQ(driver->TextOf("Canvas/StartControl/ArchivePanel/Row0/Tip2"), LanguageTool::Get("EmptyArchive"));
  EXPECT_FALSE(driver->Visible("Canvas/StartControl/ArchivePanel/Row0/Oprt"));

  // A new game: the guide opens and the calendar holds while it is read.
  Click("Canvas/StartControl/ArchivePanel/Row0");
  ASSERT_TRUE(driver->RunUntil([&] { return driver->IsOpen("GuideControl"); }, 60));
  const int start = Today();
  EXPECT_EQ(start, ConfManager::Instance().GetConstInt("DefaultStartDate"));
  const std::int64_t money = Root().Master()->Money();
  driver->Advance(3);
  EXPECT_EQ(Today(), start);
  ReadGuide();
  EXPECT_EQ(Root().Guide(), 1);
  EXPECT_EQ(Root().Master()->Money(), money + ConfManager::Instance().GetConstInt("DefaultInitMoney"));

  // A HUD button whose screen does not exist cannot be pressed; those of the shell can.
  EXPECT_FALSE(driver->Click("Canvas/ChiefControl/LayoutControl/BottomBar/OnFigureClick").ok);
  EXPECT_FALSE(driver->Find("Canvas/ChiefControl/LayoutControl/BottomBar/OnFigureClick")
                   ->GetComponent<engine::ui::Button>()
                   ->interactable);

  // The clock: a day every ten steps of 0.1 s while nothing holds it; an event in
  // between only ever makes a day longer.
  std::vector<long> day_steps;
  int seen = Today();
  driver->RunUntil([&] {
    if (Today() != seen) {
      seen = Today();
      day_steps.push_back(ChiefControl::Instance()->Steps());
    }
    return day_steps.size() >= 8;
  }, 30);
  ASSERT_EQ(day_steps.size(), 8u);
  int exact = 0;
  for (std::size_t i = 1; i < day_steps.size(); ++i) {
    EXPECT_GE(day_steps[i] - day_steps[i - 1], 10);
    if (day_steps[i] - day_steps[i - 1] == 10) ++exact;
  }
  EXPECT_GE(exact, 3);
  driver->RunUntil([&] { return Today() != start; }, 5);
  const int day1 = Today();
  driver->RunUntil([&] { return !FormManager::Instance().CheckOpen() && !ChiefControl::Instance()->work_task()->Paused(); }, 5);
  // Paused by the player: no day passes and the date shows the mark.
  Click("Canvas/ChiefControl/LayoutControl/TopBar/OnPauseClick");
  driver->Advance(0.3);
  const int paused_at = Today();
  driver->Advance(3);
  EXPECT_EQ(Today(), paused_at);
  EXPECT_NE(driver->TextOf("Canvas/ChiefControl/LayoutControl/TopBar/TimeText").find(LanguageTool::Get("PausingDesc")),
            std::string::npos);
  Click("Canvas/ChiefControl/LayoutControl/TopBar/OnContiClick");
  EXPECT_TRUE(driver->RunUntil([&] { return Today() != paused_at; }, 5));
  EXPECT_GE(Today(), day1);
  // A screen open holds it too: settings open for three seconds.
  Click("Canvas/ChiefControl/LayoutControl/BottomBar/OnSetupClick");
  const int held_at = Today();
  driver->Advance(3);
  EXPECT_EQ(Today(), held_at);
  engine::ui::PressAt(*eng, 0, 630);  // the backdrop
  EXPECT_FALSE(driver->IsOpen("SetupControl"));

  // A manual save: the saving screen cannot be closed half-way and closes itself.
  Click("Canvas/ChiefControl/LayoutControl/BottomBar/OnSaveClick");
  ASSERT_TRUE(driver->IsOpen("SaveControl"));
  engine::ui::PressAt(*eng, 0, 630);
  EXPECT_TRUE(driver->IsOpen("SaveControl"));
  EXPECT_EQ(driver->Find("Canvas/Forms/SaveControl/Panel/TitleBar/OnCloseClick"), nullptr);
  ASSERT_TRUE(driver->RunUntil([&] { return !driver->IsOpen("SaveControl"); }, 10));
  EXPECT_EQ(DataManager::Instance().GetBrief(0)->Time(), Today());

  // The monthly auto-save, switched on in the settings.
  Click("Canvas/ChiefControl/LayoutControl/BottomBar/OnSetupClick");
  Click("Canvas/Forms/SetupControl/Panel/Content/SaveRow/SaveCloseBtn");
  EXPECT_TRUE(GameControl::Instance()->AutoSave().Value());
  Click("Canvas/Forms/SetupControl/Panel/TitleBar/OnCloseClick");
  const int month = Root().TimeMgr()->CurrentMonth();
  ASSERT_TRUE(driver->RunUntil([&] { return driver->IsOpen("SaveControl"); }, 60));
  EXPECT_NE(Root().TimeMgr()->CurrentMonth(), month);
  EXPECT_EQ(Root().TimeMgr()->CurrentDay(), 1);
  const int saved_day = Today();
  ASSERT_TRUE(driver->RunUntil([&] { return !driver->IsOpen("SaveControl"); }, 10));
  EXPECT_EQ(DataManager::Instance().GetBrief(0)->Time(), saved_day);
  const std::string saved = Doc();

  // Leaving for the start view: nothing moves, nothing is saved, the HUD lets go.
  driver->Advance(2.5);
  Click("Canvas/ChiefControl/LayoutControl/BottomBar/OnSetupClick");
  Click("Canvas/Forms/SetupControl/Panel/Content/OnExitClick");
  EXPECT_TRUE(driver->Visible("Canvas/StartControl"));
  EXPECT_FALSE(driver->Visible("Canvas/ChiefControl"));
  EXPECT_EQ(Root().OnNoteAppend.Count(), 0u);
  EXPECT_EQ(Root().OnTipNotify.Count(), 0u);
  const int left_at = Today();
  driver->Advance(3);
  EXPECT_EQ(Today(), left_at);
  EXPECT_EQ(DataManager::Instance().GetBrief(0)->Time(), saved_day);

  // Loading the slot again gives the saved document, and the game goes on.
  EXPECT_EQ(driver->TextOf("Canvas/StartControl/ArchivePanel/Row0/Tip1"), LanguageTool::Get("LoadArchive"));
  Click("Canvas/StartControl/ArchivePanel/Row0");
  ASSERT_TRUE(driver->RunUntil([&] { return driver->Visible("Canvas/ChiefControl"); }, 30));
  EXPECT_EQ(Doc(), saved);
  EXPECT_FALSE(driver->IsOpen("GuideControl"));
  EXPECT_TRUE(driver->RunUntil([&] { return Today() != saved_day; }, 5));
  // The HUD follows this game only once.
  EXPECT_EQ(Root().OnTipNotify.Count(), 1u);
}

TEST_F(ShellRoad, ClearingAndUnlockingSlots) {
  Boot();
  NewGameInSlot0();
  ReadGuide();
  Click("Canvas/ChiefControl/LayoutControl/BottomBar/OnSetupClick");
  Click("Canvas/Forms/SetupControl/Panel/Content/OnExitClick");
  // Clear slot 0 after the confirmation; cancelling first changes nothing.
  Click("Canvas/StartControl/ArchivePanel/Row0/Oprt");
  ASSERT_TRUE(driver->IsOpen("OnfileDelete"));
  Click("Canvas/Forms/OnfileDelete/Panel/ActionBar/RightButton");
  EXPECT_FALSE(DataManager::Instance().GetBrief(0)->Empty());
  Click("Canvas/StartControl/ArchivePanel/Row0/Oprt");
  Click("Canvas/Forms/OnfileDelete/Panel/ActionBar/LeftButton");
  EXPECT_TRUE(DataManager::Instance().GetBrief(0)->Empty());
  EXPECT_EQ(driver->TextOf("Canvas/StartControl/ArchivePanel/Row0/Tip2"), LanguageTool::Get("EmptyArchive"));

  // A locked slot opens after a rewarded advert watched to the end; a skipped one does not.
  auto* sim = dynamic_cast<chnl::SimAdSdk*>(&chnl::AdSdk::Current());
  ASSERT_NE(sim, nullptr);
  DataManager::Instance().GetBrief(5)->Unlock(0);
  GameControl::Instance()->ChangeView(GameView::Start);
  EXPECT_EQ(driver->TextOf("Canvas/StartControl/ArchivePanel/Row5/Tip2"), LanguageTool::Get("UnlockArchive"));
  sim->outcome = chnl::SimAdOutcome::Skip;
  Click("Canvas/StartControl/ArchivePanel/Row5");
  driver->Advance(2);
  EXPECT_EQ(DataManager::Instance().GetBrief(5)->Unlock(), 0);
  sim->outcome = chnl::SimAdOutcome::Reward;
  driver->RunUntil([&] { return chnl::ChnlControl::Instance().CanReward(); }, 10);
  Click("Canvas/StartControl/ArchivePanel/Row5");
  ASSERT_TRUE(driver->RunUntil([&] { return DataManager::Instance().GetBrief(5)->Unlock() == 1; }, 10));
  EXPECT_EQ(driver->TextOf("Canvas/StartControl/ArchivePanel/Row5/Tip2"), LanguageTool::Get("EmptyArchive"));
  // Written at once: a new process reads it unlocked.
  Boot();
  ASSERT_TRUE(ReachStartView());
  EXPECT_EQ(DataManager::Instance().GetBrief(5)->Unlock(), 1);
}

TEST_F(ShellRoad, SettingsAreKeptAcrossARestart) {
  Boot();
  NewGameInSlot0();
  ReadGuide();
  Click("Canvas/ChiefControl/LayoutControl/BottomBar/OnSetupClick");
  Click("Canvas/Forms/SetupControl/Panel/Content/SaveRow/SaveCloseBtn");
  Click("Canvas/Forms/SetupControl/Panel/Content/MusicRow/MusicOpenBtn");
  EXPECT_FALSE(driver->Visible("Canvas/Forms/SetupControl/Panel/Content/MusicRow/MusicOpenBtn"));
  EXPECT_TRUE(driver->Visible("Canvas/Forms/SetupControl/Panel/Content/MusicRow/MusicCloseBtn"));
  // A new process with the preference file read again.
  engine::Prefs::Install(std::make_unique<engine::FilePrefStore>(prefs_path));
  Boot();
  ASSERT_TRUE(ReachStartView());
  EXPECT_TRUE(GameControl::Instance()->AutoSave().Value());
  EXPECT_FALSE(SoundControl::Instance()->CanMusic());
  EXPECT_TRUE(SoundControl::Instance()->CanEffct());
}

TEST_F(ShellRoad, DamagedSummaryIsKeptAsideAndThePlayerTold) {
  fs::create_directories(dir.path() + "Datas");
  std::ofstream(dir.path() + "Datas/brief.txt") << "not a save at all";
  Boot();
  ASSERT_TRUE(ReachStartView());
  EXPECT_TRUE(fs::exists(dir.path() + "Datas/brief.txt.bad"));
  EXPECT_EQ(Tip(), LanguageTool::Get("ArchiveBriefError"));
  EXPECT_EQ(driver->TextOf("Canvas/StartControl/ArchivePanel/Row0/Tip2"), LanguageTool::Get("EmptyArchive"));
}

TEST_F(ShellRoad, FailingTableShowsItsReasonAndStopsTheDots) {
  engine::Resources::SetFolder(std::string(TOLMAR_TEST_DATA) + "/conf_broken");
  Boot();
  driver->Advance(10);
  const std::string shown = driver->TextOf("Canvas/LoadingText");
  EXPECT_EQ(shown.rfind("Loading failed: ", 0), 0u) << shown;
  driver->Advance(3);
  EXPECT_EQ(driver->TextOf("Canvas/LoadingText"), shown);
  EXPECT_EQ(eng->SceneName(), "load");
  EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_FALSE(fs::exists(dir.path() + "Datas"));
}

TEST_F(ShellRoad, UnreadableGameStaysOnTheStartViewAndChangesNoFile) {
  Boot();
  NewGameInSlot0();
  ReadGuide();
  Click("Canvas/ChiefControl/LayoutControl/BottomBar/OnSetupClick");
  Click("Canvas/Forms/SetupControl/Panel/Content/OnExitClick");
  const std::string game = dir.path() + "Datas/chief_0.txt";
  ASSERT_TRUE(fs::exists(game));
  std::ofstream(game, std::ios::trunc) << "damaged";
  const std::string before = Doc();
  Click("Canvas/StartControl/ArchivePanel/Row0");
  driver->Advance(0.3);
  EXPECT_EQ(Tip(), LanguageTool::Get("ArchiveLoadError"));
  driver->Advance(3);
  EXPECT_TRUE(driver->Visible("Canvas/StartControl"));
  EXPECT_FALSE(driver->Visible("Canvas/ChiefControl"));
  EXPECT_FALSE(driver->Visible("Canvas/StartControl/BusyPanel"));
  std::ifstream in(game);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "damaged");
  EXPECT_EQ(Doc(), before);
}

TEST_F(ShellRoad, DispatcherOpensEventsInOrderDropsUnknownOnesAndSurvivesAFailingScreen) {
  FormRegistry& forms = FormRegistry::Instance();
  forms.Register("FigureOccur", EventBuilder("FigureOccur"));
  forms.Register("AwardGive", EventBuilder("AwardGive"));
  forms.Register("MatchOver", EventBuilder("MatchOver", true));
  Boot();
  NewGameInSlot0();
  ReadGuide();
  driver->Frames(2);
  ChiefData& root = Root();
  root.QueueEvent("FigureOccur", JsonObject::Make());
  root.QueueEvent("Bogus", JsonObject::Make());
  root.QueueEvent("AwardGive", JsonObject::Make());
  root.QueueEvent("MatchOver", JsonObject::Make());
  root.QueueEvent("FigureOccur", JsonObject::Make());
  ASSERT_TRUE(driver->RunUntil([&] { return driver->IsOpen("FigureOccur"); }, 2));
  const int held = Today();
  EXPECT_TRUE(ChiefControl::Instance()->work_task()->Paused());
  driver->Advance(2);
  EXPECT_EQ(EventScreen::opened, std::vector<std::string>{"FigureOccur"});
  Click("Canvas/Forms/FigureOccur/Panel/TitleBar/OnCloseClick");
  // The unknown name is dropped with an error line; the next event opens in that step.
  ASSERT_TRUE(driver->RunUntil([&] { return driver->IsOpen("AwardGive"); }, 1));
  EXPECT_TRUE(log.Contains("Bogus"));
  engine::ui::PressAt(*eng, 0, 630);  // its backdrop finishes it the same way
  // The failing screen is closed, its event removed and logged; the last one follows.
  ASSERT_TRUE(driver->RunUntil([&] { return EventScreen::opened.size() == 4; }, 2));
  EXPECT_EQ(EventScreen::opened, (std::vector<std::string>{"FigureOccur", "AwardGive", "MatchOver", "FigureOccur"}));
  EXPECT_TRUE(log.Contains("MatchOver: its screen failed while opening"));
  EXPECT_FALSE(driver->IsOpen("MatchOver"));
  EXPECT_TRUE(driver->IsOpen("FigureOccur"));
  EXPECT_EQ(Today(), held);

  // A save taken while an event waits: after loading, its screen opens again.
  ASSERT_TRUE(DataManager::Instance().SyncSave());
  Click("Canvas/Forms/FigureOccur/Panel/TitleBar/OnCloseClick");
  EXPECT_TRUE(driver->RunUntil([&] { return Today() != held; }, 5));
  ChiefControl::Instance()->StopWork();
  GameControl::Instance()->ChangeView(GameView::Start);
  EventScreen::opened.clear();
  Click("Canvas/StartControl/ArchivePanel/Row0");
  ASSERT_TRUE(driver->RunUntil([&] { return driver->IsOpen("FigureOccur"); }, 30));
  EXPECT_EQ(EventScreen::opened, std::vector<std::string>{"FigureOccur"});
  EXPECT_EQ(Today(), held);
}

// A day played over several frames: what the player clicks meanwhile is held and
// raised once the day has ended, the events it queues wait for its end, and so does
// what its notifications leave for after it.
TEST_F(ShellRoad, ADayOverSeveralFramesHoldsClicksEventsAndTheSaveUntilItEnds) {
  FormRegistry::Instance().Register("FigureOccur", EventBuilder("FigureOccur"));
  Boot();
  NewGameInSlot0();
  ReadGuide();
  driver->Frames(2);
  ChiefControl* chief = ChiefControl::Instance();
  chief->DayBudget = std::chrono::microseconds(1);
  const int before = Today();
  ASSERT_TRUE(driver->RunUntil([&] { return chief->DayInProgress(); }, 3));
  // What the day does itself: an event for the player, a wish for after the day.
  Root().QueueEvent("FigureOccur", JsonObject::Make());
  int after_day = 0;
  chief->AfterDay([&after_day] { ++after_day; });
  Click("Canvas/ChiefControl/LayoutControl/TopBar/OnPauseClick");
  int frames = 0;
  while (chief->DayInProgress() && frames < 5000) {
    EXPECT_TRUE(chief->Work);
    EXPECT_FALSE(driver->AnyOpen());
    EXPECT_EQ(after_day, 0);
    driver->Frames(1);
    ++frames;
  }
  EXPECT_GT(frames, 1);
  ASSERT_FALSE(chief->DayInProgress());
  EXPECT_EQ(after_day, 1);
  EXPECT_FALSE(engine::ui::ClicksHeld());
  driver->Frames(1);
  EXPECT_FALSE(chief->Work);  // the held click, raised
  ASSERT_TRUE(driver->RunUntil([&] { return driver->IsOpen("FigureOccur"); }, 2));
  EXPECT_EQ(EventScreen::opened, std::vector<std::string>{"FigureOccur"});
  // Outside a day the wish runs at once.
  chief->AfterDay([&after_day] { ++after_day; });
  EXPECT_EQ(after_day, 2);
  DateMgr calendar;
  calendar.Init(before);
  calendar.Work();
  EXPECT_EQ(Today(), calendar.CurrentDate());
}

TEST(ShellLanguage, LocaleGivesTheWrittenLanguage) {
  const struct {
    const char* locale;
    int kind;
  } cases[] = {{"zh_TW.UTF-8", 2}, {"zh_HK", 2}, {"zh_MO.UTF-8", 2}, {"zh_CN.UTF-8", 1}, {"en_US.UTF-8", 1}, {"", 1}};
  for (const auto& c : cases) EXPECT_EQ(GameControl::LanguageOfLocale(c.locale), c.kind) << c.locale;
}

}  // namespace

namespace {

TEST_F(ShellRoad, DebugReporterSendsOnlyWhenFlaggedAndEncodesTheMessage) {
  Boot();
  ASSERT_TRUE(ReachStartView());
  DebugControl* debug = DebugControl::Instance();
  ASSERT_NE(debug, nullptr);
  debug->DebugUrl = "http://127.0.0.1:9/debug";
  // "DebugFlag" absent: the panel is hidden and nothing is sent.
  EXPECT_FALSE(debug->IsOpen());
  EXPECT_FALSE(driver->Visible("Canvas/PrintPanel"));
  const std::size_t before = eng->Http().ActiveCount();
  debug->Send("a b&c").Print("x");
  EXPECT_EQ(eng->Http().ActiveCount(), before);
  EXPECT_EQ(driver->TextOf("Canvas/PrintPanel/PrintText"), "");
  // On: one request, the message one encoded value.
  debug->Open();
  EXPECT_TRUE(driver->Visible("Canvas/PrintPanel"));
  const std::string url = debug->ReportUrl("a b&c");
  EXPECT_NE(url.find("?plat_id=1&game_id=10007&debug_msg=a%20b%26c&user_key="), std::string::npos) << url;
  debug->Send("a b&c").Print("x");
  EXPECT_EQ(eng->Http().ActiveCount(), before + 1);
  EXPECT_EQ(driver->TextOf("Canvas/PrintPanel/PrintText"), "x\n");
  // A restart without the preference: off again.
  Boot();
  ASSERT_TRUE(ReachStartView());
  EXPECT_FALSE(DebugControl::Instance()->IsOpen());
  engine::Prefs::Store().SetInt("DebugFlag", 1);
  Boot();
  ASSERT_TRUE(ReachStartView());
  EXPECT_TRUE(DebugControl::Instance()->IsOpen());
}

TEST_F(ShellRoad, AmountsPastTheLargestUnitStayInIt) {
  Boot();
  ASSERT_TRUE(ReachStartView());
  const std::int64_t base = 10000;
  const std::string big = LayoutControl::UnitText(3 * base * base * base * base, static_cast<int>(base));
  EXPECT_FALSE(big.empty());
  EXPECT_EQ(big, "3" + LanguageTool::Get("Unit4"));
  EXPECT_EQ(LayoutControl::UnitText(-3 * base * base * base * base, static_cast<int>(base)), "-3" + LanguageTool::Get("Unit4"));
  EXPECT_EQ(LayoutControl::UnitText(12345, static_cast<int>(base)), "1.23" + LanguageTool::Get("Unit1"));
}

TEST(DecorRandom, DecorativeDrawsLeaveTheWorldsGeneratorAlone) {
  GameTool::SetSeed(5);
  const std::uint64_t a = GameTool::NextRaw();
  GameTool::SetSeed(5);
  for (int i = 0; i < 10; ++i) {
    DecorRandom::Int(0, 3);
    DecorRandom::Float(-20, 20);
  }
  EXPECT_EQ(GameTool::NextRaw(), a);
}

}  // namespace
