// The screens of match day, the competitions' events, the awards, the people's event
// screens, the profiles and the competition screen, opened through the test driver on
// the shipped world after ten seasons (each with the largest data it can be given: the
// longest table, the longest history, the person with the most notes), and the frames
// of the live viewer, one commentary line a frame. Each must cost under 8 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/EventData.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "screens/ScreensI.h"
#include "screens/common/ScreenData.h"
#include "screens/match/FightSession.h"
#include "screens/match/MatchControl.h"
#include "screens/match/MatchFight.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "shell/ShellDriver.h"
#include "world/ChiefData.h"
#include "world/match/GroupData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/StepData.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/record/GAwardData.h"
#include "world/season/DataManager.h"
#include "world/season/DefaultAnswers.h"
#include "world/union/CntryData.h"
#include "world/union/UnionData.h"
#include "world/union/UnionMgr.h"

namespace {

// The benchmarks share one World, which Aged() builds on its first call and keeps for the rest of
// the process, so the ten seasons are simulated once. BM_Open turns a name into arguments, using
// the ids that Find() picked, and passes them to Open(), which times the driver. BM_ViewerFrame
// steps the engine itself and hands the viewer a new session whenever the last one has played out,
// while BM_StageLines calls MatchControl without opening a screen. Whatever one benchmark changes
// in the world or the forms is there for the next.
struct World {
  std::unique_ptr<DataManager> dm;
  engine::Engine engine;
  std::unique_ptr<ShellDriver> driver;
  JsonObjectPtr dual;  // a "MatchDual" of the player waiting today
};

void Answer(ChiefData& root) { DefaultAnswers::AnswerAll(root); }

// The callers reach this before their timed loops, so the simulation is not in any figure. The
// World is never deleted, which also spares its parts from being torn down at exit.
World& Aged() {
  static World* w = nullptr;
  if (w) return *w;
  w = new World();
  engine::Resources::SetFolder(std::string(TOLMAR_SOURCE_DIR) + "/data");
  engine::Log::SetConsoleLevel(3);
  engine::Storage::SetRoot("/tmp/tolmar-bench-screens/");
  ConfManager::Instance().LoadAll();
  // Seeded before the game is created, so that the draws made from this seed repeat from run to
  // run.
  GameTool::SetSeed(1);
  w->dm = std::make_unique<DataManager>("benchkeybenchkeybenchkeybenchkey");
  auto& conf = ConfManager::Instance();
  JsonObject table;
  table.Set("index", 0);
  table.Set("cntry", conf.GetConstInt("DefaultSelectCntry"));
  table.Set("time", conf.GetConstInt("DefaultStartDate"));
  w->dm->SyncCreate(table);
  ChiefData& root = w->dm->Chief();
  // Ten years of days: 10 * 365 + 2 leap days = 3652. Each day's events are answered before the
  // next day is worked.
  for (int d = 0; d < 3652; ++d) {
    root.TimeMgr()->Work();
    Answer(root);
  }
  // On to the player's next matchday, which stays waiting.
  for (int d = 0; d < 366 && !w->dual; ++d) {
    root.TimeMgr()->Work();
    while (EventData* e = root.EventMgr()->First()) {
      if (e->name == "MatchDual") {
        // A clone, because the event keeps its own arguments. The break skips Remove(), so the
        // event stays at the head of the queue, and setting dual ends the outer loop too.
        w->dual = e->args->Clone();
        break;
      }
      // Answered before it is removed: the answer reads the event through a reference into the
      // queue.
      DefaultAnswers::Answer(root, *e);
      root.EventMgr()->Remove();
    }
  }
  screen::UseChief(&root);
  w->driver = std::make_unique<ShellDriver>(w->engine, 1.0f / 60.0f);
  screens::RegisterScreensI();
  FormRegistry::Instance().BuildAll(kit::BuildCanvas());
  return *w;
}

JsonObjectPtr Data(int id) {
  auto a = JsonObject::Make();
  a->Set("data", id);
  return a;
}

// The biggest of each kind of thing a screen shows.
struct Largest {
  // An id stays 0 when nothing qualified, for instance when no coach has a note.
  int league = 0, history = 0, player = 0, coach = 0, judge = 0, award_union = 0, award = 0, relay = 0;
};

// The comparisons are strict and start from zero, so the first of equals wins: with tables of 12,
// 20 and 20 units the second match is kept.
Largest Find(ChiefData& root) {
  Largest l;
  std::size_t table = 0, hist = 0, notes = 0, cnotes = 0, jnotes = 0, given = 0;
  for (const auto& [id, m] : root.MatchMgr().Datas()) {
    std::size_t units = 0;
    for (const StepData& s : m->Steps()) {
      // Units are summed over all groups of all steps: two groups of 10 in one step and one of 4
      // in another count as 24.
      for (const GroupData& g : s.Groups()) units += g.Units().Size();
    }
    if (units > table) table = units, l.league = id;
    if (m->Prize().Infos().size() > hist) hist = m->Prize().Infos().size(), l.history = id;
    // Not a maximum: the first match met for which OfMaster() holds.
    if (m->OfMaster() && !l.relay) l.relay = id;
  }
  for (const auto& [id, p] : root.PlayerMgr().Datas()) {
    if (p->Notes().size() > notes) notes = p->Notes().size(), l.player = id;
  }
  for (const auto& [id, c] : root.CoachMgr().Datas()) {
    if (c->Notes().size() > cnotes) cnotes = c->Notes().size(), l.coach = id;
  }
  for (const auto& [id, j] : root.JudgeMgr().Datas()) {
    if (j->Notes().size() > jnotes) jnotes = j->Notes().size(), l.judge = id;
  }
  for (const auto& [uid, u] : root.UnionMgr().Datas()) {
    for (const auto& [aid, a] : u->Awards()) {
      // Awards are looked up within their union, so both ids must change together.
      if (a.Infos().size() > given) given = a.Infos().size(), l.award_union = uid, l.award = aid;
    }
  }
  return l;
}

void Open(benchmark::State& state, const std::string& name, JsonObjectPtr args) {
  World& w = Aged();
  double slowest = 0;
  for (auto _ : state) {
    const auto t = std::chrono::steady_clock::now();
    w.driver->Open(name, args);
    // The library reports an average, in which a single slow opening would disappear, so the worst
    // one is kept beside it.
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
  }
  state.counters["slowest_ms"] = slowest;
  // Decision screens are left open (closing them would answer); the others close.
  FormControl* f = FormRegistry::Instance().Find(name);
  if (name != "MatchDual" && name != "MatchSetup" && name != "RelayChose" && name != "ClubCreate" &&
      name != "CoachRenew") {
    f->Close();
  } else {
    // Takes the form from the manager and hides it directly, without calling the form's own
    // Close().
    FormManager::Instance().FormClose(f);
    f->Hide();
  }
}

// A name without a branch below is opened with an empty argument object, so a new screen that
// needs arguments needs a branch too.
void BM_Open(benchmark::State& state, const char* which) {
  World& w = Aged();
  const Largest l = Find(w.dm->Chief());
  const std::string s = which;
  JsonObjectPtr args = JsonObject::Make();
  // The two MatchControl cases differ only in their match. They return early because the word
  // after the space is not part of the form's name, which Open() looks up.
  if (s == "MatchControl league") {
    return Open(state, "MatchControl", Data(l.league));
  } else if (s == "MatchControl history") {
    return Open(state, "MatchControl", Data(l.history));
  } else if (s == "MatchStart" || s == "MatchOver" || s == "MatchSetup") {
    args->Set("id", l.history);
    args->Set("join", true);
  } else if (s == "RelayChose") {
    args->Set("match", l.relay);
    args->Set("relay", ConfManager::Instance().RelayItem1s.At(0).first);
    args->Set("money", 1000000);
    args->Set("fee", 2000000);
  } else if (s == "AwardGive" || s == "AwardControl") {
    args->Set("union", l.award_union);
    args->Set("award", l.award);
  } else if (s == "PlayerControl") {
    args = Data(l.player);
  } else if (s == "CoachControl" || s == "CoachRenew") {
    args = Data(l.coach);
    // Two screens share this branch, and the id is given under both "data" and "id".
    args->Set("id", l.coach);
  } else if (s == "JudgeControl") {
    args = Data(l.judge);
  } else if (s == "FigureOccur") {
    args->Set("id", l.player);
    args->Set("kind", 1);
  } else if (s == "ClubCreate") {
    args->Set("id", 0);
  } else if (s == "MatchDual") {
    args = w.dual;
  }
  Open(state, s, args);
}

// A followed match that plays to its end over and over and settles nothing.
class BenchSession : public FightSession {
 public:
  BenchSession(MatchData& m, StepData& s, GroupUnit& a, GroupUnit& b) : fight_(m, s, a, b) {}
  FightData& Fight() override { return fight_; }
  std::string Title() const override { return "bench"; }

