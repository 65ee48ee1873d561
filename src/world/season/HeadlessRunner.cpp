#include "world/season/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <ostream>
#include <vector>

#include "config/ConfCheck.h"
#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/FormaItem.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/EventData.h"
#include "framework/EventMgr.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/club/ClubMgr.h"
#include "world/match/FightData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/season/DataManager.h"
#include "world/season/cntry/CntrySeason.h"
#include "world/union/CntryData.h"
#include "world/union/UnionData.h"
#include "world/union/UnionMgr.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

bool ReadNumber(const char* text, std::int64_t& out) {
  return text && DataTool::ParseLong(text, out) && std::strchr(text, '.') == nullptr;
}

// The default answer of the coach-renewal screen: renew at the asked wage when the
// association can pay it, else let the coach go.
void AnswerCoachRenew(ChiefData& root, const EventData& event) {
  int id = -1;
  DataTool::Parse(event.args.get(), "id", id, -1);
  CoachData* coach = root.CoachMgr().GetData(id);
  CntryData* master = root.Master();
  if (!coach || !master) return;
  TeachData& teach = coach->TeachData();
  if (CoachData::CanWage(master->StdPlayer(), teach.Kind())) {
    const int wage = coach->TeachWage(master->StdPlayer(), teach.Kind());
    if (master->Money() >= wage) {
      master->AddMoney(-static_cast<std::int64_t>(wage));
      teach.Upd(wage);
      return;
    }
  }
  coach->DoLeave(master);
}

// Answers every queued event, the ones the answers queue included; bounded so a
// handler that keeps queueing cannot hold the run.
int AnswerEvents(ChiefData& root) {
  ::EventMgr& events = *root.EventMgr();
  int count = 0;
  while (count < 10000 && events.First()) {
    EventData* first = events.First();
    if (first->name == "CoachRenew") {
      AnswerCoachRenew(root, *first);
    } else if (first->name == "ClubCreate") {
      // The proposal screen's first button refuses; the proposal leaves its holder.
      int id = 0;
      DataTool::Parse(first->args.get(), "id", id, 0);
      CntrySeason::RefuseClub(root, id);
    } else if (!ScriptedAnswerer::Answer(root, *first)) {
      // "FigureOccur" and "AwardGive" only inform: their screens close with nothing to do.
    }
    events.Remove();
    ++count;
  }
  if (events.First()) engine::Log::Error("the event queue did not empty in one day");
  return count;
}

// The season's results per competition, for reading the balance of the world: matches,
// goals, the most goals of one side, and how the stronger side (attack + defence) fared.
struct Tally {
  std::int64_t matches = 0;
  std::int64_t goals = 0;
  int most = 0;
  std::int64_t stronger_won = 0;
  std::int64_t stronger_drew = 0;
  std::int64_t stronger_lost = 0;
};

class Balance {
 public:
  Balance() {
    MatchData::on_played = [this](const MatchData& match, const MatchFightData& fight) { Count(match, fight); };
  }
  ~Balance() { MatchData::on_played = nullptr; }
  Balance(const Balance&) = delete;
  Balance& operator=(const Balance&) = delete;

  void Print(ChiefData& root, std::ostream& out) {
    for (const auto& [id, t] : tallies_) {
      out << "  goals " << id << ": matches " << t.matches << ", goals " << t.goals << ", most " << t.most
          << ", stronger " << t.stronger_won << "-" << t.stronger_drew << "-" << t.stronger_lost << "\n";
    }
    tallies_.clear();
    PrintMoney(root, out);
    PrintLineups(root, out);
  }

  // Money of every association and club (clubs with their lifetime income).
  static void PrintMoney(ChiefData& root, std::ostream& out) {
    out << "  money unions:";
    for (const auto& [id, unit] : root.UnionMgr().Datas()) out << " " << id << ":" << unit->Money();
    out << "\n  money clubs:";
    for (const auto& [id, club] : root.ClubMgr().Datas()) {
      out << " " << id << ":" << club->Fiscal().Money() << "/" << club->Fiscal().Income();
    }
    out << "\n";
  }

 private:
  void Count(const MatchData& match, const MatchFightData& fight) {
    Tally& t = tallies_[match.ID()];
    ++t.matches;
    t.goals += fight.side1_goal + fight.side2_goal;
    t.most = std::max({t.most, fight.side1_goal, fight.side2_goal});
    const std::int64_t power1 = static_cast<std::int64_t>(fight.side1_attack) + fight.side1_defend;
    const std::int64_t power2 = static_cast<std::int64_t>(fight.side2_attack) + fight.side2_defend;
    if (power1 == power2) return;
    const int diff = power1 > power2 ? fight.side1_goal - fight.side2_goal : fight.side2_goal - fight.side1_goal;
    ++(diff > 0 ? t.stronger_won : diff == 0 ? t.stronger_drew : t.stronger_lost);
  }

