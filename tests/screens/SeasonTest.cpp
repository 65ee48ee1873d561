// A season of the shipped world with every player event answered through its screen.
#include <map>

#include "ScreensWorld.h"

namespace {

class SeasonThroughScreens : public ScreensWorld {};

// Plays the year of the new game with the runner's answers; the saved document.
std::string HeadlessYear(ChiefData& root) {
  const int year = root.TimeMgr()->CurrentYear();
  for (int d = 0; d < 400 && root.TimeMgr()->CurrentYear() == year; ++d) {
    root.TimeMgr()->Work();
    for (int n = 0; n < 10000 && root.EventMgr()->First(); ++n) {
      DefaultAnswers::Answer(root, *root.EventMgr()->First());
      root.EventMgr()->Remove();
    }
  }
  return Json::Write(JsonValue(root.Pack()));
}

TEST_F(SeasonThroughScreens, TheDefaultButtonsPlayTheHeadlessRunnersGame) {
  NewGame(7);
  const std::string headless = HeadlessYear(Root());

  NewGame(7);
  const int year = Root().TimeMgr()->CurrentYear();
  std::map<std::string, int> seen;
  ASSERT_TRUE(RunDays(
      400,
      [&](const std::string& name) {
        ++seen[name];
        PressDefault(name);
      },
      [&] { return Root().TimeMgr()->CurrentYear() != year; }));
  const std::string screens = Json::Write(JsonValue(Root().Pack()));
  EXPECT_EQ(headless.size(), screens.size());
  EXPECT_TRUE(headless == screens) << "the saved games differ";
  EXPECT_GT(seen["MatchDual"], 0);
}

}  // namespace
