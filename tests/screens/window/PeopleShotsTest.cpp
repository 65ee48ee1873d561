// The people screen, training, naturalisation, the national teams screen and the coach
// market drawn in the window with the data of a played season, each written to
// test-output/screens/<class>.png. The windowed run is a child process of this suite
// (testing/WindowChild.h).
#include <iostream>
#include <set>

#include "ShotsWorld.h"
#include "engine/gfx/Window.h"
#include "screens/ScreensII.h"
#include "screens/people/FigureControl.h"
#include "screens/team/CoachMarket.h"
#include "testing/WindowChild.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace {

const char* kChild = "TOLMAR_PEOPLE_WINDOW_CHILD";

class PeopleShots : public ShotsWorld {
 protected:
  PeopleShots() { screens::RegisterScreensII(); }
};

TEST_F(PeopleShots, EveryPeopleAndTeamsScreenIsDrawnWithTheDataOfAPlayedSeason) {
  if (!testing_support::InWindowChild(kChild)) {
    ASSERT_EQ(testing_support::RunWindowChild(
                  "PeopleShots.EveryPeopleAndTeamsScreenIsDrawnWithTheDataOfAPlayedSeason", kChild),
              0);
    return;
  }
  ASSERT_NO_FATAL_FAILURE(PlayFirstSeason(5));
  CntryData& m = *Root().Master();
  // A few players abroad whose second country is the player's.
  int marked = 0;
  for (const auto& [id, p] : Root().PlayerMgr().Datas()) {
    if (p->Cntry() != m.ID() && p->PA() > 40 && marked < 6) {
      p->Other(m.ID());
      ++marked;
    }
  }

  ASSERT_TRUE(driver.Open("FigureControl", Data(m.ID())));
  Shot("FigureControl");
  auto* people = Screen<FigureControl>("FigureControl");
  Press("FigureControl", "CoachBtn");
  Shot("FigureControl_coaches");
  Press("FigureControl", "NatiseBtn");
  Shot("FigureControl_natise");
  ASSERT_FALSE(people->natise_list.empty());
  ASSERT_TRUE(driver.Open("PlayerNatise", Data(people->natise_list[0])));
  Shot("PlayerNatise");
  FormRegistry::Instance().Find("PlayerNatise")->Close();
  for (int id : people->player_list) {
    const PlayerData* p = Root().PlayerMgr().GetData(id);
    if (p->CA() >= p->PA()) continue;
    auto a = Data(id);
    a->Set("kind", 1);
    ASSERT_TRUE(driver.Open("FigureFoster", a));
    Shot("FigureFoster");
    FormRegistry::Instance().Find("FigureFoster")->Close();
    break;
  }
  FormRegistry::Instance().Find("FigureControl")->Close();

  ASSERT_TRUE(driver.Open("TeamsControl", Data(m.ID())));
  Shot("TeamsControl");
  TeamData* adult = m.TeamMgr().GetData(1);
  ASSERT_NE(adult, nullptr);
  if (adult->CoachData()) {
    Press("TeamsControl", "HandleBtn");
    Press("CoachDismiss", "DismissBtn");
  }
  Press("TeamsControl", "HandleBtn");
  ASSERT_TRUE(driver.IsOpen("CoachRecruit"));
  Shot("CoachRecruit");
  auto* market = Screen<CoachRecruit>("CoachRecruit");
  ASSERT_FALSE(market->Coaches().empty());
  // The terms of a coach who holds a post, so the break fee shows.
  int pick = market->Coaches()[0];
  for (int id : market->Coaches()) {
    if (Root().CoachMgr().GetData(id)->TeachData().Main() != TeamMainNone) {
      pick = id;
      break;
    }
  }
  market->OnEmployClick(pick);
  ASSERT_TRUE(driver.IsOpen("CoachEmploy"));
  Shot("CoachEmploy");
  // Money enough for the hire, then the team with its coach and his dismissal.
  m.AddMoney(10'000'000'000LL);
  Press("CoachEmploy", "EmployBtn");
  ASSERT_FALSE(driver.IsOpen("CoachRecruit"));
  ASSERT_NE(adult->CoachData(), nullptr);
  Shot("TeamsControl_hired");
  Press("TeamsControl", "HandleBtn");
  Shot("CoachDismiss");
  Press("CoachDismiss", "DismissBtn");
  for (const char* name : {"FigureControl", "FigureFoster", "PlayerNatise", "TeamsControl", "CoachRecruit",
                           "CoachEmploy", "CoachDismiss"}) {
    EXPECT_TRUE(shots_.count(name)) << "no screenshot of " << name;
  }
  std::cout << "screenshots in " << out_ << std::endl;
}

}  // namespace
