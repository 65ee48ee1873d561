// A game file whose unit members hold the extremes of their integer kinds loads and
// plays on without undefined behaviour (the sanitizer build aborts on any).
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>

#include "OrgWorld.h"
#include "season/SeasonWorld.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/Json.h"
#include "world/people/FigureTool.h"

namespace {

// Members that hold amounts, counts, dates and standards rather than references; under
// them (records, lists) every number counts as one.
const std::set<std::string> kValues = {
    "advert", "arg_num", "away_goal", "away_lost", "awards", "birth",    "capacity", "cd",       "ceiling",
    "count",  "date",    "day",       "days",      "draw",   "expend",   "fail",     "fan_count", "fee",
    "figure", "host_goal", "host_lost", "impact",  "income", "injury",   "money",    "notes",    "pa",
    "point",  "pop_count", "power",   "prize",     "prizes", "rank",     "ranks",    "reg_coach", "reg_judge",
    "reg_player", "relay", "score",   "soilhot",   "stamp",  "state",    "stday",    "std_coach", "std_judge",
    "std_player", "time",  "trf_window", "undiv",  "wage",   "win",
};

// The dates among them: left as they are, the calendar runs its competitions on time.
const std::set<std::string> kDates = {"birth", "cd", "date", "day", "days", "stamp", "state", "stday", "time"};

enum class Scope { All, Values, Amounts };

// Every whole number (and every text of one, as maps write their values) becomes v: all
// of them, only those under the members above, or those without the dates.
JsonValue Replace(const JsonValue& value, std::int64_t v, Scope scope, bool under) {
  const bool all = scope == Scope::All;
  std::int64_t whole = 0;
  const bool change = all || under;
  if (value.IsInt()) return change ? JsonValue(static_cast<long long>(v)) : value;
  if (value.IsString() && DataTool::ParseLong(value.AsString(), whole))
    return change ? JsonValue(std::to_string(v)) : value;
  if (const JsonArray* a = value.ArrayPtr()) {
    auto out = JsonArray::Make();
    for (const JsonValue& item : *a) out->Add(Replace(item, v, scope, under));
    return JsonValue(out);
  }
  if (const JsonObject* o = value.ObjectPtr()) {
    auto out = JsonObject::Make();
    for (const auto& [key, item] : *o) {
      const bool value_key = kValues.count(key) > 0 && !(scope == Scope::Amounts && kDates.count(key) > 0);
      out->AppendUnique(key, Replace(item, v, scope, under || value_key));
    }
    return JsonValue(out);
  }
  return value;
}

struct Extreme {
  const char* name;
  std::int64_t value;
  Scope scope;
};

void PrintTo(const Extreme& e, std::ostream* os) { *os << e.name; }

// Reads the game with the extreme values into a fresh root and plays the days; the root's
// own members (date, slot, chosen country) stay, every unit's change.
void LoadAndPlay(const JsonObject& packed, const Extreme& e, int days) {
  auto table = JsonObject::Make();
  for (const auto& [key, item] : packed)
    table->AppendUnique(key, item.IsObject() || item.IsArray() ? Replace(item, e.value, e.scope, false) : item);
  engine::LogCapture quiet;
  ChiefData loaded;
  loaded.Init(table.get());
  for (int i = 0; i < days; ++i) loaded.TimeMgr()->Work();
  EXPECT_TRUE(Json::ParseObject(Json::Write(JsonValue(loaded.Pack()))));
}

class ExtremeValues : public ::testing::TestWithParam<Extreme> {};

TEST_P(ExtremeValues, LoadAndPlayWithoutOverflow) {
  OrgWorld w;
  for (int id : {101, 102}) {
    CntryData& c = w.Cntry(id);
    for (int i = 0; i < 12; ++i) w.root->PlayerMgr().Add(FigureTool::CreatePlayer(c, 0, 18 + i));
    w.root->CoachMgr().Add(FigureTool::CreateCoach(c, 40));
    w.root->JudgeMgr().Add(FigureTool::CreateJudge(c, 30));
    c.TeamUpdate();
  }
  w.Days(200);
  LoadAndPlay(*w.root->Pack(), GetParam(), 40);
}

// The shipped world, a season in: its competitions, broadcasts and transfers all run
// on the extreme values for two months.
TEST_P(ExtremeValues, ShippedWorldPlaysOnWithoutOverflow) {
  ResourceFolderScope scope(std::string(TOLMAR_SOURCE_DIR) + "/data");
  testing_support::TempDir dir;
  engine::Storage::SetRoot(dir.path());
  auto& conf = ConfManager::Instance();
  conf.LoadAll();
  GameTool::SetSeed(3);
  DataManager dm{"testkeytestkeytestkeytestkey0123"};
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(0, conf.GetConstInt("DefaultSelectCntry"),
                                                 conf.GetConstInt("DefaultStartDate"))));
  for (int i = 0; i < 300; ++i) dm.Chief().TimeMgr()->Work();
  LoadAndPlay(*dm.Chief().Pack(), GetParam(), 60);
  engine::Storage::SetRoot(engine::Storage::DefaultRoot());
}

const Extreme kExtremes[] = {
    {"IntMinEverywhere", INT_MIN, Scope::All},     {"IntMaxEverywhere", INT_MAX, Scope::All},
    {"LongMaxEverywhere", INT64_MAX, Scope::All},  {"LongMinEverywhere", INT64_MIN, Scope::All},
    {"IntMinValues", INT_MIN, Scope::Values},      {"IntMaxValues", INT_MAX, Scope::Values},
    {"LongMaxValues", INT64_MAX, Scope::Values},   {"LongMinValues", INT64_MIN, Scope::Values},
    {"IntMinAmounts", INT_MIN, Scope::Amounts},    {"IntMaxAmounts", INT_MAX, Scope::Amounts},
    {"LongMaxAmounts", INT64_MAX, Scope::Amounts}, {"LongMinAmounts", INT64_MIN, Scope::Amounts},
};

INSTANTIATE_TEST_SUITE_P(Extremes, ExtremeValues, ::testing::ValuesIn(kExtremes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
