// A game of the shipped world played headless from its first season to its hundredth,
// each month ending in the stepped save the saving screen runs. Seasons 1, 10, 50 and
// 100 are measured on the game the benchmark has played up to them: the season's
// processor time (its monthly saves included, and their share; days_ms is the rest),
// the slowest day and its date, the slowest frame of a day (each day is played as the
// window plays it, in slices of SlicedWork::kDayBudget, and each slice is a frame's
// work), the slowest frame of a save (processor time of the frame's work, so a disk
// that stalls the final sync does not count), the saved file's size, and the peak
// resident memory of a fresh process that loads the saved game.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "BenchWorld.h"
#include "config/ConfManager.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "framework/SlicedWork.h"
#include "world/ChiefData.h"
#include "world/season/DefaultAnswers.h"
#include "world/season/DataManager.h"

extern char** environ;

namespace {

using bench_world::CpuMs;

constexpr const char* kKey = "benchkeybenchkeybenchkeybenchkey";

// The storage root of this run's game (one per process, so runs can overlap).
std::string& Root() {
  static std::string root = "/tmp/tolmar-bench-age-" + std::to_string(getpid()) + "/";
  return root;
}

void LoadTables() {
  engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
  engine::Log::SetConsoleLevel(3);
  engine::Storage::SetRoot(Root());
  ConfManager::Instance().LoadAll();
}

struct SeasonFigures {
  double cpu_ms = 0.0;
  double save_ms = 0.0;
  double slowest_day_ms = 0.0;
  int slowest_day = 0;  // the date (yyyymmdd) the slowest day was played from
  bench_world::DayFrames day_frames;
  double slowest_save_frame_ms = 0.0;
  int most_save_frames = 0;
};

// The game the benchmarks share; each one plays it on to the season it measures.
class AgedGame {
 public:
  AgedGame() : dm_(kKey) {
    std::filesystem::remove_all(Root());
    LoadTables();
    GameTool::SetSeed(1);
    host_ = engine::Object::Create("Saver")->AddComponent<engine::Component>();
    auto& conf = ConfManager::Instance();
    JsonObject table;
    table.Set("index", 0);
    table.Set("cntry", conf.GetConstInt("DefaultSelectCntry"));
    table.Set("time", conf.GetConstInt("DefaultStartDate"));
    dm_.SyncCreate(table);
  }

  int Played() const { return played_; }

  SeasonFigures PlaySeason() {
    SeasonFigures f;
    ChiefData& root = dm_.Chief();
    const int year = root.TimeMgr()->CurrentYear();
    const double start = CpuMs();
    for (int day = 0; day < 400 && root.TimeMgr()->CurrentYear() == year; ++day) {
      const int month = root.TimeMgr()->CurrentMonth();
      const int date = root.Today();
      const double t = CpuMs();
      bench_world::PlayDayInFrames(day_, root, f.day_frames);
      // Every event answered as the headless runner answers it (the offers of new clubs
      // among them, which otherwise wait in the club registry for ever).
      DefaultAnswers::AnswerAll(root);
      eng_.Step(1.0f / 60.0f);
      const double ms = CpuMs() - t;
      if (ms > f.slowest_day_ms) {
        f.slowest_day_ms = ms;
        f.slowest_day = date;
      }
      if (root.TimeMgr()->CurrentMonth() != month) Save(f);
    }
    f.cpu_ms = CpuMs() - start;
    ++played_;
    return f;
  }

 private:
  void Save(SeasonFigures& f) {
    bool done = false;
    dm_.AsyncSave(*host_, [&done](bool) { done = true; });
    int frame = 0;
    for (; frame < 1000 && !done; ++frame) {
      const double t = CpuMs();
      eng_.Step(1.0f / 60.0f);
      const double ms = CpuMs() - t;
      f.save_ms += ms;
      f.slowest_save_frame_ms = std::max(f.slowest_save_frame_ms, ms);
      // No display paces these frames: while the disk works, wait a little between them.
      engine::FileWorker::Shared().Wait(std::chrono::milliseconds(1));
    }
    f.most_save_frames = std::max(f.most_save_frames, frame);
  }

  engine::Engine eng_;
  engine::Component* host_ = nullptr;
  DataManager dm_;
  SlicedWork day_;
  int played_ = 0;
};

AgedGame& Game() {
  static AgedGame game;
  return game;
}

// The peak resident memory, in kB, of a new process of this program that loads the
// saved game and ends.
long LoadPeakKb() {
  char self[] = "/proc/self/exe";
  char mode[] = "--load-peak";
  std::string root = Root();
  char* argv[] = {self, mode, root.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, self, nullptr, nullptr, argv, environ) != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

int LoadOnly() {
  LoadTables();
  DataManager dm(kKey);
  return dm.SyncLoad() && dm.SyncLoad(0) == SlotLoad::Ok ? 0 : 1;
}

void BM_Season(benchmark::State& state) {
  AgedGame& game = Game();
  const int season = static_cast<int>(state.range(0));
  SeasonFigures f;
  for (auto _ : state) {
    while (game.Played() < season - 1) game.PlaySeason();
    f = game.PlaySeason();
    state.SetIterationTime(f.cpu_ms / 1e3);
  }
  state.counters["save_share"] = f.cpu_ms > 0 ? f.save_ms / f.cpu_ms : 0.0;
  state.counters["days_ms"] = f.cpu_ms - f.save_ms;
  state.counters["slowest_day_ms"] = f.slowest_day_ms;
  // The date goes to the log in full: a counter would print it rounded.
  state.counters["slowest_day_frame_ms"] = f.day_frames.slowest_ms;
  state.counters["day_frames"] = f.day_frames.most_frames;
  std::fprintf(stderr, "season %d: slowest day %d (%.3f ms), slowest frame of a day %d (%.3f ms)\n", season,
               f.slowest_day, f.slowest_day_ms, f.day_frames.slowest_date, f.day_frames.slowest_ms);
  state.counters["slowest_save_frame_ms"] = f.slowest_save_frame_ms;
  state.counters["save_frames"] = f.most_save_frames;
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(Root() + "Datas/chief_0.txt", ec);
  state.counters["file_bytes"] = ec ? 0.0 : static_cast<double>(bytes);
  state.counters["load_peak_kb"] = static_cast<double>(LoadPeakKb());
}
// The seasons are played in this order on one game, so each one is only reached by
// playing the ones before it (outside the measured season).
BENCHMARK(BM_Season)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--load-peak") == 0) {
    Root() = argv[2];
    return LoadOnly();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Root());
  return 0;
}
