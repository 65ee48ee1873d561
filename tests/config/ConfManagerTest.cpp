/*
 * Checks how ConfManager fills its tables from the conf_edge data set, bad rows and bad tables
 * included, and how a ConstIntRef follows the constants. Tests that need a finished load hand a
 * local manager to EdgeLoad, whose constructor runs the whole load; they then read the tables and
 * the captured log. The resource folder is switched only while that constructor runs, so later
 * checks rest on what is already in memory. The last test works on the shared instance instead,
 * and has to put its ConstInts back.
 */
#include "config/ConfManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfTestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace {

// Loads conf_edge through the real frame-stepped task on an engine component: the
// first step runs inside AsyncLoad, then one step per engine frame.
struct EdgeLoad {
  // Declared as a member, so it is capturing before the constructor body starts loading and still
  // holds the lines when the test asks for them.
  engine::LogCapture log;
  int end_calls = 0;
  int end_frame = -1;
  int frames = 0;

  // The scope, the engine and the host all end with this constructor, so the load must be finished
  // inside it. The limit of 1000 frames keeps a task that never ends from hanging the test; it
  // then shows up as a wrong frames count.
  explicit EdgeLoad(ConfManager& manager) {
    ResourceFolderScope scope(TestDataSet("conf_edge"));
    engine::Engine eng;
    auto* host = engine::Object::Create("Loader")->AddComponent<engine::Component>();
    engine::RoutineHandle task = manager.AsyncLoad(*host, [this] {
      ++end_calls;
      end_frame = frames;
    });
    EXPECT_TRUE(manager.ConstInts.Has("OneYearDays")) << "constants load inside AsyncLoad";
    EXPECT_TRUE(task.Running());
    while (task.Running() && frames < 1000) {
      // Counted before the step, so an end action that runs during the 64th frame records 64, not
      // 63.
      ++frames;
      eng.Step(0.1f);
    }
    // A few more frames: the end action must not run again.
    eng.Steps(5, 0.1f);
  }
};

TEST(ConfManagerLoad, EndActionRunsOnceSixtyFourFramesAfterStart) {
  ConfManager manager;
  EdgeLoad load(manager);
  EXPECT_EQ(load.end_calls, 1);
  EXPECT_EQ(load.end_frame, 64);
  EXPECT_EQ(load.frames, 64);
}

// Drives the task by hand, without an engine. The first call stands for the step AsyncLoad runs
// itself and the other 64 for the frames, which is why 65 here agrees with the 64 frames of the
// test above.
TEST(ConfManagerLoad, MissingEndActionIsSkippedAndTaskEnds) {
  ConfManager manager;
  ResourceFolderScope scope(TestDataSet("conf_edge"));
  engine::LogCapture log;
  ConfLoadTask task = manager.MakeLoadTask(nullptr);
  // Starts at 1 to include the call that returns false, which the loop body does not count: 64
  // true results and one false make 65.
  int calls = 1;
  while (task.Step()) ++calls;
  EXPECT_EQ(calls, 65);
  // Stepping a finished task again is allowed and still reports that nothing is left.
  EXPECT_FALSE(task.Step());
}

TEST(ConfManagerLoad, ConstantsKeepGoodRowsAndSkipBadOnesWithAnError) {
  ConfManager manager;
  EdgeLoad load(manager);
  EXPECT_EQ(manager.GetConstInt("OneYearDays"), 360);  // a repeated key replaces
  EXPECT_EQ(manager.GetConstInt("FromText"), 42);
  EXPECT_EQ(manager.GetConstInt("Absent"), 0);
  EXPECT_EQ(manager.GetConstStr("Motto"), "onward");
  EXPECT_EQ(manager.GetConstStr("Absent"), "");
  EXPECT_EQ(manager.ConstInts.Keys(), (std::vector<std::string>{"OneYearDays", "FromText"}));
  const auto errors = load.log.Texts(engine::LogLevel::Error);
  for (const char* bad : {"NotInteger", "TooWide", "NoValue", "without \"key\""}) {
    bool found = false;
    // Path and key must stand in the same line; two errors that each hold one of them would not
    // tell a reader which row to mend.
    for (auto& e : errors) found = found || (e.find("Config/const_int") != std::string::npos && e.find(bad) != std::string::npos);
    EXPECT_TRUE(found) << bad;
  }
}

