// Every screen of match day, the competitions' events, the awards, the people's event
// screens, the profiles and the competition screen drawn in the window with the data
// of a played season, each written to test-output/screens/<class>.png. The windowed run
// is a child process of this suite with a display (xvfb-run when there is no DISPLAY,
// SDL's offscreen driver when Xvfb is missing) and no leak check (Mesa and X keep
// allocations until exit).
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

#include "../ScreensWorld.h"
#include "engine/gfx/Window.h"
#include "screens/match/FightSession.h"
#include "screens/match/MatchFight.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/union/CntryData.h"

namespace {

const char* kChildFlag = "TOLMAR_SCREENS_WINDOW_CHILD";

std::string OnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "";
  for (std::size_t start = 0, end = 0; start <= p.size(); start = end + 1) {
    end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    const std::string cand = p.substr(start, end - start) + "/" + name;
    if (end > start && access(cand.c_str(), X_OK) == 0) return cand;
  }
  return "";
}

int RunWindowed(const std::string& test) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const char* display = std::getenv("DISPLAY");
  const bool have_display = display && *display;
  const std::string xvfb = have_display ? "" : OnPath("xvfb-run");
  std::vector<std::string> args;
  if (!xvfb.empty()) args = {xvfb, "-a", "-s", "-screen 0 1280x1024x24"};
  args.push_back(self);
  args.push_back("--gtest_filter=" + test);
  const pid_t pid = fork();
  if (pid == 0) {
    setenv(kChildFlag, "1", 1);
    setenv("LP_NUM_THREADS", "2", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    if (!have_display && xvfb.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class ScreenShots : public ScreensWorld {
 protected:
  void Shot(const std::string& name) {
    engine.Step(0.05f);
    win_->DrawFrame(engine);
    const std::string path = out_ + "/" + name + ".png";
    ASSERT_TRUE(win_->SaveScreenshot(path)) << path;
    shots_.insert(name);
  }
  // Closes whatever is open, topmost first.
  void CloseAll() {
    for (int i = 0; i < 10 && FormManager::Instance().CheckOpen(); ++i) {
      for (const std::string& n : FormRegistry::Instance().Names()) {
        if (driver.IsOpen(n)) FormRegistry::Instance().Find(n)->Close();
      }
    }
  }
  std::unique_ptr<engine::gfx::Window> win_;
  std::string out_ = std::string(TOLMAR_BINARY_DIR) + "/test-output/screens";
  std::set<std::string> shots_;
};

TEST_F(ScreenShots, EveryScreenIsDrawnWithTheDataOfAPlayedSeason) {
  if (!std::getenv(kChildFlag)) {
    ASSERT_EQ(RunWindowed("ScreenShots.EveryScreenIsDrawnWithTheDataOfAPlayedSeason"), 0);
    return;
  }
  engine::gfx::WindowOptions options;
  options.hidden = true;
  options.audio = false;
  std::string why;
  win_ = engine::gfx::Window::Open(options, &why);
  ASSERT_TRUE(win_) << why;
  std::filesystem::create_directories(out_);
  NewGame(3);
  // The first season with the default answers, then the second through the screens,
  // each event's screen drawn the first time it comes.
  const int year = Root().TimeMgr()->CurrentYear();
  ASSERT_TRUE(RunDays(400, [this](const std::string& name) { PressDefault(name); },
                      [&] { return Root().TimeMgr()->CurrentYear() != year; }));
  bool watched = false;
  ASSERT_TRUE(RunDays(
      400,
      [this, &watched](const std::string& name) {
        if (!shots_.count(name)) Shot(name);
        if (name == "MatchDual" && !watched) {
          watched = true;
          Press("MatchDual", "RightButton");
          auto* viewer = Screen<MatchFight>("MatchFight");
          FightSession* s = viewer->Session();
          driver.Advance(3.0);
          Shot("MatchFight");
          ASSERT_TRUE(driver.RunUntil([&] { return Text("MatchFight", "ScoreText") != "0 : 0" || s->Played(); }, 120));
          driver.Advance(0.3);
          Shot("MatchFight_goal");
          Press("MatchFight", "LeaveButton");
          return;
        }
        if ((name == "MatchStart" || name == "MatchOver") && !shots_.count("MatchControl")) {
          Press(name, "RightButton");
          Shot("MatchControl");
          CloseAll();
          return;
        }
        if (name == "AwardGive" && !shots_.count("AwardControl")) {
          Press(name, "RightButton");
          Shot("AwardControl");
          CloseAll();
          return;
        }
        if (name == "FigureOccur" && !shots_.count("PlayerControl") &&
            screen::ArgInt(Events().First()->args.get(), "kind") == 1) {
          Press(name, "RightButton");
          Shot("PlayerControl");
          CloseAll();
          return;
        }
        PressDefault(name);
      },
      [&] { return Root().TimeMgr()->CurrentYear() != year + 1; }));
  // A league's table, a coach and a referee of the player's country.
  for (const auto& [id, m] : Root().MatchMgr().Datas()) {
    if (m->OfMaster() && m->KindEnum() == MatchKindLeague && !m->Steps().empty()) {
      auto a = JsonObject::Make();
      a->Set("data", id);
      driver.Open("MatchControl", a);
      Shot("MatchControl_league");
      CloseAll();
      break;
    }
  }
  const int master = Root().Master()->ID();
  for (const auto& [id, c] : Root().CoachMgr().Datas()) {
    if (c->Cntry() != master) continue;
    auto a = JsonObject::Make();
    a->Set("data", id);
    driver.Open("CoachControl", a);
    Shot("CoachControl");
    CloseAll();
    break;
  }
  for (const auto& [id, j] : Root().JudgeMgr().Datas()) {
    if (j->Cntry() != master) continue;
    auto a = JsonObject::Make();
    a->Set("data", id);
    driver.Open("JudgeControl", a);
    Shot("JudgeControl");
    CloseAll();
    break;
  }
  for (const char* name : {"MatchDual", "MatchFight", "MatchStart", "MatchOver", "MatchSetup", "RelayChose",
                           "AwardGive", "AwardControl", "FigureOccur", "ClubCreate", "PlayerControl", "CoachControl",
                           "JudgeControl", "MatchControl"}) {
    EXPECT_TRUE(shots_.count(name)) << "no screenshot of " << name;
  }
  std::cout << "screenshots in " << out_ << std::endl;
}

}  // namespace