  // Named players among the starters of the player's country's top-league clubs.
  static void PrintLineups(ChiefData& root, std::ostream& out) {
    const CntryData* master = root.Master();
    const CntryItem* row = master ? master->Conf() : nullptr;
    if (!row || row->leagues.empty()) return;
    const int league = row->leagues.front();
    int named = 0;
    int slots = 0;
    int clubs = 0;
    int bare = 0;
    for (const auto& [id, club] : root.ClubMgr().Datas()) {
      if (club->Match() != league) continue;
      const TeamData* team = club->TeamMgr().GetData(2);
      if (!team) continue;
      ++clubs;
      const FormaItem* formation = team->FormaRow();
      const int size = formation ? static_cast<int>(formation->places.size()) : 11;
      int own = 0;
      for (const auto& [key, player] : team->MainPlayers()) own += player ? 1 : 0;
      named += own;
      slots += size;
      bare += own == 0 ? 1 : 0;
    }
    out << "  line-ups " << league << ": named " << named << " of " << slots << ", clubs " << clubs
        << ", clubs without a named starter " << bare << "\n";
  }

  std::map<int, Tally> tallies_;
};

void PrintSeason(ChiefData& root, int year, std::int64_t events, std::ostream& out) {
  out << "season " << year << "\n";
  for (auto& [id, match] : root.MatchMgr().Datas()) {
    const auto& infos = match->Prize().Infos();
    if (infos.empty() || infos.back().Date() != year || infos.back().Datas().empty()) continue;
    out << "  champion " << DescribeTool::GetNameDesc(match->Name()) << " (" << id
        << "): " << infos.back().Datas().front() << "\n";
  }
  std::vector<CntryData*> ranked;
  for (auto& [id, cntry] : root.CntryMgr().Datas()) {
    if (cntry->Rank() > 0) ranked.push_back(cntry.get());
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](auto* a, auto* b) { return a->Rank() < b->Rank(); });
  out << "  world ranking:";
  for (std::size_t i = 0; i < ranked.size() && i < 5; ++i) out << " " << ranked[i]->Rank() << "." << ranked[i]->ID();
  out << "\n";
  if (const CntryData* master = root.Master()) {
    out << "  association " << master->ID() << ": money " << master->Money() << ", power " << master->Power()
        << ", rank " << master->Rank() << ", environment " << master->EnvIndex() << "\n";
  }
  const std::size_t people =
      root.PlayerMgr().Datas().Size() + root.CoachMgr().Datas().Size() + root.JudgeMgr().Datas().Size();
  out << "  people " << people << " (players " << root.PlayerMgr().Datas().Size() << ", coaches "
      << root.CoachMgr().Datas().Size() << ", referees " << root.JudgeMgr().Datas().Size() << "), clubs "
      << root.ClubMgr().Datas().Size() << ", events " << events << "\n";
}

struct Figures {
  std::vector<double> days;
  std::vector<double> saves;
  double slowest_save_frame = 0.0;
};

void PrintFigures(Figures& f, std::ostream& err) {
  auto report = [&err](const char* what, std::vector<double>& v) {
    if (v.empty()) return;
    std::sort(v.begin(), v.end());
    err << what << ": " << v.size() << ", median " << v[v.size() / 2] << " ms, max " << v.back() << " ms\n";
  };
  report("simulated days", f.days);
  report("saves", f.saves);
  err << "slowest frame of a save: " << f.slowest_save_frame << " ms\n";
}

// A save through the saving routine, one step per frame, as the saving screen runs it.
bool SaveByFrames(engine::Engine& eng, engine::Component& host, DataManager& dm, Figures& figures) {
  bool done = false;
  bool ok = false;
  const auto start = Clock::now();
  dm.AsyncSave(host, [&](bool saved) {
    done = true;
    ok = saved;
  });
  for (int frame = 0; frame < 100 && !done; ++frame) {
    const auto t = Clock::now();
    eng.Step(1.0f / 60.0f);
    figures.slowest_save_frame = std::max(figures.slowest_save_frame, Ms(Clock::now() - t));
  }
  figures.saves.push_back(Ms(Clock::now() - start));
  if (!done) engine::Log::Error("the save did not finish within 100 frames");
  return done && ok;
}

}  // namespace