TEST(ConfManagerLoad, BadTablesLogTheirPathAndLoadEmpty) {
  ConfManager manager;
  manager.CityLevels.Set(9, CityLevel());  // cleared by its step even though the table is bad
  EdgeLoad load(manager);
  const auto errors = load.log.Texts(engine::LogLevel::Error);
  // Compares the whole text, so the error for an unreadable table has to be the bare path with
  // nothing added.
  auto logged = [&](const std::string& path) {
    for (auto& e : errors)
      if (e == path) return true;
    return false;
  };
  EXPECT_TRUE(logged("Config/city_level")) << "an object instead of an array";
  EXPECT_TRUE(logged("Config/area_item")) << "undecodable text";
  EXPECT_TRUE(logged("Config/club_item")) << "a missing table";
  EXPECT_TRUE(manager.CityLevels.Empty());
  EXPECT_TRUE(manager.AreaItems.Empty());
  EXPECT_TRUE(manager.CntryRands.empty());  // an empty array
  EXPECT_FALSE(logged("Config/cntry_rand"));
  EXPECT_EQ(manager.ClubNames, (std::vector<std::string>{"Rovers", "United"}));  // later steps still ran
}

TEST(ConfManagerLoad, NonObjectElementsAreSkippedWithAWarning) {
  ConfManager manager;
  EdgeLoad load(manager);
  ASSERT_EQ(manager.PlayerStates.Size(), 2u);
  // Id 0 is the row at risk: a skipped element stored as a default row would carry id 0 and
  // overwrite it.
  EXPECT_EQ(manager.PlayerStates.Find(0)->name, "Retired");  // not replaced by a default row
  EXPECT_EQ(manager.PlayerStates.Find(1)->name, "Free");
  std::size_t warnings = 0;
  for (auto& w : load.log.Texts(engine::LogLevel::Warning))
    warnings += w.find("Config/player_state") != std::string::npos;
  // One warning for each skipped element, not one for the table.
  EXPECT_EQ(warnings, 3u);
}

