#include <gtest/gtest.h>

#include <string>

#include "../ops/UnitWorld.h"
#include "engine/Log.h"

namespace {

// A year of the whole small world: every member's day, month and year, the clubs'
// markets included (the added people's ids start at 101000). The run logs no error and a second run from the same seed packs
// into the same document.
TEST(SeasonRunTest, AYearRunsCleanAndTheSameSeedGivesTheSameGame) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    engine::LogCapture log;
    UnitWorld w;
    OrgWorld::SetConst("ClubPlayerTrf", 100);
    OrgWorld::SetConst("ClubCoachTrf", 100);
    for (CntryData* c : {&w.Cntry(101), &w.Cntry(102)}) {
      for (int i = 0; i < 30; ++i) w.AddPlayer(1000 * c->ID() + i, c->ID(), 0, 20.0f + 2.0f * static_cast<float>(i), 20 + i % 12);
      for (int i = 0; i < 6; ++i) w.AddCoach(1000 * c->ID() + 100 + i, c->ID(), 30.0f + 10.0f * static_cast<float>(i));
    }
    w.Days(366);
    // The windows opened and the clubs bought some of the free players.
    int signed_up = 0;
    for (auto& [id, p] : w.root->PlayerMgr().Datas()) signed_up += id >= 101000 && p->Club() != 0 ? 1 : 0;
    EXPECT_GT(signed_up, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Texts(engine::LogLevel::Error).empty()
                                                              ? std::string()
                                                              : log.Texts(engine::LogLevel::Error).front());
    const std::string packed = w.Packed();
    if (run == 0) {
      first = packed;
    } else {
      EXPECT_EQ(packed, first);
    }
  }
}

}  // namespace
