// Opening the people screen (its four lists filled, the players' tab shown) and the coach
// market of the adult national team (every coach of the world sorted, the rows in view
// built) on the new game and on the world crowded with people in every country. An
// opening must fit well inside one 60 Hz frame (the aim is under 8 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchWorld.h"
#include "engine/Engine.h"
#include "screens/ScreensI.h"
#include "screens/ScreensII.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/people/PlayerMgr.h"

namespace {

void BM_OpenScreen(benchmark::State& state, const char* name, bool team) {
  auto root = state.range(0) == 0 ? bench_world::MakeWorld() : bench_world::MakeCrowdedWorld();
  engine::Engine eng;
  FormRegistry::Instance().Reset(true);
  screens::RegisterScreensI();
  screens::RegisterScreensII();
  engine::Object* canvas = kit::BuildCanvas();
  FormRegistry::Instance().BuildAll(canvas);
  screen::UseChief(root.get());
  const int master = root->Master()->ID();
  FormControl* form = FormRegistry::Instance().Find(name);
  for (auto _ : state) {
    auto param = JsonObject::Make();
    param->Set("data", master);
    if (team) param->Set("team", 1);
    form->Open(param);
    state.PauseTiming();
    form->Close();
    state.ResumeTiming();
  }
  state.counters["players"] = static_cast<double>(root->PlayerMgr().Datas().Size());
  state.counters["coaches"] = static_cast<double>(root->CoachMgr().Datas().Size());
  screen::UseChief(nullptr);
  FormRegistry::Instance().Reset(true);
  canvas->Destroy();
}

// 0: the new game as made; 1: crowded with people in every country.
BENCHMARK_CAPTURE(BM_OpenScreen, FigureControl, "FigureControl", false)
    ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_OpenScreen, CoachRecruit, "CoachRecruit", true)
    ->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
