/*
 * Plays whole seasons from the command line and reports on them. ParseHeadless turns the arguments
 * into options. RunHeadless then checks the data tables, locks the save folder, loads or creates
 * the slot's game and advances it day by day, answering queued events after each day's work. A
 * month change triggers a save through SaveByFrames, and a year change prints the season. Balance
 * listens to played matches through a static hook on MatchData, so it has to exist while the days
 * run. Reports go to one stream, while timings, progress and failures go to the other.
 */
#include "world/season/HeadlessRunner.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <system_error>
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
#include "world/season/DefaultAnswers.h"
#include "world/season/cntry/CntrySeason.h"
#include "world/record/WPrizeData.h"
#include "world/union/CntryData.h"
#include "world/union/UnionData.h"
#include "world/union/UnionMgr.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A text containing a point is refused even if ParseLong accepts it, so both "3.5" and "3.0" fail.
// A null text fails before either call reads it.
bool ReadNumber(const char* text, std::int64_t& out) {
  return text && DataTool::ParseLong(text, out) && std::strchr(text, '.') == nullptr;
}

// Answers every queued event, the ones the answers queue included; bounded so a
// handler that keeps queueing cannot hold the run.
int AnswerEvents(ChiefData& root) {
  // AnswerAll stops at its default limit of 10000 answers, so an event still at the front
  // afterwards means that the limit was reached. That is logged as an error and therefore also
  // fails a strict run.
  const int count = DefaultAnswers::AnswerAll(root);
  if (root.EventMgr()->First()) engine::Log::Error("the event queue did not empty in one day");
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

// Collects a Tally per competition from MatchData's on_played hook. The hook is one static slot: a
// second Balance would take it over from the first, and whichever is destroyed first would empty
// it, so keep one alive at a time.
class Balance {
 public:
  Balance() {
    // The callback captures this, so the object must neither move nor end while the hook is set.
    // That is why the destructor clears it and copying is deleted.
    MatchData::on_played = [this](const MatchData& match, const MatchFightData& fight) { Count(match, fight); };
  }
  ~Balance() { MatchData::on_played = nullptr; }
  Balance(const Balance&) = delete;
  Balance& operator=(const Balance&) = delete;

  // Clears the tallies once they are written, so the next report counts only matches played after
  // this one. The money and line-up figures are read from the world as it stands at the call. The
  // map is sorted by competition id, which keeps the lines in the same order from run to run.
  void Print(ChiefData& root, std::ostream& out) {
    for (const auto& [id, t] : tallies_) {
      out << "  goals " << id << ": matches " << t.matches << ", goals " << t.goals << ", most " << t.most
          << ", stronger " << t.stronger_won << "-" << t.stronger_drew << "-" << t.stronger_lost << "\n";
    }
    tallies_.clear();
    PrintMoney(root, out);
    PrintLineups(root, out);
  }

  // Money of every association and club (clubs with their lifetime income); a new game
  // starts them all at 0.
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
    // One operand is widened before the addition, so two large int strengths cannot overflow.
    const std::int64_t power1 = static_cast<std::int64_t>(fight.side1_attack) + fight.side1_defend;
    const std::int64_t power2 = static_cast<std::int64_t>(fight.side2_attack) + fight.side2_defend;
    // Equal sides have no stronger one. Such a match still counts in matches and goals, so won,
    // drew and lost can add up to less than matches.
    if (power1 == power2) return;
    // The goal difference is seen from the stronger side. With strengths of 150 and 120 and a
    // score of 1-2, diff is 1 - 2 = -1 and the match goes to stronger_lost.
    const int diff = power1 > power2 ? fight.side1_goal - fight.side2_goal : fight.side2_goal - fight.side1_goal;
    ++(diff > 0 ? t.stronger_won : diff == 0 ? t.stronger_drew : t.stronger_lost);
  }

  // Named players among the starters of the player's country's top-league clubs.
  static void PrintLineups(ChiefData& root, std::ostream& out) {
    const CntryData* master = root.Master();
    const CntryItem* row = master ? master->Conf() : nullptr;
    // Without a player's country, its table row or a league in that row there is nothing to
    // measure, and the line is left out.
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
      // A team without a formation row is counted as having 11 places, so its clubs still add to
      // the total of slots.
      const int size = formation ? static_cast<int>(formation->places.size()) : 11;
      int own = 0;
      // A starter entry may hold a null player; only entries with a player count as named. Two
      // named starters in an 11-place formation add 2 to named and 11 to slots, and a club with
      // none adds 1 to bare.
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

std::string Name(std::string_view key) { return DescribeTool::GetNameDesc(key); }

// An amount in the unit words of the player's country.
std::string Amount(const CntryData& cntry, std::int64_t value) {
  // When no unit wording can be made for the value, the plain number is printed instead.
  return DescribeTool::AddUnitDesc(value, cntry.Ascii(), 2).value_or(std::to_string(value));
}

// The competitions the country itself won in the season (its national teams' titles).
std::vector<std::string> Trophies(const CntryData& cntry, int year) {
  std::vector<std::string> won;
  for (const auto& [id, prize] : cntry.Prizes()) {
    for (const WPrizeInfo& info : prize.Infos()) {
      // Date() is compared with a bare year here. A prize whose list holds two first places for
      // that year is named twice and counts as two trophies.
      if (info.Date() == year && info.Rank() == 1) won.push_back(Name(prize.Name()));
    }
  }
  return won;
}

// What the run's summary compares: the player's association at the start and the end.
struct Standing {
  int date = 0;
  int rank = 0;
  std::int64_t money = 0;
  int power = 0;
};

// Without a player's country only the date is filled in, and the other figures stay 0.
Standing StandingOf(const ChiefData& root) {
  Standing s;
  s.date = root.Today();
  if (const CntryData* master = root.Master()) {
    s.rank = master->Rank();
    s.money = master->Money();
    s.power = master->Power();
  }
  return s;
}

// Called after the calendar has already moved into the next year, so ranks, money and head counts
// are those of that moment, while trophies and champions are looked up by the finished year. The
// trophies argument is a running total that this call adds to.
void PrintSeason(ChiefData& root, int year, std::int64_t events, std::ostream& out, int& trophies) {
  out << "season " << year << "\n";
  const CntryData* master = root.Master();
  if (master) {
    const std::vector<std::string> won = Trophies(*master, year);
    trophies += static_cast<int>(won.size());
    out << "  " << Name(master->Name()) << " (" << master->ID() << "): world rank " << master->Rank() << ", money "
        << Amount(*master, master->Money()) << ", power " << Amount(*master, master->Power()) << ", environment "
        << master->EnvIndex() << ", trophies: ";
    if (won.empty()) out << "none";
    for (std::size_t i = 0; i < won.size(); ++i) out << (i ? ", " : "") << won[i];
    out << "\n";
  }
  std::vector<CntryData*> ranked;
  for (auto& [id, cntry] : root.CntryMgr().Datas()) {
    // Countries with a rank of 0 or below are kept out, as they would otherwise sort ahead of rank
    // 1.
    if (cntry->Rank() > 0) ranked.push_back(cntry.get());
  }
  // The stable sort leaves countries of equal rank in registry order, so the printed five do not
  // vary between equal runs.
  std::stable_sort(ranked.begin(), ranked.end(), [](auto* a, auto* b) { return a->Rank() < b->Rank(); });
  out << "  world ranking:";
  for (std::size_t i = 0; i < ranked.size() && i < 5; ++i) {
    out << (i ? ", " : " ") << ranked[i]->Rank() << " " << Name(ranked[i]->Name());
  }
  out << "\n";
  for (auto& [id, match] : root.MatchMgr().Datas()) {
    const auto& infos = match->Prize().Infos();
    // Only the newest prize entry is looked at. A competition with no entry, one from another year
    // or one without placings prints no champion line.
    if (infos.empty() || infos.back().Date() != year || infos.back().Datas().empty()) continue;
    const int winner = infos.back().Datas().front();
    out << "  champion " << Name(match->Name()) << " (" << id << "): " << Name(match->FightName(winner)) << " ("
        << winner << ")\n";
  }
  const std::size_t people =
      root.PlayerMgr().Datas().Size() + root.CoachMgr().Datas().Size() + root.JudgeMgr().Datas().Size();
  out << "  people " << people << " (players " << root.PlayerMgr().Datas().Size() << ", coaches "
      << root.CoachMgr().Datas().Size() << ", referees " << root.JudgeMgr().Datas().Size() << "), clubs "
      << root.ClubMgr().Datas().Size() << ", events " << events << "\n";
}

// Both ends of the run are worded with the units of the country held now, and nothing is printed
// when there is none.
void PrintSummary(const ChiefData& root, const Standing& from, const Standing& to, int trophies, std::ostream& out) {
  const CntryData* master = root.Master();
  if (!master) return;
  out << "summary " << Name(master->Name()) << " from " << from.date << " to " << to.date << ": world rank "
      << from.rank << " -> " << to.rank << ", money " << Amount(*master, from.money) << " -> "
      << Amount(*master, to.money) << ", power " << Amount(*master, from.power) << " -> "
      << Amount(*master, to.power) << ", trophies " << trophies << "\n";
}

// Timings in milliseconds. A value in days covers the day's work, the event answers and one engine
// frame, but not a save that follows; saves holds the full duration of each save.
struct Figures {
  std::vector<double> days;
  std::vector<double> saves;
  double slowest_save_frame = 0.0;
};

// Sorts the lists in place, which is why it takes them by non-const reference: the order of the
// days is lost afterwards. For an even count the median is the upper of the two middle values, so
// 4 entries give index 2, the third smallest. An empty list prints no line.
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

}  // namespace

SaveRun SaveByFrames(engine::Engine& eng, engine::Component& host,
                     const std::function<engine::Routine(std::function<void(bool)>)>& make) {
  // Owned with the routine's completion, so a routine that outlives this call writes
  // into state that still exists.
  auto result = std::make_shared<std::optional<bool>>();
  // Only the first completion counts; a later call cannot overturn the result already stored.
  engine::RoutineHandle run = host.StartRoutine(make([result](bool ok) {
    if (!*result) *result = ok;
  }));
  SaveRun outcome;
  // The loop also ends when the routine stops without calling its completion. The result is then
  // still unset and value_or below reports it as a failure. A completion called while the routine
  // starts leaves frames at 0.
  while (!*result && run.Running()) {
    const auto t = Clock::now();
    eng.Step(1.0f / 60.0f);
    // Measured before the wait below, so the pause for the disk is not counted as frame time.
    outcome.slowest_frame_ms = std::max(outcome.slowest_frame_ms, Ms(Clock::now() - t));
    ++outcome.frames;
    // No display paces these frames: while the disk works, wait a little between them.
    engine::FileWorker::Shared().Wait(std::chrono::milliseconds(1));
  }
  outcome.ok = result->value_or(false);
  return outcome;
}

// Options are written as they are read, so after a false return the structure may be partly
// filled. When an option is repeated, the last value stands.
bool ParseHeadless(int argc, char** argv, HeadlessOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Reads the argument after the current one and steps i past it only on success. A missing
    // value, a malformed one and one below low all give the same message.
    auto number = [&](std::int64_t low, std::int64_t& value) {
      if (i + 1 >= argc || !ReadNumber(argv[i + 1], value) || value < low) {
        error = arg + " needs a whole number of at least " + std::to_string(low);
        return false;
      }
      ++i;
      return true;
    };
    std::int64_t value = 0;
    if (arg == "--headless") {
    } else if (arg == "--strict") {
      options.strict = true;
    } else if (arg == "--new") {
      options.fresh = true;
    } else if (arg == "--seed") {
      if (!number(0, value)) return false;
      options.seed = static_cast<std::uint64_t>(value);
    } else if (arg == "--years") {
      if (!number(0, value) || value > 1000) {
        // number() has already written its own message when it failed; this one is for a value
        // that was read but is too large, such as 1001.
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
      // An empty folder is refused here because an empty data_dir means the default storage root
      // further on.
      if (i + 1 >= argc || argv[i + 1][0] == '\0') {
        error = "--data-dir needs a folder";
        return false;
      }
      options.data_dir = argv[++i];
    } else if (arg == "--resources" && i + 1 < argc) {
      ++i;  // handled by the caller
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

int RunHeadless(const HeadlessOptions& options, std::ostream& out, std::ostream& err) {
  // Starts the count for this run, so the strict check at the end is not affected by errors logged
  // earlier in the process.
  engine::Log::ResetErrorCount();
  if (!options.data_dir.empty()) engine::Storage::SetRoot(options.data_dir);
  {
    const std::string folder = options.data_dir.empty() ? engine::Storage::Root() : options.data_dir;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The overload taking ec reports through it instead of throwing. If ec is clear but the path
    // is not a folder, the message says so.
    if (ec || !std::filesystem::is_directory(folder, ec)) {
      err << "tolmar: the save folder " << folder << " cannot be made: " << (ec ? ec.message() : "it is not a folder")
          << "\n";
      return 1;
    }
  }
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Headless")->AddComponent<engine::Component>();

  auto& conf = ConfManager::Instance();
  conf.LoadAll();
  // Every problem is listed before giving up, and this happens before the lock and before any game
  // is loaded or created.
  const auto problems = ConfCheck::Run(conf);
  if (!problems.empty()) {
    for (const auto& p : problems) err << "data: " << p.Line() << "\n";
    err << "tolmar: the data set has " << problems.size() << " problem(s); no game is started\n";
    return 1;
  }
  // The seed has to be set before a new game is built, because its names, ages and draws already
  // use random numbers.
  GameTool::SetSeed(options.seed);

  const int slots = conf.GetConstInt("ArchiveTotalCount");
  if (options.slot < 0 || options.slot >= slots) {
    err << "tolmar: there is no save slot " << options.slot << "; the slots are 0 to " << slots - 1 << "\n";
    return 2;
  }
  DataManager& dm = DataManager::Instance();
  std::string why;
  bool busy = false;
  // Taken before the slot's game is read or created, so a second run on the same folder is turned
  // away first. The earlier exits return without holding it.
  if (!dm.Lock(&why, &busy)) {
    if (busy) {
      err << "tolmar: slot " << options.slot << " is in use: another tolmar is saving into "
          << engine::Storage::Root() << "Datas; nothing is changed\n";
    } else {
      err << "tolmar: " << why << "\n";
    }
    return 1;
  }
  // The lock goes with the run (a test may run several in one process).
  struct Unlock {
    DataManager& dm;
    // Runs on each return below, the failing ones included.
    ~Unlock() { dm.Unlock(); }
  } unlock{dm};

  dm.SyncLoad();
  BriefData* brief = dm.GetBrief(options.slot);
  const std::string slot = "slot " + std::to_string(options.slot);
  if (!options.fresh && DataManager::HasChief(options.slot)) {
    // The game file is never replaced by a new game without the word for it.
    if (dm.SyncLoad(options.slot) != SlotLoad::Ok) {
      err << "tolmar: the game of " << slot << " cannot be loaded (see above); the file is left as it is, and "
          << "--new starts a new game over it\n";
      return 1;
    }
    if (brief->Empty()) {
      err << "tolmar: " << slot << " was cleared but still holds its game file; --new starts a new game over it\n";
      return 1;
    }
    out << "loaded " << slot << " at " << dm.Chief().Today() << "\n";
  } else {
    JsonObject table;
    // These three keys are the ones ChiefData::Create reads; one that is misspelt there falls back
    // to its default without an error.
    table.Set("index", options.slot);
    table.Set("cntry", conf.GetConstInt("DefaultSelectCntry"));
    table.Set("time", conf.GetConstInt("DefaultStartDate"));
    if (!dm.SyncCreate(table)) {
      err << "tolmar: the new game in " << slot << " could not be made or saved (see above)\n";
      return 1;
    }
    out << "new game in " << slot << " at " << dm.Chief().Today() << "\n";
  }
  out.flush();

  ChiefData& root = dm.Chief();
  Balance balance;
  Figures figures;
  std::int64_t events = 0;
  int trophies = 0;
  int seasons = 0;
  // Taken before the first day, so the summary compares the game as loaded or created with its
  // final state.
  const Standing from = StandingOf(root);
  auto save = [&] {
    const auto start = Clock::now();
    const SaveRun run = SaveByFrames(eng, *host, [&dm](DataManager::Done done) { return dm.SaveChief(std::move(done)); });
    figures.saves.push_back(Ms(Clock::now() - start));
    figures.slowest_save_frame = std::max(figures.slowest_save_frame, run.slowest_frame_ms);
    // A false result makes the callers below leave with exit code 1, without simulating further
    // days on an unsaved game.
    if (!run.ok) {
      err << "tolmar: the save of " << slot << " at " << root.Today() << " failed (see above); the run stops and the "
          << "slot keeps its last complete save\n";
    }
    return run.ok;
  };
  // Years are counted by changes of CurrentYear, not by days. A game loaded in the middle of 2025
  // with years = 1 stops on reaching 2026, after only the rest of that year. With years = 0 no day
  // runs, but the final save and the summary still happen.
  const int end_year = root.TimeMgr()->CurrentYear() + options.years;
  // The bound keeps a calendar that stops moving from holding the run.
  const int max_days = options.years * 366 + 1;
  for (int day = 0; day < max_days && root.TimeMgr()->CurrentYear() < end_year; ++day) {
    // Year and month are noted before Work advances the calendar; the comparisons below depend on
    // these earlier values.
    const int year = root.TimeMgr()->CurrentYear();
    const int month = root.TimeMgr()->CurrentMonth();
    const auto start = Clock::now();
    root.TimeMgr()->Work();
    // Events raised by the day's work are answered before the month's save, so the saved game
    // includes the outcome of those answers.
    events += AnswerEvents(root);
    eng.Step(1.0f / 60.0f);
    figures.days.push_back(Ms(Clock::now() - start));
    // At a year change the month changes too, so the save comes before the season report. If it
    // fails, that season is not printed.
    if (root.TimeMgr()->CurrentMonth() != month && !save()) return 1;
    if (root.TimeMgr()->CurrentYear() != year) {
      PrintSeason(root, year, events, out, trophies);
      balance.Print(root, out);
      out.flush();
      events = 0;
      ++seasons;
      if (options.progress) err << "tolmar: season " << year << " done (" << seasons << " of " << options.years << ")\n";
    }
  }
  if (!save()) return 1;
  PrintSummary(root, from, StandingOf(root), trophies, out);
  out.flush();
  PrintFigures(figures, err);
  // Checked last, so a strict run that fails has still written its final save and its whole
  // report.
  const std::size_t errors = engine::Log::ErrorCount();
  if (options.strict && errors > 0) {
    err << "tolmar: " << errors << " line(s) were logged at error level\n";
    return 1;
  }
  return 0;
}
