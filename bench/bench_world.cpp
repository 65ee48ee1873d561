// The world model on the shipped data set: a new game of the default country (every
// country with its national teams and people, the player's club pyramid, grounds,
// owners and media) advanced a year day by day by the root's calendar, which runs
// people, clubs, associations and competitions (median and slowest day reported as
// counters; a day must stay far below one 60 Hz frame; for the crowded world also the
// slowest frame of a day played in frames as the window plays it),
// and a full pack of the game root into a JSON tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
#include "framework/SlicedWork.h"
#include "world/ChiefData.h"
#include "world/club/ClubMgr.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureTool.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/union/CntryData.h"

namespace {

using bench_world::CpuMs;
using bench_world::MakeCrowdedWorld;
using bench_world::MakeWorld;

std::unique_ptr<ChiefData> Make(const benchmark::State& state) {
  return state.range(0) == 0 ? MakeWorld() : MakeCrowdedWorld();
}

// One simulated day; the player's events are answered as the headless runner's
// defaults would, outside the timed part. The processor time of the day's work goes
// to cpu_ms, which a busy machine disturbs less than the wall time returned. Given
// frames, the day is played in frames as the window plays it (the times are then of
// all its frames).
double Day(ChiefData& root, double* cpu_ms = nullptr, bench_world::DayFrames* frames = nullptr) {
  const auto t = std::chrono::steady_clock::now();
  const double c = CpuMs();
  static SlicedWork day;
  if (frames) {
    bench_world::PlayDayInFrames(day, root, *frames);
  } else {
    root.TimeMgr()->Work();
  }
  if (cpu_ms) *cpu_ms = CpuMs() - c;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
  ScriptedAnswerer::AnswerAll(root);
  while (root.EventMgr()->Remove()) {
  }
  return ms;
}

void BM_WorldYear(benchmark::State& state) {
  std::vector<double> days;
  double slowest = 0.0;
  double slowest_cpu = 0.0;
  int slowest_date = 0;
  int slowest_cpu_date = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto root = Make(state);
    state.ResumeTiming();
    for (int d = 0; d < 365; ++d) {
      double cpu = 0.0;
      const double ms = Day(*root, &cpu);
      days.push_back(ms);
      if (cpu > slowest_cpu) {
        slowest_cpu = cpu;
        slowest_cpu_date = root->Today();
      }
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
  state.counters["day_max_cpu_ms"] = slowest_cpu;
  state.counters["day_max_cpu_mmdd"] = slowest_cpu_date % 10000;
  if (state.range(0) == 1) {
    // The same year once more, outside the measured time and with its days played in
    // frames, for the slowest frame of a day.
    bench_world::DayFrames frames;
    auto root = Make(state);
    for (int d = 0; d < 365; ++d) Day(*root, nullptr, &frames);
    state.counters["slowest_day_frame_ms"] = frames.slowest_ms;
    state.counters["day_frames"] = frames.most_frames;
    // The date goes to the log in full: a counter would print it rounded.
    std::fprintf(stderr, "crowded world: slowest frame of a day %d (%.3f ms)\n", frames.slowest_date, frames.slowest_ms);
  }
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
