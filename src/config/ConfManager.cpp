/*
 * Fills the configuration containers from JSON resources, one table per numbered step. Steps()
 * pairs each resource name with a function that empties its containers and passes LoadConf a row
 * handler, usually built by one of the templates above it. ConfLoadTask counts through the steps,
 * whether a routine drives it frame by frame or a plain loop runs it at once. While a handler
 * runs, a row report collects the row's key and problems, which LoadConf then logs and adds to the
 * shared problem list. Constant lookups come last, where table stamps tell a ConstIntRef when to
 * find its position again.
 */
#include "config/ConfManager.h"

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <utility>

#include "config/RowRead.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/DataTool.h"

namespace {

// The two overloads let Keyed serve int and string keys alike; the string one returns a reference,
// so a caller that keeps the text must copy it.
std::string KeyText(int k) { return std::to_string(k); }
const std::string& KeyText(const std::string& k) { return k; }

// Names the row being read in its problems; a key that is filed already is reported,
// and the later row replaces the earlier one in its first place.
template <typename K, typename Map>
void File(const Map& map, const K& key, std::string text) {
  conf_read::RowReport* report = conf_read::CurrentReport();
  // Without a current report nothing is noted, but the calling handler still stores its row.
  if (!report) return;
  // The key is set for good rows too, because LoadConf uses it after the handler to label whatever
  // problems the report holds.
  report->key = std::move(text);
  // This looks for an earlier row, so File must run before the row itself is stored; afterwards
  // every key would seem repeated.
  if (map.Has(key)) report->problems.push_back("the key is repeated; this row replaces the earlier one");
}

// Handlers that build a row from the object and file it. Keys are fields of the row
// (or of its base).
template <typename Row, typename K, typename B>
OnConfLoad Keyed(OrderedMap<K, Row>& map, K B::*key) {
  // The map is captured by reference, but the member pointer by value: it is a parameter of Keyed
  // and is gone by the time the handler runs.
  return [&map, key](const JsonObject* t) {
    Row row(t);
    // The key is copied out before the row is moved, since moving a row with a string key may
    // empty that string.
    K k = row.*key;
    File(map, k, std::string(KeyText(k)));
    map.Set(k, std::move(row));
  };
}

// For tables without a key: rows keep their file order and repeats are all kept. File is not
// called, so a problem in such a row is labelled by its position, such as "element 4".
template <typename Row>
OnConfLoad Listed(std::vector<Row>& list) {
  return [&list](const JsonObject* t) { list.emplace_back(t); };
}

// Files rows under two keys, the outer one choosing a group and the inner one a row in it. B1 and
// B2 are deduced apart from Row because a field inherited from a base has a member pointer of the
// base's type.
template <typename Row, typename B1, typename B2>
OnConfLoad Nested(OrderedMap<int, OrderedMap<int, Row>>& map, int B1::*outer, int B2::*inner) {
  return [&map, outer, inner](const JsonObject* t) {
    Row row(t);
    auto& group = map[row.*outer];
    // Repeats are looked for inside the group only, so the same inner key may occur under
    // different outer keys. A match_step row with id 3 and step 2 is labelled "3/2".
    File(group, row.*inner, KeyText(row.*outer) + "/" + KeyText(row.*inner));
    group.Set(row.*inner, std::move(row));
  };
}

// Stores each row twice: in the map under its own key, and in a list with the other rows that
// share its group field. An award_item row with id 7 and union_ 2 goes to AwardItem1s under 7 and
// to the list under 2 in AwardItem2s. The two are separate copies, so changing one later leaves
// the other as it was.
template <typename Row, typename B1, typename B2>
OnConfLoad KeyedGrouped(OrderedMap<int, Row>& map, int B1::*key, OrderedMap<int, std::vector<Row>>& groups,
                        int B2::*group) {
  return [&map, key, &groups, group](const JsonObject* t) {
    Row row(t);
    File(map, row.*key, KeyText(row.*key));
    // The group takes its copy first, because the row is moved away into the map on the next step.
    groups[row.*group].push_back(row);
    map.Set(row.*key, std::move(row));
  };
}

// Like KeyedGrouped, but the second container is a map of maps, so a row can be fetched by outer
// and inner key. Repeats are checked against the flat map only.
template <typename Row, typename B1, typename B2, typename B3>
OnConfLoad KeyedNested(OrderedMap<int, Row>& map, int B1::*key, OrderedMap<int, OrderedMap<int, Row>>& nested,
                       int B2::*outer, int B3::*inner) {
  return [&map, key, &nested, outer, inner](const JsonObject* t) {
    Row row(t);
    File(map, row.*key, KeyText(row.*key));
    // Copied before the move below, which may leave the row's contents empty.
    nested[row.*outer].Set(row.*inner, row);
    map.Set(row.*key, std::move(row));
  };
}

// One load step. The function is a plain pointer, so a step cannot capture anything and must reach
// its containers through the manager it is given.
struct StepDef {
  std::string_view table;
  void (*run)(ConfManager& m, const std::string& path);
};

// The preprocessor splits macro arguments at commas that are not inside round brackets; braces and
// square brackets do not protect them. A comma in a step's body must therefore stand inside a
// call's parentheses, as in the bodies below.
#define CONF_STEP(table, body) \
  StepDef { table, [](ConfManager& m, const std::string& path) body }

// The position in this array is the step number. Adding or removing a step means changing the
// array size, ConfLoadTask::kStepCount (one more than the size, for the end action) and, if
// entries before it shift, the index 5 tested in RunStep. Each step clears its containers first,
// so loading again does not mix old rows with new ones.
const std::array<StepDef, 64>& Steps() {
  static const std::array<StepDef, 64> steps = {{
      CONF_STEP("const_int", {
        m.ConstInts.Clear();
        m.LoadConf(path, [&m, &path](const JsonObject* t) {
          const JsonValue* key = t->Find("key");
          const JsonValue* value = t->Find("value");
          if (!key) {
            engine::Log::Error(path + ": a row without \"key\" is skipped");
            m.AddLoadProblem(path, "", "a row without \"key\" is skipped");
            return;
          }
          const std::string name = key->Text();
          int v = 0;
          // The missing value is tested first, so Text() is not called on null. A row skipped here
          // leaves an earlier value of the same name in place; a name with no good row reads as 0
          // through GetConstInt.
          if (!value || !DataTool::ParseInt(value->Text(), v)) {
            const std::string what = "the value " + (value ? "\"" + value->Text() + "\"" : std::string("(none)")) +
                                     " is not a 32-bit integer; the row is skipped";
            engine::Log::Error(path + ": " + name + ": " + what);
            m.AddLoadProblem(path, name, what);
            return;
          }
          // This handler does not use File, so it makes the repeat check itself, again before
          // storing.
          if (m.ConstInts.Has(name)) m.AddLoadProblem(path, name, "the key is repeated; this row replaces the earlier one");
          // Set also gives the table a new stamp, which makes each ConstIntRef look its name up
          // again on its next read.
          m.ConstInts.Set(name, v);
        });
      }),
      CONF_STEP("const_str", {
        m.ConstStrs.Clear();
        m.LoadConf(path, [&m](const JsonObject* t) {
          std::string key, value;
          DataTool::Parse(t, "key", key, std::string_view{});
          DataTool::Parse(t, "value", value, std::string_view{});
          m.ConstStrs.Set(key, value);
        });
      }),
      CONF_STEP("ascii_info", { m.AcsiiInfos.Clear(); m.LoadConf(path, Keyed(m.AcsiiInfos, &AcsiiInfo::ascii)); }),
      CONF_STEP("lang_info", { m.LangInfos.Clear(); m.LoadConf(path, Keyed(m.LangInfos, &LangInfo::key)); }),
      CONF_STEP("form_info", { m.FormInfos.Clear(); m.LoadConf(path, Keyed(m.FormInfos, &FormInfo::key)); }),
      CONF_STEP("form_info", { m.FormInfos.Clear(); m.LoadConf(path, Keyed(m.FormInfos, &FormInfo::key)); }),
      CONF_STEP("cont_item", { m.ContItems.Clear(); m.LoadConf(path, Keyed(m.ContItems, &ContItem::id)); }),
      CONF_STEP("area_item", { m.AreaItems.Clear(); m.LoadConf(path, Keyed(m.AreaItems, &AreaItem::id)); }),
      CONF_STEP("cntry_kind", { m.CntryKinds.Clear(); m.LoadConf(path, Keyed(m.CntryKinds, &CntryKind::kind)); }),
      CONF_STEP("cntry_envir", { m.CntryEnvirs.Clear(); m.LoadConf(path, Keyed(m.CntryEnvirs, &CntryEnvir::index)); }),
      CONF_STEP("cntry_level", { m.CntryLevels.Clear(); m.LoadConf(path, Keyed(m.CntryLevels, &CntryLevel::level)); }),
      CONF_STEP("cntry_policy", {
        m.CntryPolicy1s.Clear();
        m.CntryPolicy2s.Clear();
        m.LoadConf(path, KeyedNested(m.CntryPolicy1s, &CntryPolicy::id, m.CntryPolicy2s, &CntryPolicy::kind,
                                     &CntryPolicy::id));
      }),
      CONF_STEP("cntry_item", { m.CntryItems.Clear(); m.LoadConf(path, Keyed(m.CntryItems, &CntryItem::id)); }),
      CONF_STEP("cntry_oprt", { m.CntryOprts.Clear(); m.LoadConf(path, Keyed(m.CntryOprts, &CntryOprt::id)); }),
      CONF_STEP("cntry_rand", { m.CntryRands.clear(); m.LoadConf(path, Listed(m.CntryRands)); }),
      CONF_STEP("union_level", { m.UnionLevels.Clear(); m.LoadConf(path, Keyed(m.UnionLevels, &UnionLevel::level)); }),
      CONF_STEP("union_item", { m.UnionItems.Clear(); m.LoadConf(path, Keyed(m.UnionItems, &UnionItem::id)); }),
      CONF_STEP("city_level", { m.CityLevels.Clear(); m.LoadConf(path, Keyed(m.CityLevels, &CityLevel::level)); }),
      CONF_STEP("city_policy", { m.CityPolicys.Clear(); m.LoadConf(path, Keyed(m.CityPolicys, &CityPolicy::id)); }),
      CONF_STEP("city_item", { m.CityItems.Clear(); m.LoadConf(path, Keyed(m.CityItems, &CityItem::id)); }),
      CONF_STEP("club_name", {
        m.ClubNames.clear();
        m.LoadConf(path, [&m](const JsonObject* t) {
          std::string name;
          DataTool::Parse(t, "name", name, std::string_view{});
          m.ClubNames.push_back(std::move(name));
        });
      }),
      CONF_STEP("club_kind", { m.ClubKinds.Clear(); m.LoadConf(path, Keyed(m.ClubKinds, &ClubKind::kind)); }),
      CONF_STEP("club_level", { m.ClubLevels.Clear(); m.LoadConf(path, Keyed(m.ClubLevels, &ClubLevel::level)); }),
      CONF_STEP("club_state", { m.ClubStates.Clear(); m.LoadConf(path, Keyed(m.ClubStates, &ClubState::id)); }),
      CONF_STEP("club_item", { m.ClubItems.Clear(); m.LoadConf(path, Keyed(m.ClubItems, &ClubItem::id)); }),
      CONF_STEP("field_main", { m.FieldMains.Clear(); m.LoadConf(path, Keyed(m.FieldMains, &FieldMain::main)); }),
      CONF_STEP("field_state", { m.FieldStates.Clear(); m.LoadConf(path, Keyed(m.FieldStates, &FieldState::state)); }),
      CONF_STEP("field_item", { m.FieldItems.Clear(); m.LoadConf(path, Keyed(m.FieldItems, &FieldItem::id)); }),
      CONF_STEP("match_kind", { m.MatchKinds.Clear(); m.LoadConf(path, Keyed(m.MatchKinds, &MatchKind::kind)); }),
      CONF_STEP("match_main", { m.MatchMains.Clear(); m.LoadConf(path, Keyed(m.MatchMains, &MatchMain::main)); }),
      CONF_STEP("match_level", { m.MatchLevels.Clear(); m.LoadConf(path, Keyed(m.MatchLevels, &MatchLevel::level)); }),
      CONF_STEP("match_item", { m.MatchItems.Clear(); m.LoadConf(path, Keyed(m.MatchItems, &MatchItem::id)); }),
      CONF_STEP("match_step", {
        m.MatchSteps.Clear();
        m.LoadConf(path, Nested(m.MatchSteps, &MatchStep::id, &MatchStep::step));
      }),
      CONF_STEP("match_date", { m.MatchDates.clear(); m.LoadConf(path, Listed(m.MatchDates)); }),
      CONF_STEP("media_level", { m.MediaLevels.Clear(); m.LoadConf(path, Keyed(m.MediaLevels, &MediaLevel::level)); }),
      CONF_STEP("media_item", { m.MediaItems.Clear(); m.LoadConf(path, Keyed(m.MediaItems, &MediaItem::id)); }),
      CONF_STEP("award_kind", { m.AwardKinds.Clear(); m.LoadConf(path, Keyed(m.AwardKinds, &AwardKind::kind)); }),
      CONF_STEP("award_item", {
        m.AwardItem1s.Clear();
        m.AwardItem2s.Clear();
        m.LoadConf(path, KeyedGrouped(m.AwardItem1s, &AwardItem::id, m.AwardItem2s, &AwardItem::union_));
      }),
      CONF_STEP("award_rank", {
        m.AwardRanks.Clear();
        m.LoadConf(path, Nested(m.AwardRanks, &AwardRank::id, &AwardRank::rank));
      }),
      CONF_STEP("prize_rank", {
        m.PrizeRanks.Clear();
        m.LoadConf(path, Nested(m.PrizeRanks, &PrizeRank::id, &PrizeRank::rank));
      }),
      CONF_STEP("spons_level", { m.SponsLevels.Clear(); m.LoadConf(path, Keyed(m.SponsLevels, &SponsLevel::level)); }),
      CONF_STEP("spons_item", {
        m.SponsItem1s.Clear();
        m.SponsItem2s.Clear();
        m.LoadConf(path, KeyedGrouped(m.SponsItem1s, &SponsItem::id, m.SponsItem2s, &SponsItem::level));
      }),
      CONF_STEP("relay_level", { m.RelayLevels.Clear(); m.LoadConf(path, Keyed(m.RelayLevels, &RelayLevel::level)); }),
      CONF_STEP("relay_item", {
        m.RelayItem1s.Clear();
        m.RelayItem2s.Clear();
        m.LoadConf(path, KeyedGrouped(m.RelayItem1s, &RelayItem::id, m.RelayItem2s, &RelayItem::level));
      }),
      CONF_STEP("tycon_level", { m.TyconLevels.Clear(); m.LoadConf(path, Keyed(m.TyconLevels, &TyconLevel::level)); }),
      CONF_STEP("tycon_state", { m.TyconStates.Clear(); m.LoadConf(path, Keyed(m.TyconStates, &TyconState::id)); }),
      CONF_STEP("tycon_item", { m.TyconItems.Clear(); m.LoadConf(path, Keyed(m.TyconItems, &TyconItem::id)); }),
      CONF_STEP("figure_name", {
        m.FigureNames.Clear();
        m.LoadConf(path, [&m](const JsonObject* t) {
          FigureName row(t);
          // std::move only casts here; the row is really moved inside push_back, after kind and
          // index have chosen the list.
          m.FigureNames[row.kind][row.index].push_back(std::move(row));
        });
      }),
      CONF_STEP("figure_kind", { m.FigureKinds.Clear(); m.LoadConf(path, Keyed(m.FigureKinds, &FigureKind::kind)); }),
      CONF_STEP("figure_level", { m.FigureLevels.Clear(); m.LoadConf(path, Keyed(m.FigureLevels, &FigureLevel::level)); }),
      CONF_STEP("player_prop", { m.PlayerProps.Clear(); m.LoadConf(path, Keyed(m.PlayerProps, &PlayerProp::id)); }),
      CONF_STEP("player_place", { m.PlayerPlaces.Clear(); m.LoadConf(path, Keyed(m.PlayerPlaces, &PlayerPlace::id)); }),
      CONF_STEP("player_state", { m.PlayerStates.Clear(); m.LoadConf(path, Keyed(m.PlayerStates, &PlayerState::state)); }),
      CONF_STEP("player_injury", { m.PlayerInjurys.Clear(); m.LoadConf(path, Keyed(m.PlayerInjurys, &PlayerInjury::id)); }),
      CONF_STEP("coach_prop", { m.CoachProps.Clear(); m.LoadConf(path, Keyed(m.CoachProps, &CoachProp::id)); }),
      CONF_STEP("coach_kind", { m.CoachKinds.Clear(); m.LoadConf(path, Keyed(m.CoachKinds, &CoachKind::kind)); }),
      CONF_STEP("coach_state", { m.CoachStates.Clear(); m.LoadConf(path, Keyed(m.CoachStates, &CoachState::state)); }),
      CONF_STEP("judge_prop", { m.JudgeProps.Clear(); m.LoadConf(path, Keyed(m.JudgeProps, &JudgeProp::id)); }),
      CONF_STEP("judge_kind", { m.JudgeKinds.Clear(); m.LoadConf(path, Keyed(m.JudgeKinds, &JudgeKind::kind)); }),
      CONF_STEP("forma_item", { m.FormaItems.Clear(); m.LoadConf(path, Keyed(m.FormaItems, &FormaItem::id)); }),
      CONF_STEP("team_kind", {
        m.TeamKind1s.Clear();
        m.TeamKind2s.Clear();
        m.LoadConf(path, KeyedGrouped(m.TeamKind1s, &TeamKind::kind, m.TeamKind2s, &TeamKind::main));
      }),
      CONF_STEP("timing_kind", { m.TimingKinds.Clear(); m.LoadConf(path, Keyed(m.TimingKinds, &TimingKind::kind)); }),
      CONF_STEP("assist_tip", { m.AssistTips.clear(); m.LoadConf(path, Listed(m.AssistTips)); }),
      CONF_STEP("assist_talk", {
        m.AssistTalks.Clear();
        m.LoadConf(path, Nested(m.AssistTalks, &AssistTalk::cntry, &AssistTalk::index));
      }),
  }};
  return steps;
}

#undef CONF_STEP

}  // namespace

