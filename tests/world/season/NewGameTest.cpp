#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../../config/ConfTestSupport.h"
#include "config/ConfManager.h"
#include "engine/Files.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "testing/TempDir.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/club/MediaData.h"
#include "world/club/TyconData.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/place/CityData.h"
#include "world/place/FieldData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

namespace {

// The hand-made world of four countries (101 chosen), in which one city, one club, two
// grounds, one broadcaster and one owner of other countries are not marked to be
// loaded; five formation places, and 20 / 8 / 5 people of each kind from abroad.
class NewGameTest : public ::testing::Test {
 protected:
  NewGameTest() : scope_(TestDataSet("newgame_min")) {
    ConfManager::Instance().LoadAll();
    engine::Storage::SetRoot(dir_.path());
    GameTool::SetSeed(5);
    JsonObject table;
    table.Set("index", 0);
    table.Set("cntry", 101);
    table.Set("time", 20250110);
    root_.Create(table);
  }
  ~NewGameTest() override { engine::Storage::SetRoot(engine::Storage::DefaultRoot()); }

  ResourceFolderScope scope_;
  testing_support::TempDir dir_;
  ChiefData root_;
};

TEST_F(NewGameTest, CreationKeepsTheRowsThatMatterAndMakesThePeopleOfTheIntake) {
  ASSERT_NE(root_.Master(), nullptr);
  EXPECT_EQ(root_.Master()->ID(), 101);
  EXPECT_EQ(root_.Index(), 0);
  EXPECT_EQ(root_.Today(), 20250110);

  struct Count {
    const char* what;
    std::size_t got;
    std::size_t want;
  };
  const Count counts[] = {
      {"continents", root_.ContMgr().Datas().Size(), 2},
      {"regions", root_.AreaMgr().Datas().Size(), 2},
      {"countries", root_.CntryMgr().Datas().Size(), 4},
      // The world body, two continents, two regions and four countries.
      {"associations", root_.UnionMgr().Datas().Size(), 9},
      {"cities", root_.CityMgr().Datas().Size(), 11},
      {"clubs", root_.ClubMgr().Datas().Size(), 9},
      {"grounds", root_.FieldMgr().Datas().Size(), 12},
      {"broadcasters", root_.MediaMgr().Datas().Size(), 11},
      {"owners", root_.TyconMgr().Datas().Size(), 7},
      // Two per formation place at home, twice the abroad count from abroad.
      {"players", root_.PlayerMgr().Datas().Size(), 2 * 5 + 2 * 20},
      {"coaches", root_.CoachMgr().Datas().Size(), 2 + 2 * 8},
      {"referees", root_.JudgeMgr().Datas().Size(), 2 + 2 * 5},
  };
  for (const Count& c : counts) EXPECT_EQ(c.got, c.want) << c.what;

  // Person ids start at 0 and follow one another across the three kinds.
  std::set<int> ids;
  for (const auto& [id, unit] : root_.PlayerMgr().Datas()) ids.insert(id);
  for (const auto& [id, unit] : root_.CoachMgr().Datas()) ids.insert(id);
  for (const auto& [id, unit] : root_.JudgeMgr().Datas()) ids.insert(id);
  ASSERT_EQ(ids.size(), 80u);
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 79);

  // Home players: two per place of the formation 1, 2, 3, 3, 4; exactly one abroad
  // player is bound for the chosen country; nothing is announced at creation.
  std::vector<int> home_places;
  int bound = 0;
  for (const auto& [id, player] : root_.PlayerMgr().Datas()) {
    if (player->Cntry() == 101) home_places.push_back(player->Place());
    if (player->Other() == 101) ++bound;
  }
  std::sort(home_places.begin(), home_places.end());
  EXPECT_EQ(home_places, (std::vector<int>{1, 1, 2, 2, 3, 3, 3, 3, 4, 4}));
  EXPECT_EQ(bound, 1);
  EXPECT_TRUE(std::none_of(root_.Notes().begin(), root_.Notes().end(), [](const NoteData& n) {
    return n.Desc() == "GameNote3012" || n.Desc() == "GameNote3013" || n.Desc() == "GameNote3014";
  }));
  EXPECT_EQ(root_.EventMgr()->Pack()->Find("uses")->ArrayPtr()->Size(), 0u);
}

TEST_F(NewGameTest, CreationRanksEveryCountryByScoreAndGivesEveryUnitItsTeams) {
  // Scores 1690, 1650, 1580, 1290.
  const std::vector<std::pair<int, int>> ranks = {{201, 1}, {102, 2}, {103, 3}, {101, 4}};
  for (const auto& [id, rank] : ranks) {
    const CntryData* cntry = root_.CntryMgr().GetData(id);
    ASSERT_NE(cntry, nullptr) << id;
    EXPECT_EQ(cntry->Rank(), rank) << id;
    // The loaded national team kinds 1 and 23.
    EXPECT_EQ(cntry->TeamMgr().Datas().Size(), 2u) << id;
  }
  std::set<int> club_ranks;
  for (const auto& [id, club] : root_.ClubMgr().Datas()) {
    EXPECT_EQ(club->TeamMgr().Datas().Size(), 1u) << id;
    club_ranks.insert(club->Rank());
  }
  // Every club has its own place in the world ranking, 1 to 9.
  EXPECT_EQ(club_ranks, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

}  // namespace