bool ParseHeadless(int argc, char** argv, HeadlessOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto number = [&](std::int64_t low, std::int64_t& value) {
      if (i + 1 >= argc || !ReadNumber(argv[i + 1], value) || value < low) {
        error = arg + " needs a whole number of at least " + std::to_string(low);
        return false;
      }
      ++i;
      return true;
    };
    std::int64_t value = 0;
    if (arg == "--headless" || arg == "--strict") {
      if (arg == "--strict") options.strict = true;
    } else if (arg == "--seed") {
      if (!number(0, value)) return false;
      options.seed = static_cast<std::uint64_t>(value);
    } else if (arg == "--years") {
      if (!number(0, value) || value > 1000) {
        if (error.empty()) error = "--years needs a whole number from 0 to 1000";
        return false;
      }
      options.years = static_cast<int>(value);
    } else if (arg == "--slot") {
      if (!number(0, value) || value > 1000000) {
        if (error.empty()) error = "--slot needs a slot number";
        return false;
      }
      options.slot = static_cast<int>(value);
    } else if (arg == "--data-dir") {
      if (i + 1 >= argc) {
        error = "--data-dir needs a folder";
        return false;
      }
      options.data_dir = argv[++i];
    } else if (arg == "--resources") {
      ++i;  // handled by the caller
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
  engine::Log::ResetErrorCount();
  if (!options.data_dir.empty()) engine::Storage::SetRoot(options.data_dir);
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Headless")->AddComponent<engine::Component>();

  auto& conf = ConfManager::Instance();
  conf.LoadAll();
  const auto problems = ConfCheck::Run(conf);
  if (!problems.empty()) {
    for (const auto& p : problems) err << "data: " << p.Line() << "\n";
    err << "tolmar: the data set has " << problems.size() << " problem(s); no game is started\n";
    return 1;
  }
  GameTool::SetSeed(options.seed);

  DataManager& dm = DataManager::Instance();
  if (!dm.SyncLoad()) err << "tolmar: the save summaries were damaged and are kept aside\n";
  BriefData* brief = dm.GetBrief(options.slot);
  if (!brief) {
    err << "tolmar: there is no save slot " << options.slot << "\n";
    return 2;
  }
  if (!brief->Empty()) {
    const SlotLoad loaded = dm.SyncLoad(options.slot);
    if (loaded != SlotLoad::Ok) {
      err << "tolmar: the game of slot " << options.slot << " cannot be loaded; it is left as it is\n";
      return 1;
    }
    out << "loaded slot " << options.slot << " at " << dm.Chief().Today() << "\n";
  } else {
    JsonObject table;
    table.Set("index", options.slot);
    table.Set("cntry", conf.GetConstInt("DefaultSelectCntry"));
    table.Set("time", conf.GetConstInt("DefaultStartDate"));
    if (!dm.SyncCreate(table)) {
      err << "tolmar: the new game could not be made or saved\n";
      return 1;
    }
    out << "new game in slot " << options.slot << " at " << dm.Chief().Today() << "\n";
  }

  ChiefData& root = dm.Chief();
  Balance balance;
  out << "start\n";
  Balance::PrintMoney(root, out);
  Figures figures;
  bool saved_all = true;
  std::int64_t events = 0;
  const int end_year = root.TimeMgr()->CurrentYear() + options.years;
  // The bound keeps a calendar that stops moving from holding the run.
  const int max_days = options.years * 366 + 1;
  for (int day = 0; day < max_days && root.TimeMgr()->CurrentYear() < end_year; ++day) {
    const int year = root.TimeMgr()->CurrentYear();
    const int month = root.TimeMgr()->CurrentMonth();
    const auto start = Clock::now();
    root.TimeMgr()->Work();
    events += AnswerEvents(root);
    eng.Step(1.0f / 60.0f);
    figures.days.push_back(Ms(Clock::now() - start));
    if (root.TimeMgr()->CurrentMonth() != month) saved_all = SaveByFrames(eng, *host, dm, figures) && saved_all;
    if (root.TimeMgr()->CurrentYear() != year) {
      PrintSeason(root, year, events, out);
      balance.Print(root, out);
      events = 0;
    }
  }
  saved_all = SaveByFrames(eng, *host, dm, figures) && saved_all;
  out << "ended at " << root.Today() << "\n";
  PrintFigures(figures, err);
  if (!saved_all) err << "tolmar: a save failed\n";
  const std::size_t errors = engine::Log::ErrorCount();
  if (options.strict && errors > 0) {
    err << "tolmar: " << errors << " line(s) were logged at error level\n";
    return 1;
  }
  return saved_all ? 0 : 1;
}
