// Opening the association, club and sponsor screens: the shipped world after ten
// seasons (0) and the new game crowded with a full squad's worth of people in every
// country (1). One iteration opens the screen with its usual parameters and closes it;
// a screen must open far within one 60 Hz frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchWorld.h"
#include "config/ConfManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "screens/ScreensIII.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "shell/ShellDriver.h"
#include "world/ChiefData.h"
#include "world/club/ClubMgr.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureTool.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/place/CityData.h"
#include "world/timing/TimingData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

namespace {

std::unique_ptr<ChiefData> TenSeasons() {
  auto root = bench_world::MakeWorld();
  for (int d = 0; d < 10 * 365; ++d) {
    root->TimeMgr()->Work();
    ScriptedAnswerer::AnswerAll(*root);
    while (root->EventMgr()->Remove()) {
    }
  }
  return root;
}

ChiefData& World(int kind) {
  static std::unique_ptr<ChiefData> worlds[2];
  if (!worlds[kind]) worlds[kind] = kind == 0 ? TenSeasons() : bench_world::MakeCrowdedWorld();
  return *worlds[kind];
}

struct Scene {
  engine::Engine engine;
  ShellDriver driver{engine};
  engine::Object* canvas = engine::ui::CreateNode("Canvas", nullptr, 720, 1280);
  Scene() {
    FormManager::Instance().Init();
    FormRegistry::Instance().Reset(false);
    screens::RegisterScreensIII();
    FormRegistry::Instance().BuildAll(canvas);
  }
  ~Scene() { FormRegistry::Instance().Reset(false); }
};

const char* const kScreens[] = {"Cntry1Control", "Cntry2Control", "CntryHistory", "UnionsControl", "UnionControl",
                                "UnionJoin",     "CitysControl",  "ClubBuild",    "ClubsControl",  "ClubControl",
                                "ClubSupot",     "FieldControl",  "SponssControl", "TimingControl"};

// The parameter each screen is opened with in the world: the player's association, the
// world body (every person and club), a continent, a city, the player's biggest club.
int ParamFor(const std::string& name, ChiefData& root) {
  CntryData& master = *root.Master();
  if (name == "UnionControl") return 0;
  if (name == "UnionJoin") {
    for (int id : root.ContMgr().Datas().Keys())
      if (id != master.ContUnion()) return id;
  }
  if (name == "ClubBuild") return master.Citys().front()->ID();
  ClubData* club = nullptr;
  for (ClubData* k : master.Members())
    if (!club || k->PlayerSet().Count() > club->PlayerSet().Count()) club = k;
  if (name == "ClubControl" || name == "ClubSupot") return club ? club->ID() : 0;
  if (name == "FieldControl") return club ? club->Field() : 0;
  if (name == "TimingControl") return TimingKindSupot;
  if (name == "UnionsControl" || name == "SponssControl") return -1;
  return master.ID();
}

void BM_OpenScreen(benchmark::State& state) {
  ChiefData& root = World(static_cast<int>(state.range(1)));
  screen::UseChief(&root);
  Scene scene;
  const std::string name = kScreens[state.range(0)];
  const int data = ParamFor(name, root);
  FormRegistry& forms = FormRegistry::Instance();
  // The first opening runs the screen's creation; every later one is what a player waits for.
  forms.Open(name, data < 0 ? nullptr : assoc::DataParam(data));
  forms.Find(name)->Close();
  for (auto _ : state) {
    forms.Open(name, data < 0 ? nullptr : assoc::DataParam(data));
    forms.Find(name)->Close();
  }
  state.SetLabel(name + (state.range(1) == 0 ? " ten seasons" : " crowded"));
  state.counters["people"] = static_cast<double>(root.PlayerMgr().Datas().Size() + root.CoachMgr().Datas().Size() +
                                                 root.JudgeMgr().Datas().Size());
  screen::UseChief(nullptr);
}
BENCHMARK(BM_OpenScreen)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 13, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
