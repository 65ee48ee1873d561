// A day played over several frames is the day played at once: the shipped world from
// its start to June, once with every day at once and once with its heaviest days (the
// month starts, the transfer windows' opening and closing, the international windows)
// stopped at every safe point, gives the same document and the same next draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include "../../config/ConfTestSupport.h"
#include "config/ConfManager.h"
#include "engine/Files.h"
#include "framework/DateMgr.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "framework/SlicedWork.h"
#include "testing/TempDir.h"
#include "world/ChiefData.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/season/DataManager.h"

namespace {

constexpr int kEnd = 20250605;

struct Played {
  std::string doc;
  std::uint64_t next_draw = 0;
  std::set<int> sliced;  // the dates (mmdd) played in slices
  int least_slices = 0;  // of the sliced days, the fewest slices one took
};

// The month-and-day of the heavy days of the shipped tables.
std::set<int> HeavyDays() {
  const auto& conf = ConfManager::Instance();
  std::set<int> days;
  for (const MatchDate& row : conf.MatchDates) days.insert(row.igday_beg);
  for (const auto& [id, row] : conf.CntryItems) {
    for (const auto* rest : {&row.winter_rest, &row.summer_rest}) days.insert(rest->begin(), rest->end());
  }
  for (int month = 1; month <= 12; ++month) days.insert(month * 100 + 1);
  return days;
}

Played Play(bool sliced) {
  ResourceFolderScope scope(std::string(TOLMAR_SOURCE_DIR) + "/data");
  testing_support::TempDir dir;
  engine::Storage::SetRoot(dir.path());
  auto& conf = ConfManager::Instance();
  conf.LoadAll();
  GameTool::SetSeed(5);
  DataManager dm{"testkeytestkeytestkeytestkey0123"};
  JsonObject table;
  table.Set("index", 0);
  table.Set("cntry", conf.GetConstInt("DefaultSelectCntry"));
  table.Set("time", conf.GetConstInt("DefaultStartDate"));
  EXPECT_TRUE(dm.SyncCreate(table));
  ChiefData& root = dm.Chief();
  const std::set<int> heavy = HeavyDays();
  Played out;
  SlicedWork day;
  while (root.Today() < kEnd) {
    DateMgr calendar;  // where the day will take the game
    calendar.Init(root.Today());
    calendar.Work();
    const int next = calendar.CurrentDate() % 10000;
    if (sliced && heavy.count(next)) {
      day.Begin([&root] { root.TimeMgr()->Work(); });
      // A deadline always passed: the day stops at every safe point.
      while (!day.Run(SlicedWork::Clock::now() - std::chrono::seconds(1))) {
      }
      EXPECT_EQ(root.Today() % 10000, next);
      out.sliced.insert(next);
      out.least_slices = out.least_slices == 0 ? day.Slices() : std::min(out.least_slices, day.Slices());
    } else {
      root.TimeMgr()->Work();
    }
    ScriptedAnswerer::AnswerAll(root);
    while (root.EventMgr()->Remove()) {
    }
  }
  out.doc = Json::Write(JsonValue(root.Pack()));
  out.next_draw = GameTool::NextRaw();
  engine::Storage::SetRoot(engine::Storage::DefaultRoot());
  return out;
}

TEST(SlicedDay, HeavyDaysPlayedInSlicesGiveTheSameGameAsDaysPlayedAtOnce) {
  const Played once = Play(false);
  const Played slices = Play(true);
  // The stretch holds a window's closing (0214), an international window (0319,
  // 0603), a window's opening (0601) and month starts.
  for (int mmdd : {201, 214, 319, 601, 603}) EXPECT_TRUE(slices.sliced.count(mmdd)) << mmdd;
  // Each of those days stopped at many points: the registries, clubs and associations.
  EXPECT_GT(slices.least_slices, 100);
  EXPECT_TRUE(once.doc == slices.doc) << "the documents differ";
  EXPECT_EQ(once.next_draw, slices.next_draw);
}

}  // namespace
