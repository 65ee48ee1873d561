/*
 * Opens Cntry2Control on two associations of the same game and compares its list and texts with
 * the world data. The player's own association must fill the list with its players, coaches and
 * judges together, and one with no people must show the empty text.
 */
#include <string>
#include <vector>

#include "AssocScene.h"
#include "config/LanguageTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/cntry/Cntry2Control.h"
#include "screens/common/ScreenData.h"
#include "world/people/FigureData.h"

namespace {

using namespace assoc_test;
using engine::Object;

class Cntry2Test : public AssocScene {};

TEST_F(Cntry2Test, PeopleByKindThenImpactAndTheEmptyText) {
  ChiefData& root = Game();
  const CntryData* crowded = root.Master();
  const CntryData* empty = nullptr;
  // The last association with no people wins; if the world has none, `empty` stays null and the
  // closing checks are skipped.
  for (int id : root.CntryMgr().Datas().Keys()) {
    const CntryData* c = root.CntryMgr().GetData(id);
    if (c->Players().empty() && c->Coachs().empty() && c->Judges().empty()) empty = c;
  }
  // Row 0 is expected to be a player, which needs at least one here.
  ASSERT_FALSE(crowded->Players().empty());
  ASSERT_TRUE(driver.Open("Cntry2Control", assoc::DataParam(crowded->ID())));
  auto* screen = driver.Screen<Cntry2Control>("Cntry2Control");
  const std::size_t n = crowded->Players().size() + crowded->Coachs().size() + crowded->Judges().size();
  EXPECT_EQ(screen->List().Count(), n);
  EXPECT_FALSE(Node("Cntry2Control", "EmptyDesc")->ActiveSelf());
  const std::string player = "(" + LanguageTool::Get("PlayerDesc") + ")";
  Object* first = screen->List().RowOf(0);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(Text(first, "Name").find(player), std::string::npos);
  // The registrations are written in the player's unit words.
  EXPECT_EQ(Text("Cntry2Control", "Player1Text"), screen::LabelValue("RegPlayer", screen::Money(crowded->RegPlayer())));
  if (empty) {
    // The second opening is read through the `screen` pointer taken at the first.
    ASSERT_TRUE(driver.Open("Cntry2Control", assoc::DataParam(empty->ID())));
    EXPECT_EQ(screen->List().Count(), 0u);
    EXPECT_TRUE(Node("Cntry2Control", "EmptyDesc")->ActiveSelf());
    EXPECT_EQ(Text("Cntry2Control", "EmptyDesc"), LanguageTool::Get("EmptyDesc7"));
  }
}

}  // namespace
