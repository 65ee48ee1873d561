// Time to load each configuration table (one load step) from the shipped data set,
// or from the hand-made test set when the shipped one is absent.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "config/ConfManager.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace {

std::string DataFolder() {
  const std::string shipped = std::string(TOLMAR_SOURCE_DIR) + "/data";
  if (std::filesystem::exists(shipped + "/Config/lang_info.json")) return shipped;
  return std::string(TOLMAR_SOURCE_DIR) + "/tests/data/conf_min";
}

void BM_LoadStep(benchmark::State& state) {
  engine::Resources::SetFolder(DataFolder());
  engine::Log::SetConsoleLevel(3);
  static ConfManager conf;
  const int step = static_cast<int>(state.range(0));
  // Later steps may read nothing of earlier ones, but load everything once anyway so
  // each measured step sees the state it sees at start-up.
  static bool loaded = false;
  if (!loaded) {
    conf.LoadAll();
    loaded = true;
  }
  for (auto _ : state) conf.RunStep(step);
  state.SetLabel(std::string(ConfManager::StepTables()[static_cast<std::size_t>(step)]));
}

void BM_LoadAll(benchmark::State& state) {
  engine::Resources::SetFolder(DataFolder());
  engine::Log::SetConsoleLevel(3);
  ConfManager conf;
  for (auto _ : state) conf.LoadAll();
}

}  // namespace

BENCHMARK(BM_LoadStep)->DenseRange(0, 63)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