TEST(ConfManagerLoad, ContainersKeepFirstAppearanceOrderAndLaterRowsWin) {
  ConfManager manager;
  EdgeLoad load(manager);
  // Replacing a row leaves its key where it first stood, so key 1 stays ahead of key 2 although
  // its values come from a later row.
  EXPECT_EQ(manager.ContItems.Keys(), (std::vector<int>{1, 2}));
  EXPECT_EQ(manager.ContItems.Find(1)->name, "AsiaAgain");
  EXPECT_EQ(manager.ContItems.Find(1)->impact, 300);

  // form_info is read twice; one reading's rows remain.
  EXPECT_EQ(manager.FormInfos.Keys(), (std::vector<std::string>{"Hello", "Bye"}));
  EXPECT_EQ(manager.FormInfos.Find("Hello")->close, 1);

  // Grouped lists keep every row in file order, the map by id the last one.
  EXPECT_EQ(manager.AwardItem1s.Keys(), (std::vector<int>{11, 12, 13}));
  EXPECT_EQ(manager.AwardItem1s.Find(11)->name, "A2");
  ASSERT_TRUE(manager.AwardItem2s.Find(0));
  // The two containers differ on repeats: group 0 lists both A and A2, while the lookup by id 11
  // above gives only A2.
  std::vector<std::string> world;
  for (auto& a : *manager.AwardItem2s.Find(0)) world.push_back(a.name);
  EXPECT_EQ(world, (std::vector<std::string>{"A", "C", "A2"}));
  EXPECT_EQ(manager.AwardItem2s.Keys(), (std::vector<int>{0, 3}));

  // Nested maps: outer key first seen, inner pair replaced in place.
  EXPECT_EQ(manager.MatchSteps.Keys(), (std::vector<int>{51, 52}));
  const auto& stages = *manager.MatchSteps.Find(51);
  // Stage 2 comes before 1 because keys follow the file, not their numeric order.
  EXPECT_EQ(stages.Keys(), (std::vector<int>{2, 1}));
  EXPECT_EQ(stages.Find(1)->name, "GroupsAgain");
  EXPECT_TRUE(stages.Find(1)->dates.empty());

  EXPECT_EQ(manager.CntryPolicy1s.Keys(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(manager.CntryPolicy2s.Keys(), (std::vector<int>{2, 1}));
  EXPECT_EQ(manager.CntryPolicy2s.Find(2)->Keys(), (std::vector<int>{1, 3}));

  const auto& names = *manager.FigureNames.Find(1);
  ASSERT_EQ(names.Find(1)->size(), 2u);
  EXPECT_EQ((*names.Find(1))[1].name, "Wang");
  EXPECT_EQ((*names.Find(2))[0].name, "Ming");
}

// Without the clearing, the second load would append to the list and leave 2 + 1 + 2 = 5 names
// instead of 2.
TEST(ConfManagerLoad, ReloadClearsEachContainerInItsStep) {
  ConfManager manager;
  { EdgeLoad first(manager); }
  manager.ClubNames.push_back("stale");
  EdgeLoad second(manager);
  EXPECT_EQ(manager.ClubNames.size(), 2u);
  EXPECT_EQ(second.end_calls, 1);
}

}  // namespace

namespace {

// Three frames are far fewer than the 64 a stepped load takes, so with an inactive host the load
// cannot be spread one step per frame, yet it must still fill the tables and call the end action
// once.
TEST(ConfManagerLoad, InactiveHostStillLoadsAndEndsOnce) {
  ConfManager manager;
  ResourceFolderScope scope(TestDataSet("conf_edge"));
  engine::LogCapture log;
  engine::Engine eng;
  auto* host = engine::Object::Create("Off", nullptr, false)->AddComponent<engine::Component>();
  int ends = 0;
  manager.AsyncLoad(*host, [&] { ++ends; });
  eng.Steps(3, 0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(manager.ClubNames.size(), 2u);
}

}  // namespace

// A handle reads what a lookup by name would, whatever happened to the tables since it
// last read: a changed value, the constant moved by a reload, removed, or added later.
TEST(ConstIntRef, ReadsWhatTheTablesHoldNow) {
  // A reference to the shared table, since the handle reads that one; the copy below keeps the
  // rows other tests may rely on.
  auto& ints = ConfManager::Instance().ConstInts;
  const auto saved = ints;
  const ConstIntRef ref("RefProbe");
  struct Step {
    const char* what;
    std::vector<std::pair<std::string, int>> table;
    int expected;
  };
  // The order of the steps matters, as each one changes what the previous read found. After "value
  // changed" the constant is second; the next table has Other=1 in second place and RefProbe=9
  // first, so a handle that kept a position without checking the name would return 1.
  const std::vector<Step> steps = {
      {"missing", {{"Other", 1}}, 0},
      {"added later", {{"Other", 1}, {"RefProbe", 7}}, 7},
      {"value changed", {{"Other", 1}, {"RefProbe", 8}}, 8},
      {"moved by a reload", {{"RefProbe", 9}, {"Other", 1}}, 9},
      {"another name in its place", {{"Other", 1}, {"Third", 5}}, 0},
      {"back at the end", {{"Other", 1}, {"Third", 5}, {"RefProbe", 4}}, 4},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    ints.Clear();
    for (const auto& [name, value] : step.table) ints.Set(name, value);
    EXPECT_EQ(ref.Get(), step.expected);
    EXPECT_EQ(ref.Get(), ConfManager::Instance().GetConstInt("RefProbe"));
  }
  // Reached even when a check above fails, because EXPECT macros do not leave the test.
  ints = saved;
}
