// The world model alone on the shipped data set: a world with every country and its
// people, the player's country's clubs, grounds, owners and media, advanced a year day
// by day (median and slowest day reported as counters; a day must stay far below one
// 60 Hz frame), and a full pack of the game root into a JSON tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/assist/AssistData.h"
#include "world/club/ClubMgr.h"
#include "world/club/MediaData.h"
#include "world/club/TyconData.h"
#include "world/match/MatchMgr.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureTool.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/place/CityData.h"
#include "world/place/FieldData.h"
#include "world/timing/TimingData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"
#include "world/union/WorldData.h"

namespace {

constexpr int kStart = 20250101;

std::unique_ptr<ChiefData> MakeWorld() {
  static bool loaded = false;
  if (!loaded) {
    engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
    engine::Log::SetConsoleLevel(3);
    ConfManager::Instance().LoadAll();
    loaded = true;
  }
  GameTool::SetSeed(1);
  auto root = std::make_unique<ChiefData>();
  ChiefData& r = *root;
  r.TimeMgr()->Init(kStart);
  r.Chose(ConfManager::Instance().GetConstInt("DefaultSelectCntry"));
  r.World()->Init();
  r.Assist()->Init();
  r.ContMgr().Init();
  r.AreaMgr().Init();
  r.CntryMgr().Init();
  r.CityMgr().Init();
  r.ClubMgr().Init();
  r.FieldMgr().Init();
  r.MatchMgr().Init();
  r.MediaMgr().Init();
  r.TyconMgr().Init();
  r.PlayerMgr().Init();
  r.CoachMgr().Init();
  r.JudgeMgr().Init();
  r.TimingMgr().Init();
  r.RelateData();
  // People of every country, as an intake of a new game would make them.
  for (int id : r.CntryMgr().Datas().Keys()) {
    CntryData& c = *r.CntryMgr().GetData(id);
    for (int i = 0; i < 44; ++i) r.PlayerMgr().Add(FigureTool::CreatePlayer(c, 0, 18 + i % 15));
    for (int i = 0; i < 4; ++i) r.CoachMgr().Add(FigureTool::CreateCoach(c, 35 + i * 5));
    for (int i = 0; i < 4; ++i) r.JudgeMgr().Add(FigureTool::CreateJudge(c, 28 + i * 4));
    c.TeamUpdate();
  }
  for (auto& [id, club] : r.ClubMgr().Datas()) club->TeamUpdate();
  r.World()->CntryRank(true);
  r.World()->MatchRank(true);
  r.World()->ClubRank(true);
  return root;
}

void BM_WorldYear(benchmark::State& state) {
  std::vector<double> days;
  double slowest = 0.0;
  int slowest_date = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto root = MakeWorld();
    state.ResumeTiming();
    for (int d = 0; d < 365; ++d) {
      const auto t = std::chrono::steady_clock::now();
      root->TimeMgr()->Work();
      // The shell would answer the queued events; the world model alone drops them.
      while (root->EventMgr()->Remove()) {
      }
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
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
  state.counters["day_max_date"] = slowest_date;
}
BENCHMARK(BM_WorldYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_WorldPack(benchmark::State& state) {
  auto root = MakeWorld();
  for (int d = 0; d < 365; ++d) {
    root->TimeMgr()->Work();
    while (root->EventMgr()->Remove()) {
    }
  }
  std::size_t players = root->PlayerMgr().Datas().Size();
  for (auto _ : state) {
    auto table = root->Pack();
    benchmark::DoNotOptimize(table);
  }
  state.counters["players"] = static_cast<double>(players);
}
BENCHMARK(BM_WorldPack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
