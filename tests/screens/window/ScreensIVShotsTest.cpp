// The competitions list and promotion, the friendlies with their viewer and the
// assistant drawn in the window with the data of a played season, each written to
// test-output/screens/<class>.png (run in a child process with a display).
#include <cstdlib>
#include <iostream>

#include "ShotsWorld.h"
#include "engine/gfx/Window.h"
#include "screens/ScreensIV.h"
#include "screens/invite/InviteFight.h"
#include "screens/match/MatchsControl.h"
#include "testing/WindowChild.h"
#include "world/union/CntryData.h"

namespace {

// Both the check and the launch get this same name, so the started run takes the drawing branch
// instead of starting another child.
const char* kFlag = "TOLMAR_SCREENS_IV_WINDOW_CHILD";

class ScreensIVShots : public ShotsWorld {
 protected:
  ScreensIVShots() { screens::RegisterScreensIV(); }
};

TEST_F(ScreensIVShots, EveryScreenIsDrawnWithTheDataOfAPlayedSeason) {
  if (!testing_support::InWindowChild(kFlag)) {
    // The string has to match the suite and test name above; after a rename it would no longer
    // select this test in the child. The parent only checks the exit code.
    ASSERT_EQ(testing_support::RunWindowChild("ScreensIVShots.EveryScreenIsDrawnWithTheDataOfAPlayedSeason", kFlag), 0);
    return;
  }
  // An ASSERT inside PlayFirstSeason returns from that helper alone. Without this wrapper the test
  // would go on with no window or an unfinished season.
  ASSERT_NO_FATAL_FAILURE(PlayFirstSeason(3));
  const int master = Root().Master()->ID();

  ASSERT_TRUE(driver.Open("MatchsControl", Data(master)));
  Shot("MatchsControl");
  const std::vector<int> ids = Screen<MatchsControl>("MatchsControl")->Shown();
  // The click below needs Row0, which an empty list would not have.
  ASSERT_FALSE(ids.empty());
  ASSERT_TRUE(driver.Click("Canvas/MatchsControl/Panel/Content/ItemPanel/Viewport/Content/Row0/Oprt"));
  ASSERT_TRUE(driver.IsOpen("MatchSpread"));
  Shot("MatchSpread");
  Press("MatchSpread", "OnCloseClick");
  Press("MatchsControl", "OnCloseClick");

  ASSERT_TRUE(driver.Open("InviteControl", Data(master)));
  Press("InviteControl", "Item2Toggle");
  Shot("InviteControl");
  Press("InviteControl", "Right1Button");
  ASSERT_TRUE(driver.IsOpen("InviteFight"));
  driver.Advance(4.0);
  Shot("InviteFight");
  Press("InviteFight", "LeaveButton");
  ASSERT_TRUE(driver.RunUntil([&] { return !driver.IsOpen("InviteFight"); }, 60));
  // The count changes behind the open screen, so the screen is closed and opened again before it
  // is drawn with none left.
  Root().Master()->Invite().Count(0);
  Press("InviteControl", "OnCloseClick");
  ASSERT_TRUE(driver.Open("InviteControl", Data(master)));
  Shot("InviteControl_none_left");
  Press("InviteControl", "OnCloseClick");

  ASSERT_TRUE(driver.Open("AssistControl"));
  Shot("AssistControl");
  Press("AssistControl", "TipsBtn");
  Shot("AssistControl_tips");
  std::cout << "screenshots in " << out_ << std::endl;
}

}  // namespace