// Keeps a plain pointer to the manager, which must outlive the task.
ConfLoadTask::ConfLoadTask(ConfManager& manager, std::function<void()> end)
    : manager_(&manager), end_(std::move(end)) {}

// Calls 1 to 64 run steps 0 to 63 and return true; call 65 runs the end action and returns false.
// Later calls do nothing and return false.
bool ConfLoadTask::Step() {
  if (Done()) return false;
  // The counter moves on before the work, so a step that throws is not run again, and Done() is
  // already true while the end action runs.
  const int n = next_++;
  if (n < kStepCount - 1) {
    manager_->RunStep(n);
    return true;
  }
  // Take the action out first so that it runs once even if it starts another load.
  auto end = std::move(end_);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  end_ = nullptr;
  if (end) end();
  return false;
}

// Built once, on the first call. The views point at string literals in Steps(), so they stay valid
// for the whole run.
const std::vector<std::string_view>& ConfManager::StepTables() {
  static const std::vector<std::string_view> tables = [] {
    std::vector<std::string_view> v;
    for (auto& s : Steps()) v.push_back(s.table);
    return v;
  }();
  return tables;
}

void ConfManager::RunStep(int n) {
  // An index outside 0 to 63 is ignored.
  if (n < 0 || n >= static_cast<int>(Steps().size())) return;
  const StepDef& step = Steps()[static_cast<std::size_t>(n)];
  const std::string path = "Config/" + std::string(step.table);
  // Both readings of form_info are one table: report its problems once.
  if (n == 5) {
    const auto before = load_problems_.size();
    step.run(*this, path);
    // Drops what the second reading added: with 3 problems before it and 2 found again, the list
    // goes from 5 back to 3. Log lines already written stay.
    load_problems_.resize(before);
    return;
  }
  step.run(*this, path);
}