 protected:
  // Left empty so that the same two units can be played again by the next session.
  void OnSettle() override {}

 private:
  MatchFightData fight_;
};

void BM_ViewerFrame(benchmark::State& state) {
  World& w = Aged();
  ChiefData& root = w.dm->Chief();
  // The waiting event holds ids only, resolved from the outside in: match, step, group, then the
  // two units.
  MatchData* m = root.MatchMgr().GetData(screen::ArgInt(w.dual.get(), "match"));
  StepData* s = m->Step(screen::ArgInt(w.dual.get(), "step"));
  GroupData* g = s->Group(screen::ArgInt(w.dual.get(), "group"));
  GroupUnit* a = g->Unit(screen::ArgInt(w.dual.get(), "unit1"));
  GroupUnit* b = g->Unit(screen::ArgInt(w.dual.get(), "unit2"));
  auto* viewer = dynamic_cast<MatchFight*>(FormRegistry::Instance().Find("MatchFight"));
  viewer->InterTime = 0;  // a line every frame
  double slowest = 0;
  std::shared_ptr<BenchSession> session;
  for (auto _ : state) {
    // Replacing a finished session happens with the timer paused and before t is read, so neither
    // the average nor slowest_ms includes it.
    if (!session || session->Played()) {
      state.PauseTiming();
      if (session) viewer->Close();
      session = std::make_shared<BenchSession>(*m, *s, *a, *b);
      // Handed over before the screen opens, since Open() gets no arguments that could carry the
      // session.
      FightSession::Hand(session);
      w.driver->Open("MatchFight", nullptr);
      state.ResumeTiming();
    }
    const auto t = std::chrono::steady_clock::now();
    w.engine.Step(1.0f / 60.0f);
    slowest = std::max(slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
  }
  state.counters["slowest_ms"] = slowest;
  viewer->Close();
}

// The stage's lines alone, without drawing a row.
void BM_StageLines(benchmark::State& state) {
  World& w = Aged();
  const Largest l = Find(w.dm->Chief());
  const MatchData* m = w.dm->Chief().MatchMgr().GetData(l.league);
  std::size_t n = 0;
  // The last step is asked for by its index: with 6 steps, 5. Only the final count is kept, for
  // the counter.
  for (auto _ : state) n = MatchControl::StageLines(l.league, static_cast<int>(m->Steps().size()) - 1).size();
  state.counters["lines"] = static_cast<double>(n);
}
// Registered first, and the library runs benchmarks in that order by default, so this one normally
// waits for the world to be built.
BENCHMARK(BM_StageLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_CAPTURE(BM_Open, MatchDual, "MatchDual")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, MatchStart, "MatchStart")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, MatchOver, "MatchOver")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, MatchSetup, "MatchSetup")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, RelayChose, "RelayChose")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, AwardGive, "AwardGive")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, AwardControl, "AwardControl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, FigureOccur, "FigureOccur")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, ClubCreate, "ClubCreate")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, CoachRenew, "CoachRenew")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, PlayerControl, "PlayerControl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, CoachControl, "CoachControl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, JudgeControl, "JudgeControl")->Unit(benchmark::kMillisecond);
// The second argument only labels the result; the string is what BM_Open compares, so it must
// match a branch there exactly.
BENCHMARK_CAPTURE(BM_Open, MatchControlLeague, "MatchControl league")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Open, MatchControlHistory, "MatchControl history")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerFrame)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
