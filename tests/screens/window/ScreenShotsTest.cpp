// Every screen of match day, the competitions' events, the awards, the people's event
// screens, the profiles and the competition screen drawn in the window with the data
// of a played season, each written to test-output/screens/<class>.png. The windowed run
// is a child process of this suite with a display (xvfb-run when there is no DISPLAY,
// SDL's offscreen driver when Xvfb is missing).
#include <iostream>
#include <set>

#include "ShotsWorld.h"
#include "engine/gfx/Window.h"
#include "screens/match/FightSession.h"
#include "testing/WindowChild.h"
#include "screens/match/MatchFight.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/union/CntryData.h"

namespace {

const char* kChildFlag = "TOLMAR_SCREENS_WINDOW_CHILD";

class ScreenShots : public ShotsWorld {
 protected:
  // Closes whatever is open, topmost first.
  void CloseAll() {
    for (int i = 0; i < 10 && FormManager::Instance().CheckOpen(); ++i) {
      for (const std::string& n : FormRegistry::Instance().Names()) {
        if (driver.IsOpen(n)) FormRegistry::Instance().Find(n)->Close();
      }
    }
  }
};

TEST_F(ScreenShots, EveryScreenIsDrawnWithTheDataOfAPlayedSeason) {
  if (!testing_support::InWindowChild(kChildFlag)) {
    ASSERT_EQ(testing_support::RunWindowChild("ScreenShots.EveryScreenIsDrawnWithTheDataOfAPlayedSeason", kChildFlag), 0);
    return;
  }
  // The first season with the default answers, then the second through the screens,
  // each event's screen drawn the first time it comes.
  ASSERT_NO_FATAL_FAILURE(PlayFirstSeason(3));
  const int second = Root().TimeMgr()->CurrentYear();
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
      [&] { return Root().TimeMgr()->CurrentYear() != second; }));
  // A league's table, a coach and a referee of the player's country.
  auto shot_of = [this](const char* screen, int id, const std::string& file) {
    auto a = JsonObject::Make();
    a->Set("data", id);
    driver.Open(screen, a);
    Shot(file);
    CloseAll();
  };
  const int master = Root().Master()->ID();
  auto first = [](const auto& datas, auto pred) {
    for (const auto& [id, d] : datas) {
      if (pred(*d)) return id;
    }
    return 0;
  };
  shot_of("MatchControl",
          first(Root().MatchMgr().Datas(),
                [](const MatchData& m) { return m.OfMaster() && m.KindEnum() == MatchKindLeague && !m.Steps().empty(); }),
          "MatchControl_league");
  shot_of("CoachControl", first(Root().CoachMgr().Datas(), [master](const auto& c) { return c.Cntry() == master; }),
          "CoachControl");
  shot_of("JudgeControl", first(Root().JudgeMgr().Datas(), [master](const auto& j) { return j.Cntry() == master; }),
          "JudgeControl");
  for (const char* name : {"MatchDual", "MatchFight", "MatchStart", "MatchOver", "MatchSetup", "RelayChose",
                           "AwardGive", "AwardControl", "FigureOccur", "ClubCreate", "PlayerControl", "CoachControl",
                           "JudgeControl", "MatchControl"}) {
    EXPECT_TRUE(shots_.count(name)) << "no screenshot of " << name;
  }
  std::cout << "screenshots in " << out_ << std::endl;
}

}  // namespace