ConfLoadTask ConfManager::MakeLoadTask(std::function<void()> end) {
  // Cleared here rather than per step, so the list gathers the problems of the whole load. Making
  // a task is enough to empty it, even if the task is never stepped.
  load_problems_.clear();
  return ConfLoadTask(*this, std::move(end));
}

// The end action is taken by value so that it lives in the coroutine's frame between frames. The
// manager is reached through a plain pointer and must outlive the routine.
engine::Routine ConfManager::LoadConfs(std::function<void()> end) {
  ConfLoadTask task = MakeLoadTask(std::move(end));
  while (task.Step()) co_yield engine::NextFrame();
}

engine::RoutineHandle ConfManager::AsyncLoad(engine::Component& host, std::function<void()> end) {
  if (!host.IsActive()) {
    // An inactive host would never step the task and start-up would wait for ever:
    // load at once instead, and still report the end.
    engine::Log::Error("ConfManager.AsyncLoad: the host is not active; loading the tables at once");
    // On this path the end action runs before AsyncLoad returns, so a caller must have everything
    // that action needs ready before the call.
    ConfLoadTask task = MakeLoadTask(std::move(end));
    while (task.Step()) {
    }
    return {};
  }
  return host.StartRoutine(LoadConfs(std::move(end)));
}

void ConfManager::LoadAll() {
  ConfLoadTask task = MakeLoadTask(nullptr);
  while (task.Step()) {
  }
}

