// Speed of the competitions: silent matches, one league matchday with its table, and
// the competition registry's work over a simulated year.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/match/FightData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/MatchStgy.h"
#include "world/match/MatchTool.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

namespace {

// A match whose four strengths are handed in directly, so it can be played without any clubs or
// squads behind it.
class FixedFight : public FightData {
 public:
  FixedFight(int a1, int d1, int a2, int d2) {
    side1_attack = a1, side1_defend = d1, side2_attack = a2, side2_defend = d2;
  }

 protected:
  // The answer is the same for each step and the lines are left alone, so this subclass adds no
  // commentary of its own.
  bool OverStep(int, Lines*) override { return false; }
};

// A world of the hand-made tables with a 20-club league, a 16-club two-legged cup and
// a continental qualifier in the player's country and continent.
struct BenchWorld {
  BenchWorld() {
    engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/tests/data/world_min");
    engine::Log::SetConsoleLevel(3);
    ConfManager& conf = ConfManager::Instance();
    // Loading comes first because the constants and competitions below are laid over the loaded
    // tables.
    conf.LoadAll();
    conf.ConstInts.Set("FightShootRatio", 3);
    conf.ConstInts.Set("FightGoalRatio", 3);
    conf.ConstInts.Set("FightPointRatio", 2);
    conf.ConstInts.Set("ImpactDwLimit", 100);
    // Both match tables are emptied so that the three competitions added here are the only ones in
    // them.
    conf.MatchItems.Clear();
    conf.MatchSteps.Clear();
    auto item = [&](int id, int main, int kind, int union_id, const char* stgy, int start, int over) {
      MatchItem row;
      row.id = id, row.name = "Match" + std::to_string(id), row.main = main, row.kind = kind, row.team = 1;
      row.union_ = union_id, row.stgy = stgy, row.is_fight = 1, row.inter_year = 1, row.last_year = 2000;
      row.impact = 3000, row.start_date = start, row.over_date = over, row.load = 1;
      conf.MatchItems.Set(id, row);
    };
    // The step number is both a field of the row and its key under the competition's id, so the
    // two agree.
    auto step = [&](int id, int s, int groups, int loop, int start) {
      MatchStep row;
      row.id = id, row.step = s, row.group = groups, row.loop = loop, row.week_day = -1, row.inter_day = 4;
      row.start_date = start, row.up_count = 1, row.is_point = 1, row.score_ratio = 40, row.note = 2;
      conf.MatchSteps[id].Set(s, row);
    };
    item(500, MatchMainClub, MatchKindLeague, 101, "CntryClubLeagStgy", 215, 1130);
    step(500, 1, 1, 2, 220);
    item(600, MatchMainClub, MatchKindCup, 101, "CntryClubCupStgy", 301, 1120);
    // The groups halve as the cup goes on: 8, 4, 2 and 1 for steps 1 to 4, which with 16 clubs and
    // one going up from each group leaves two clubs to a group throughout.
    for (int s = 1; s <= 4; ++s) step(600, s, 8 >> (s - 1), 2, s == 1 ? 305 : -5);
    item(700, MatchMainCntry, MatchKindCup, 1, "ContCntryPreStgy", 115, 1201);
    step(700, 1, 1, 2, 201);
    // Seeding before the world is made lets its random draws repeat from run to run.
    GameTool::SetSeed(3);
    root = std::make_unique<ChiefData>();
    root->TimeMgr()->Init(20250101);
    root->Chose(101);
    root->ContMgr().Init();
    root->CntryMgr().Init();
    root->RelateData();
    for (int id = 1; id <= 20; ++id) {
      auto club = std::make_unique<ClubData>(root.get());
      // The last argument runs from 41 to 60, so no two clubs are set up alike.
      club->Init(id, "City1&ClubName" + std::to_string(id), ClubKindMember, 0, 101, 1000, 40 + id);
      ClubData* added = root->ClubMgr().Add(std::move(club));
      // The unique_ptr has been moved from by now, so the club is reached through the pointer that
      // Add returned.
      added->TeamUpdate();
    }
  }

