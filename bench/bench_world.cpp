// The world model on the shipped data set: a new game of the default country (every
// country with its national teams and people, the player's club pyramid, grounds,
// owners and media) advanced a year day by day by the root's calendar, which runs
// people, clubs, associations and competitions (median and slowest day reported as
// counters; a day must stay far below one 60 Hz frame), and a full pack of the game
// root into a JSON tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "config/ConfManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "world/ChiefData.h"
#include "world/club/ClubMgr.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureTool.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/union/CntryData.h"

namespace {

using bench_world::MakeCrowdedWorld;
using bench_world::MakeWorld;

std::unique_ptr<ChiefData> Make(const benchmark::State& state) {
  return state.range(0) == 0 ? MakeWorld() : MakeCrowdedWorld();
}

// One simulated day; the player's events are answered as the headless runner's
// defaults would, outside the timed part.
double Day(ChiefData& root) {
  const auto t = std::chrono::steady_clock::now();
  root.TimeMgr()->Work();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
  ScriptedAnswerer::AnswerAll(root);
  while (root.EventMgr()->Remove()) {
  }
  return ms;
}

void BM_WorldYear(benchmark::State& state) {
  std::vector<double> days;
  double slowest = 0.0;
  int slowest_date = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto root = Make(state);
    state.ResumeTiming();
    for (int d = 0; d < 365; ++d) {
      const double ms = Day(*root);
      days.push_back(ms);
      if (ms > slowest) {
        slowest = ms;
        slowest_date = root->Today();
      }
    }
  }
  std::sort(days.begin(), days.end());
  state.counters["day_p50_ms"] = days.empty() ? 0.0 : days[days.size() / 2];
  state.counters["day_max_ms"] = days.empty() ? 0.0 : days.back();
  state.counters["day_max_mmdd"] = slowest_date % 10000;
}
// 0: the new game as made; 1: crowded with people in every country.
BENCHMARK(BM_WorldYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WorldPack(benchmark::State& state) {
  auto root = Make(state);
  for (int d = 0; d < 365; ++d) Day(*root);
  for (auto _ : state) {
    auto table = root->Pack();
    benchmark::DoNotOptimize(table);
  }
  state.counters["players"] = static_cast<double>(root->PlayerMgr().Datas().Size());
  state.counters["coaches"] = static_cast<double>(root->CoachMgr().Datas().Size());
  state.counters["referees"] = static_cast<double>(root->JudgeMgr().Datas().Size());
  state.counters["clubs"] = static_cast<double>(root->ClubMgr().Datas().Size());
}
BENCHMARK(BM_WorldPack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
