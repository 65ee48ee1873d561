// The game in its window for a simulated year: start-up to the start view, a new game,
// then a year of days with the monthly auto-save, every frame paced at the game's frame
// rate and timed (simulation, dispatch, saves and drawing; the limiter's sleep is not
// counted). The day length is shortened to one clock step so that the year takes under
// a minute; every day's work and every save still lands in some frame. Needs a display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench/bench_shell_window
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Prefs.h"
#include "engine/gfx/Window.h"
#include "engine/ui/Input.h"
#include "engine/ui/Tween.h"
#include "shell/FormRegistry.h"
#include "shell/GameControl.h"
#include "shell/GuideControl.h"
#include "shell/ShellScenes.h"
#include "shell/StartControl.h"
#include "world/ChiefData.h"
#include "world/season/DataManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double PeakMegabytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}

void BM_WindowYear(benchmark::State& state) {
  const std::string root = std::filesystem::temp_directory_path() / "tolmar_bench_window";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
  engine::Storage::SetRoot(root + "/");
  engine::Prefs::Install(std::make_unique<engine::MemoryPrefStore>());
  engine::Prefs::Store().SetInt("AutoSave", 1);
  for (auto _ : state) {
    engine::Engine eng;
    engine::gfx::WindowOptions options;
    options.audio = false;
    std::string why;
    const auto t0 = Clock::now();
    auto win = engine::gfx::Window::Open(options, &why);
    if (!win) {
      state.SkipWithError(("no window: " + why).c_str());
      return;
    }
    SceneValues values;
    values.DayLength = 0.1f;
    ShellScenes::Register(eng, values);
    eng.LoadScene("load");
    engine::ui::InstallUiFrameHook(eng);
    eng.SetInputHook([&] { win->PollInput(eng); });
    // Whole frames, and apart: the engine's step (simulation, dispatch, saves, UI) and
    // the drawing (llvmpipe renders on the CPU under Xvfb).
    std::vector<double> frames, steps, draws;
    bool timing = false;
    auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    auto frame = [&] {
      const auto t = Clock::now();
      eng.StepRealtime();
      const auto s = Clock::now();
      win->DrawFrame(eng);
      const auto e = Clock::now();
      if (timing) {
        frames.push_back(ms(e - t));
        steps.push_back(ms(s - t));
        draws.push_back(ms(e - s));
      }
      eng.WaitForNextFrame();
    };
    while (!(GameControl::Instance() && eng.SceneName() == "main")) frame();
    frame();
    const double startup = std::chrono::duration<double>(Clock::now() - t0).count();
    // A new game in slot 0, through the guide.
    auto* start = dynamic_cast<StartControl*>(GameControl::Instance()->startControl);
    engine::ui::ClickHandlers(start->Row(0));
    auto guide_open = [] {
      FormControl* g = FormRegistry::Instance().Find("GuideControl");
      return g && g->IsShow();
    };
    while (!guide_open()) frame();
    while (guide_open()) {
      dynamic_cast<GuideControl*>(FormRegistry::Instance().Find("GuideControl"))->OnButtonClick();
      frame();
    }
    ChiefData& chief = DataManager::Instance().Chief();
    const int end = chief.Today() + 10000;
    timing = true;
    while (chief.Today() < end) frame();
    timing = false;
    state.counters["startup_s"] = startup;
    state.counters["frames"] = static_cast<double>(frames.size());
    const struct {
      const char* name;
      std::vector<double>* v;
    } sets[] = {{"frame", &frames}, {"step", &steps}, {"draw", &draws}};
    for (const auto& set : sets) {
      std::vector<double>& v = *set.v;
      std::sort(v.begin(), v.end());
      const std::string n = set.name;
      state.counters[n + "_median_ms"] = v[v.size() / 2];
      state.counters[n + "_p99_ms"] = v[v.size() * 99 / 100];
      state.counters[n + "_max_ms"] = v.back();
    }
    state.counters["peak_MB"] = PeakMegabytes();
    eng.SetInputHook(nullptr);
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_WindowYear)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