// Only records the problem; writing it to the log is left to the caller.
void ConfManager::AddLoadProblem(std::string_view table, std::string key, std::string what) {
  load_problems_.push_back(LoadProblem{std::string(table), std::move(key), std::move(what)});
}

// Does not clear any container, so a handler adds to whatever is there. When the table cannot be
// read, the handler is not called and a container its step has just emptied stays empty.
void ConfManager::LoadConf(std::string_view path, const OnConfLoad& handler) {
  const std::string name(path);
  std::optional<std::string> text = engine::Resources::Load(name);
  if (!text) {
    engine::Log::Error(name);
    AddLoadProblem(name, "", "the table is missing");
    return;
  }
  std::string error;
  std::optional<JsonValue> root = Json::Parse(*text, &error);
  // The array belongs to root, so root has to stay alive until the loop below ends.
  const JsonArray* array = root ? root->ArrayPtr() : nullptr;
  if (!array) {
    engine::Log::Error(name);
    // Both failures arrive here: an empty root means the text did not parse, while a filled one
    // means it parsed to something other than an array.
    AddLoadProblem(name, "", root ? std::string("the table is not a JSON array") : "the table is not valid JSON: " + error);
    return;
  }
  // Counts from 0 and includes skipped elements, so "element 2" is the third entry of the array in
  // the file.
  std::size_t index = 0;
  for (const JsonValue& element : *array) {
    const JsonObject* object = element.ObjectPtr();
    if (!object) {
      const std::string what = "element " + std::to_string(index) + " is not an object; skipped";
      engine::Log::Warning(name + ": " + what);
      AddLoadProblem(name, "", what);
    } else if (handler) {
      // A fresh report for each row, so that a key or problem from one row cannot be attached to
      // the next.
      conf_read::RowReport report;
      {
        // The inner block ends the scope as soon as the handler returns, before the report is read
        // below.
        conf_read::ReportScope scope(report);
        handler(object);
      }
      for (std::string& what : report.problems) {
        engine::Log::Warning(name + ": " + what);
        // Rows whose handler gave no key are named by position. The text is moved only here, after
        // the log line has used it.
        AddLoadProblem(name, report.key.empty() ? "element " + std::to_string(index) : report.key, std::move(what));
      }
    }
    ++index;
  }
}

