// Seasons of the shipped world without a window: a simulated year day by day (the
// slowest day is reported as a counter; it must fit in one 60 Hz frame), the template
// refresh of an international window alone, and the save
// of a game that has run for years: packing, encoding and writing, each measured alone,
// and the stepped save the game runs, with its slowest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/EventMgr.h"
#include "framework/GameToolFiles.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "world/ChiefData.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/season/DataManager.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace {

DataManager& Game() {
  static bool ready = false;
  if (!ready) {
    engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
    engine::Log::SetConsoleLevel(3);
    engine::Storage::SetRoot("/tmp/tolmar-bench-season/");
    ConfManager::Instance().LoadAll();
    GameTool::SetSeed(1);
    ready = true;
  }
  static DataManager dm("benchkeybenchkeybenchkeybenchkey");
  return dm;
}

void NewGame(DataManager& dm) {
  auto& conf = ConfManager::Instance();
  JsonObject table;
  table.Set("index", 0);
  table.Set("cntry", conf.GetConstInt("DefaultSelectCntry"));
  table.Set("time", conf.GetConstInt("DefaultStartDate"));
  dm.SyncCreate(table);
}

double Day(ChiefData& root) {
  const auto t = std::chrono::steady_clock::now();
  root.TimeMgr()->Work();
  ScriptedAnswerer::AnswerAll(root);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

void BM_SimulatedYear(benchmark::State& state) {
  DataManager& dm = Game();
  double slowest = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    NewGame(dm);
    state.ResumeTiming();
    for (int d = 0; d < 365; ++d) slowest = std::max(slowest, Day(dm.Chief()));
  }
  state.counters["slowest_day_ms"] = slowest;
}
BENCHMARK(BM_SimulatedYear)->Unit(benchmark::kMillisecond)->Iterations(1);

// The international window's refresh of every association's team templates, the
// heaviest work of any day of a season: every ability point of 844 template players
// is one draw.
void BM_TemplateRefresh(benchmark::State& state) {
  DataManager& dm = Game();
  NewGame(dm);
  ChiefData& root = dm.Chief();
  for (auto _ : state) {
    for (auto& [id, cntry] : root.CntryMgr().Datas()) cntry->TeamMgr().Refresh(static_cast<float>(cntry->StdPlayer()));
  }
}
BENCHMARK(BM_TemplateRefresh)->Unit(benchmark::kMillisecond);

// A ten-year-old game, made once.
DataManager& OldGame() {
  static bool aged = false;
  DataManager& dm = Game();
  if (!aged) {
    NewGame(dm);
    for (int d = 0; d < 3652; ++d) Day(dm.Chief());
    aged = true;
  }
  return dm;
}

void BM_SavePack(benchmark::State& state) {
  DataManager& dm = OldGame();
  for (auto _ : state) benchmark::DoNotOptimize(dm.Chief().Pack());
}
BENCHMARK(BM_SavePack)->Unit(benchmark::kMillisecond);

void BM_SaveEncode(benchmark::State& state) {
  JsonValue doc(OldGame().Chief().Pack());
  for (auto _ : state) benchmark::DoNotOptimize(Json::Write(doc));
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMillisecond);

void BM_SaveWrite(benchmark::State& state) {
  DataManager& dm = OldGame();
  const std::string text = Json::Write(JsonValue(dm.Chief().Pack()));
  state.counters["bytes"] = static_cast<double>(text.size());
  for (auto _ : state) benchmark::DoNotOptimize(GameTool::SaveFile("Datas/chief_0", dm.Key(), text));
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMillisecond);

// The save as the game runs it, one step per frame: the counter is the slowest frame of
// the whole save (summaries, packing, encoding, encryption and writing, the final sync
// and rename), which must stay within one 60 Hz frame.
void BM_SteppedSave(benchmark::State& state) {
  DataManager& dm = OldGame();
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  double slowest = 0.0;
  int frames = 0;
  std::vector<double> slowest_each;
  for (auto _ : state) {
    double slowest_here = 0.0;
    bool ended = false;
    bool ok = false;
    auto t = std::chrono::steady_clock::now();
    dm.AsyncSave(*host, [&](bool saved) {
      ended = true;
      ok = saved;
    });
    auto step = [&] {
      const auto now = std::chrono::steady_clock::now();
      slowest_here = std::max(slowest_here, std::chrono::duration<double, std::milli>(now - t).count());
      t = now;
    };
    step();
    frames = 1;
    while (!ended) {
      eng.Steps(1, 0.016f);
      step();
      ++frames;
    }
    if (!ok) state.SkipWithError("the save failed");
    slowest = std::max(slowest, slowest_here);
    slowest_each.push_back(slowest_here);
  }
  // The disk is shared with the rest of the machine, so one sync can stall now and
  // then; the median of the runs' slowest frames is the figure to compare.
  std::sort(slowest_each.begin(), slowest_each.end());
  state.counters["slowest_step_ms"] = slowest_each.empty() ? 0.0 : slowest_each[slowest_each.size() / 2];
  state.counters["slowest_step_max_ms"] = slowest;
  state.counters["frames"] = frames;
}
BENCHMARK(BM_SteppedSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