  // Puts the date back and sets the competitions up again, but keeps the same clubs. The order
  // matters: the competitions are set up on the reset date, and the clubs are handed league 500
  // only after that, so that they get the one belonging to the new setup.
  void NewSeason() {
    root->TimeMgr()->Init(20250101);
    root->MatchMgr().Init();
    for (const auto& [id, club] : root->ClubMgr().Datas()) club->UpdMatch(root->MatchMgr().GetData(500));
  }

  std::unique_ptr<ChiefData> root;
};

BenchWorld& World() {
  // Built on the first call and then shared, so whatever one benchmark changes in it is still
  // there for the next.
  static BenchWorld world;
  return world;
}

void BM_SilentMatch(benchmark::State& state) {
  // This must come before the seeding: the first call loads the tables and sets seed 3. Seeding
  // with 1 afterwards gives the same draws whether or not another benchmark has already built the
  // world.
  World();
  GameTool::SetSeed(1);
  int goals = 0;
  for (auto _ : state) {
    FixedFight fight(60, 55, 58, 50);
    fight.Start();
    goals += fight.TotalGoal();
  }
  benchmark::DoNotOptimize(goals);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SilentMatch);

void BM_CommentaryMatch(benchmark::State& state) {
  World();
  GameTool::SetSeed(1);
  std::size_t chars = 0;
  for (auto _ : state) {
    FixedFight fight(60, 55, 58, 50);
    // Every line is taken to the end, and adding up the lengths gives the text a use.
    for (const std::string& line : fight.Start(FightCorouOpen)) chars += line.size();
  }
  benchmark::DoNotOptimize(chars);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CommentaryMatch);

// The uniform draw every minute of a match makes two or three of.
void BM_RandomDraw(benchmark::State& state) {
  GameTool::SetSeed(1);
  int sum = 0;
  for (auto _ : state) sum += GameTool::Random(0, 113);
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomDraw);

// One matchday (10 matches) of the 20-club league, booked into its table.
void BM_LeagueMatchday(benchmark::State& state) {
  BenchWorld& world = World();
  world.NewSeason();
  // Fetched after NewSeason, which sets the competitions up anew.
  MatchData& league = *world.root->MatchMgr().GetData(500);
  // The entrants are replaced by clubs 1 to 20, so the matchday has its ten matches whichever
  // clubs the setup had entered.
  league.Joins().Clear();
  for (int id = 1; id <= 20; ++id) league.Joins().Add(id);
  league.Steps().clear();
  // The loop works through this reference into the league's own list, so the list must not be
  // cleared while it runs.
  StepData& step = league.Steps().emplace_back();
  step.Init(1);
  MatchTool::StepHandle(league, step);
  for (auto _ : state) {
    // A double round of 20 clubs lasts 2 x 19 = 38 matchdays, far fewer than the iterations may
    // be. A finished step is therefore started over with the clock stopped, which keeps the
    // drawing up of fixtures out of the time.
    if (step.IsOver()) {
      state.PauseTiming();
      step.Init(1);
      MatchTool::StepHandle(league, step);
      state.ResumeTiming();
    }
    league.DualDeal(step, nullptr);
  }
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_LeagueMatchday);

// Every competition's day over one year, events answered as the headless runner does.
void BM_RegistryYear(benchmark::State& state) {
  BenchWorld& world = World();
  for (auto _ : state) {
    // This is inside the timed loop, so setting up the season counts towards the year.
    world.NewSeason();
    for (int day = 0; day < 365; ++day) {
      // The date is moved by hand instead of through TimeMgr's Work, so the time is that of the
      // competitions and not of the whole world's day. It moves before NextDay, so the first day
      // worked is 2 January 2025 and the last is 1 January 2026.
      world.root->TimeMgr()->Init(MatchStgy::AddDays(world.root->Today(), 1));
      world.root->MatchMgr().NextDay();
      ScriptedAnswerer::AnswerAll(*world.root);
    }
  }
}
BENCHMARK(BM_RegistryYear)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