// A missing constant and one stored as 0 give the same answer; use ConstInts directly where the
// difference matters.
int ConfManager::GetConstInt(std::string_view key) const {
  const int* value = ConstInts.FindAs(key);
  return value ? *value : 0;
}

std::uint64_t ConstIntTable::NextStamp() {
  static std::atomic<std::uint64_t> last{0};
  // fetch_add returns the old value, so the first stamp is 1 and 0 is left for a ConstIntRef that
  // has not been resolved yet. Relaxed order is enough because the stamps only need to be
  // distinct; they do not publish other data.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Finds the position of the name and remembers it with the table's stamp. Get() calls this only
// when the stamps differ, so the walk is paid once per table change and not on each read.
void ConstIntRef::Resolve(const ConstIntTable& table) const {
  at_ = kMissing;
  // The stamp is stored even when the name turns out to be missing, so an absent constant is not
  // searched for again until the table changes.
  stamp_ = table.Stamp();
  // The lookup by key settles the missing case without a walk. It yields the value and not its
  // position, so a name that exists still needs the loop below.
  if (!table.FindAs(name_)) return;
  for (std::size_t i = 0; i < table.Size(); ++i) {
    if (table.At(i).first == name_) {
      // For the third entry at_ becomes 2, and Get() then reads At(2) until the stamp changes.
      at_ = i;
      return;
    }
  }
}

std::string ConfManager::GetConstStr(std::string_view key) const { return ConstStrs.Get(std::string(key)); }
