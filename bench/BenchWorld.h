// The worlds the benchmarks run on: a new game of the shipped data set as the new-game
// screen makes it, and the same game crowded with people in every country; and a day
// played as the window plays it, in frames.
#pragma once

#include <time.h>

#include <algorithm>
#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "framework/SlicedWork.h"
#include "world/ChiefData.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureTool.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/union/CntryData.h"

namespace bench_world {

// The default country at the default start date, every registry filled from the
// shipped tables, the first people and squads.
inline std::unique_ptr<ChiefData> MakeWorld() {
  static bool loaded = false;
  auto& conf = ConfManager::Instance();
  if (!loaded) {
    engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
    engine::Log::SetConsoleLevel(3);
    conf.LoadAll();
    loaded = true;
  }
  GameTool::SetSeed(1);
  JsonObject table;
  table.Set("index", 0);
  table.Set("cntry", conf.GetConstInt("DefaultSelectCntry"));
  table.Set("time", conf.GetConstInt("DefaultStartDate"));
  auto root = std::make_unique<ChiefData>();
  root->Create(table);
  return root;
}

// The same game with a full squad's worth of people in every country, for the cost
// when people are everywhere rather than where a new game puts them.
inline std::unique_ptr<ChiefData> MakeCrowdedWorld() {
  auto root = MakeWorld();
  ChiefData& r = *root;
  for (int id : r.CntryMgr().Datas().Keys()) {
    CntryData& c = *r.CntryMgr().GetData(id);
    for (int i = 0; i < 44; ++i) r.PlayerMgr().Add(FigureTool::CreatePlayer(c, 0, 18 + i % 15));
    for (int i = 0; i < 4; ++i) r.CoachMgr().Add(FigureTool::CreateCoach(c, 35 + i * 5));
    for (int i = 0; i < 4; ++i) r.JudgeMgr().Add(FigureTool::CreateJudge(c, 28 + i * 4));
    c.TeamUpdate();
  }
  return root;
}

// The processor time of this thread, which a busy machine disturbs less than the wall time.
inline double CpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The slowest frame of the days played through PlayDayInFrames.
struct DayFrames {
  double slowest_ms = 0.0;  // processor time of the frame's work
  int slowest_date = 0;     // the date (yyyymmdd) its day was played from
  int most_frames = 0;      // the most frames a day took
};

// Plays the root's next day as the window plays it: in slices of SlicedWork::kDayBudget
// on `day`, each slice a frame's work. The player's events are left to the caller.
inline void PlayDayInFrames(SlicedWork& day, ChiefData& root, DayFrames& f) {
  const int date = root.Today();
  day.Begin([&root] { root.TimeMgr()->Work(); });
  int frames = 0;
  for (bool ended = false; !ended; ++frames) {
    const double s = CpuMs();
    ended = day.Run(SlicedWork::Clock::now() + SlicedWork::kDayBudget);
    const double ms = CpuMs() - s;
    if (ms > f.slowest_ms) {
      f.slowest_ms = ms;
      f.slowest_date = date;
    }
  }
  f.most_frames = std::max(f.most_frames, frames);
}

}  // namespace bench_world
