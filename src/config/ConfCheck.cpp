/*
 * Cross-checks the loaded configuration tables and gives each finding as one line of text.
 * RunCheckData loads a folder's tables into a ConfManager and hands it to ConfCheck::Run, which
 * makes a Checker and runs its groups of checks in a fixed order. The checks append to one shared
 * list and go on after a finding, so a single run can show many problems. Several of them pass
 * over a missing row because another check reports it. The date helpers at the top serve mainly
 * the walk through the chosen country's league seasons.
 */
#include "config/ConfCheck.h"

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "config/ConfManager.h"
#include "engine/Files.h"
#include "engine/Log.h"

// Gives "table key: what", or "table: what" when the finding concerns a whole table, as in
// "club_name: fewer names than clubs in one city".
std::string ConfProblem::Line() const {
  std::string line = table;
  if (!key.empty()) line += " " + key;
  return line + ": " + what;
}

namespace {

// Being listed here only asks for the row to exist. Ranges and references are tested separately in
// Constants, so a new constant needs an entry here and, if it has limits, a test there.
constexpr const char* kConstNames[] = {
    "AmbitMeanValue",   "ArchiveTotalCount", "ArchiveUnlockCount", "CityDefaultEnv",     "CityPolicyDay",
    "ClubBuildPower",   "ClubCoachTrf",      "ClubCreateDay",      "ClubImpactYear",     "ClubPlayerTrf",
    "ClubStartIndex",   "CntryCoachTrf",     "CntryImpactYear",    "CntryResWeight",     "CntryUpdateDay",
    "CombatRandStd",    "DefaultInitMoney",  "DefaultInitPower",   "DefaultSelectCntry", "DefaultStartDate",
    "DesireAbilityLimit", "FightGoalRatio",  "FightPointRatio",    "FightShootRatio",    "FigureIconBeg",
    "FigureIconEnd",    "HistRankCount",     "ImpactDwLimit",      "ImpactUpLimit",      "InviteScoreRatio",
    "MembershipFee",    "MoralMeanValue",    "NoteCountLimit",     "OneYearDays",        "OtherCoachCount",
    "OtherCoachLimit",  "OtherJudgeCount",   "OtherJudgeLimit",    "OtherPlayerCount",   "OtherPlayerLimit",
    "PlayerLimitRatio", "PowerRandDw",       "PowerRandUp",        "SubPlayerRatio",     "TeamDefaultForma",
    "TimingColdDw",     "TimingColdUp",      "TyconInvestDay",     "WorkMulWeight",      "WorldImpact",
    "YearCombatLimit",
};

// Standards of players, coaches and referees are percentages.
constexpr int kMaxStandard = 100;

// The accepted values of a competition's stgy, compared exactly and only for simulated
// competitions.
constexpr std::string_view kStrategies[] = {
    "WorldCntryCup1Stgy", "WorldCntryCup2Stgy", "WorldClubCupStgy",  "ContCntryCupStgy",
    "ContCntryPreStgy",   "ContClubCupStgy",    "CntryClubLeagStgy", "CntryClubCupStgy",
};

// Takes month * 100 + day without a year, so 229 passes and 230 fails. The month is tested before
// the day, which keeps the index into kDays between 0 and 11.
bool ValidMonthDay(int md) {
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int m = md / 100, d = md % 100;
  return m >= 1 && m <= 12 && d >= 1 && d <= kDays[m - 1];
}

// Splits yyyymmdd: 20240229 gives year 2024 and month-day 229 and passes, while 19000229 fails
// because 1900 divides by 100 but not by 400.
bool ValidDate(int date) {
  const int y = date / 10000, md = date % 10000;
  if (y < 1 || !ValidMonthDay(md)) return false;
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return md != 229 || leap;
}

// Day numbers of the proleptic Gregorian calendar (0 = 1970-01-01), so the season walk can
// step across month and year ends.
int DayNumber(int y, int m, int d) {
  // Years are counted from March, so that a leap day comes last in its year. 1 January 1970
  // becomes year 1969 with day-of-year 306, and the sum ends at 0.
  y -= m <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Undoes DayNumber and drops the year: day 0 gives doy 306, mp 10, month 1 and day 1, so the
// result is 101.
int MonthDayOf(int day) {
  const int z = day + 719468;
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int mp = (5 * doy + 2) / 153;
  const int d = doy - (153 * mp + 2) / 5 + 1;
  const int m = mp + (mp < 10 ? 3 : -9);
  return m * 100 + d;
}

int YearOf(int day) {
  // For days from 0 up the division by 366 never overshoots, and the first loop climbs the rest:
  // day 365 starts at 1970 and moves to 1971. For days before 1970 it rounds towards zero, so the
  // second loop steps down.
  int y = 1970 + day / 366;
  while (DayNumber(y + 1, 1, 1) <= day) ++y;
  while (DayNumber(y, 1, 1) > day) --y;
  return y;
}

// Day 0 was a Thursday, and 11 % 7 gives 4. The 11 is 4 plus 7, so a negative remainder also ends
// between 0 and 6: day -1 gives 10 % 7 = 3.
int WeekDay(int day) { return ((day % 7) + 11) % 7; }  // 0 Sunday

// The first day on or after `from` with the month-day md (29 February waits for a leap year).
int NextOccurrence(int from, int md) {
  // The date may already be over in the year of `from`: from 1 September with md 801, the first
  // try lies before `from` and the next year's day is returned. A day equal to `from` counts.
  int y = YearOf(from);
  for (int i = 0; i < 8; ++i, ++y) {
    if (!ValidDate(y * 10000 + md)) continue;
    const int day = DayNumber(y, md / 100, md % 100);
    if (day >= from) return day;
  }
  // Reached for an md that no year has, such as 230; Seasons tests ValidMonthDay before it calls.
  return from;
}

// Matchdays of a round robin: an odd group plays around a bye.
int RoundRobinDays(int teams, int loop) {
  // Five teams need five days for a round, since one rests each day, and six teams need five as
  // well; with loop 2 both give 10.
  if (teams < 2 || loop < 1) return 0;
  // Multiplied in 64 bits and capped at a million, so a huge team count from bad data can't
  // overflow the int result.
  const std::int64_t days = static_cast<std::int64_t>(teams % 2 == 0 ? teams - 1 : teams) * loop;
  return static_cast<int>(std::min<std::int64_t>(days, 1000000));
}

// Holds the tables by reference and the findings in out_, so the ConfManager must outlive it. Run
// moves out_ away, so one object serves one run.
class Checker {
 public:
  explicit Checker(const ConfManager& c) : c_(c) {}

  std::vector<ConfProblem> Run() {
    // Problems met while loading come first, as they can explain later lines. The seven characters
    // of "Config/" are cut so that table names match those used by the checks: "Config/city_item"
    // becomes "city_item".
    for (auto& p : c_.load_problems()) {
      std::string table = p.table;
      if (table.rfind("Config/", 0) == 0) table = table.substr(7);
      Add(table, p.key, p.what);
    }
    // Each check reads the tables and not the findings of the others, so this order only sets the
    // order of the lines.
    Constants();
    Associations();
    Countries();
    RequiredRows();
    Bands();
    Clubs();
    Competitions();
    Awards();
    People();
    ChosenCountry();
    Seasons();
    Owners();
    AbroadCities();
    Editions();
    Texts();
    return std::move(out_);
  }

 private:
  void Add(std::string table, std::string key, std::string what) {
    out_.push_back(ConfProblem{std::move(table), std::move(key), std::move(what)});
  }
  static std::string K(int v) { return std::to_string(v); }

  // One line per value that a list of ids holds more than once.
  void Repeats(const char* table, const std::string& key, const char* field, const std::vector<int>& list) {
    // In {5, 5, 5} the second 5 is refused by `seen` but enters `told` and is reported; the third
    // is refused by both and adds nothing.
    std::set<int> seen, told;
    for (int v : list)
      if (!seen.insert(v).second && told.insert(v).second)
        Add(table, key, std::string(field) + " lists " + K(v) + " more than once");
  }

  // Both ends belong to the range: with hi 100, a value of 100 passes and 101 is reported.
  void Range(const char* table, const std::string& key, const char* field, int v, int lo, int hi) {
    if (v < lo || v > hi) Add(table, key, std::string(field) + " " + K(v) + " is outside " + K(lo) + " to " + K(hi));
  }
  void AtLeast(const char* table, const std::string& key, const char* field, int v, int lo) {
    if (v < lo) Add(table, key, std::string(field) + " " + K(v) + " is below " + K(lo));
  }
  int Const(const char* name) const { return c_.GetConstInt(name); }

  void Constants() {
    for (const char* name : kConstNames)
      if (!c_.ConstInts.Has(name)) Add("const_int", name, "missing");
    // Missing constants were reported just above, so Has keeps them from getting a second line. A
    // MembershipFee of 0 gives "const_int MembershipFee: must be above 0 (a divisor)".
    auto positive = [&](const char* name, const char* why) {
      if (c_.ConstInts.Has(name) && Const(name) <= 0) Add("const_int", name, std::string("must be above 0 (") + why + ")");
    };
    positive("MembershipFee", "a divisor");
    positive("OneYearDays", "a divisor");
    positive("SubPlayerRatio", "a divisor");
    positive("CityDefaultEnv", "cities without policies are never drawn otherwise");
    positive("ArchiveTotalCount", "the number of save slots");
    positive("NoteCountLimit", "news kept");
    positive("HistRankCount", "ranks kept");
    positive("TimingColdDw", "offers stop for good after a 0 wait");
    for (const char* day : {"ClubCreateDay", "TyconInvestDay"})
      if (c_.ConstInts.Has(day) && Const(day) != 1) Add("const_int", day, "must be 1 (the month step runs on day 1)");
    for (const char* pct : {"AmbitMeanValue", "MoralMeanValue", "ClubCoachTrf", "ClubPlayerTrf", "CntryCoachTrf",
                            "CntryResWeight", "WorkMulWeight"})
      if (Const(pct) < 0 || Const(pct) > 100) Add("const_int", pct, "must be between 0 and 100");
    // Equal ends pass here and for the impact limits, while PowerRandUp and FigureIconEnd must be
    // strictly above their lower ends.
    if (Const("TimingColdUp") < Const("TimingColdDw")) Add("const_int", "TimingColdUp", "is below TimingColdDw");
    if (Const("PowerRandUp") <= Const("PowerRandDw")) Add("const_int", "PowerRandUp", "must be above PowerRandDw");
    if (Const("FigureIconEnd") <= Const("FigureIconBeg")) Add("const_int", "FigureIconEnd", "must be above FigureIconBeg");
    if (Const("ImpactUpLimit") < Const("ImpactDwLimit")) Add("const_int", "ImpactUpLimit", "is below ImpactDwLimit");
    if (Const("ArchiveUnlockCount") < 0 || Const("ArchiveUnlockCount") > Const("ArchiveTotalCount"))
      Add("const_int", "ArchiveUnlockCount", "must be between 0 and ArchiveTotalCount");
    if (c_.ConstInts.Has("DefaultStartDate") && !ValidDate(Const("DefaultStartDate")))
      Add("const_int", "DefaultStartDate", "is not a valid yyyymmdd date");
    if (c_.ConstInts.Has("DefaultSelectCntry") && !c_.CntryItems.Has(Const("DefaultSelectCntry")))
      Add("const_int", "DefaultSelectCntry", "names no cntry_item row");
    if (c_.ConstInts.Has("TeamDefaultForma") && !c_.FormaItems.Has(Const("TeamDefaultForma")))
      Add("const_int", "TeamDefaultForma", "names no forma_item row");
    // Table clubs must stay below ClubStartIndex: with 1000, club 999 passes and club 1000 is
    // reported. The loop stops at the first such club, so there is one line for the whole table.
    for (auto& [id, club] : c_.ClubItems)
      if (id >= Const("ClubStartIndex")) {
        Add("club_item", K(id), "id is not below ClubStartIndex");
        break;
      }
  }

  // One shared id space: world 0, continents, regions and countries.
  void Associations() {
    // Holds 0 from the start, so a continent, region or country using id 0 counts as a second use
    // of the world's id.
    std::set<int> seen{0};
    // The level is tested even after a repeated id. A union_item row has one level, so a continent
    // and a country sharing id 7 get the duplicate line and at least one level line as well.
    auto claim = [&](int id, const char* table, int key, int level) {
      if (!seen.insert(id).second) Add(table, K(key), "association id " + K(id) + " is used twice");
      const UnionItem* u = c_.UnionItems.Find(id);
      if (!u) Add(table, K(key), "association " + K(id) + " has no union_item row");
      else if (u->level != level) Add("union_item", K(id), "level must be " + K(level));
    };
    const UnionItem* world = c_.UnionItems.Find(0);
    if (!world) Add("union_item", "0", "the world association has no row");
    else if (world->level != 4) Add("union_item", "0", "level must be 4");
    for (auto& [id, cont] : c_.ContItems) claim(id, "cont_item", id, 3);
    for (auto& [id, area] : c_.AreaItems) {
      if (area.union_ != id) Add("area_item", K(id), "union must equal the id");
      if (!c_.ContItems.Has(area.cont)) Add("area_item", K(id), "cont " + K(area.cont) + " has no cont_item row");
      // Claims the association the region really names, so it is checked even when it differs from
      // the region's id.
      claim(area.union_, "area_item", id, 2);
    }
    for (auto& [id, cntry] : c_.CntryItems) claim(id, "cntry_item", id, 1);
  }

  void Countries() {
    for (auto& [id, n] : c_.CntryItems) {
      const std::string key = K(id);
      if (!c_.CntryKinds.Has(n.kind)) Add("cntry_item", key, "kind " + K(n.kind) + " has no cntry_kind row");
      if (!c_.AcsiiInfos.Has(n.ascii)) Add("cntry_item", key, "ascii " + K(n.ascii) + " has no ascii_info row");
      if (!c_.CntryEnvirs.Has(n.env_index)) Add("cntry_item", key, "env_index " + K(n.env_index) + " has no cntry_envir row");
      // Negative means the country belongs to no such body, so only values from 0 up are looked
      // up. The plain area and cont further down have no such exception.
      if (n.cont_union >= 0 && !c_.ContItems.Has(n.cont_union)) Add("cntry_item", key, "cont_union names no continent");
      if (n.area_union >= 0 && !c_.AreaItems.Has(n.area_union)) Add("cntry_item", key, "area_union names no region");
      if (n.world_union > 0) Add("cntry_item", key, "world_union must be 0 (member) or negative (none)");
      if (n.pop_count <= 0) Add("cntry_item", key, "pop_count must be above 0");
      // The size test must come first, because the later branches read elements 0 and 1. Equal
      // winter ends are refused because InRest takes start >= end as a period over the new year,
      // and 1215 to 1215 would then hold every day.
      if (n.winter_rest.size() != 2 || n.summer_rest.size() != 2)
        Add("cntry_item", key, "winter_rest and summer_rest need two month-days");
      else if (n.winter_rest[0] == n.winter_rest[1])
        Add("cntry_item", key, "a winter rest with equal ends closes the season all year");
      else if (!ValidMonthDay(n.winter_rest[0]) || !ValidMonthDay(n.winter_rest[1]) ||
               !ValidMonthDay(n.summer_rest[0]) || !ValidMonthDay(n.summer_rest[1]))
        Add("cntry_item", key, "winter_rest and summer_rest must be month-days");
      else if (n.summer_rest[0] > n.summer_rest[1])
        Add("cntry_item", key, "summer_rest must not wrap over the new year (start after end)");
      for (int league : n.leagues)
        if (!c_.MatchItems.Has(league)) Add("cntry_item", key, "league " + K(league) + " has no match_item row");
      Repeats("cntry_item", key, "leagues", n.leagues);
      if (!c_.AreaItems.Has(n.area)) Add("cntry_item", key, "area " + K(n.area) + " names no region");
      if (!c_.ContItems.Has(n.cont)) Add("cntry_item", key, "cont " + K(n.cont) + " names no continent");
      Range("cntry_item", key, "std_player", n.std_player, 0, kMaxStandard);
      Range("cntry_item", key, "std_coach", n.std_coach, 0, kMaxStandard);
      Range("cntry_item", key, "std_judge", n.std_judge, 0, kMaxStandard);
      AtLeast("cntry_item", key, "reg_player", n.reg_player, 0);
      AtLeast("cntry_item", key, "reg_coach", n.reg_coach, 0);
      AtLeast("cntry_item", key, "reg_judge", n.reg_judge, 0);
      AtLeast("cntry_item", key, "score", n.score, 0);
    }
    for (auto& [index, e] : c_.CntryEnvirs) {
      if (e.figure_upd <= 0) Add("cntry_envir", K(index), "figure_upd must be above 0 (a divisor)");
      if (e.up_next >= 0 && !c_.CntryEnvirs.Has(e.up_next)) Add("cntry_envir", K(index), "up_next names no row");
    }
    for (auto& [id, city] : c_.CityItems) {
      if (!c_.CntryItems.Has(city.cntry)) Add("city_item", K(id), "cntry " + K(city.cntry) + " has no cntry_item row");
      for (int p : city.policys)
        if (!c_.CityPolicys.Has(p)) Add("city_item", K(id), "policy " + K(p) + " has no city_policy row");
      Repeats("city_item", K(id), "policys", city.policys);
    }
    // The map key is itself the number base, so 10 passes and 1 fails. Units 1 to 3 are the ones
    // whose language keys Texts looks up.
    for (auto& [ascii, info] : c_.AcsiiInfos) {
      if (ascii < 2) Add("ascii_info", K(ascii), "the base must be at least 2");
      for (int n = 1; n <= 3; ++n)
        if (!info.units.Has(n)) Add("ascii_info", K(ascii), "unit" + K(n) + " is missing");
    }
  }

  void RequiredRows() {
    // A generic lambda, since the maps differ in row type and only Has is needed from them.
    auto need = [&](const char* table, auto& map, std::initializer_list<int> keys) {
      for (int k : keys)
        if (!map.Has(k)) Add(table, K(k), "required row is missing");
    };
    need("figure_kind", c_.FigureKinds, {1, 2, 3});
    need("player_state", c_.PlayerStates, {1, 2, 3});
    need("coach_state", c_.CoachStates, {1, 2});
    need("club_kind", c_.ClubKinds, {1, 2});
    need("timing_kind", c_.TimingKinds, {1, 2, 3});
    need("cntry_oprt", c_.CntryOprts, {1, 2, 3, 4});
    need("player_prop", c_.PlayerProps, {1, 2, 3, 4});
    need("coach_prop", c_.CoachProps, {1, 2, 3, 4});
    need("judge_prop", c_.JudgeProps, {1, 2, 3, 4});
    need("team_kind", c_.TeamKind1s, {1, 2});
    // The call to need has reported a missing row 1 or 2, so these tests look only at rows that
    // exist.
    if (auto* t = c_.TeamKind1s.Find(1); t && t->main != 2) Add("team_kind", "1", "main must be 2 (national)");
    if (auto* t = c_.TeamKind1s.Find(2); t && t->main != 1) Add("team_kind", "2", "main must be 1 (club)");
    for (auto& [kind, t] : c_.TeamKind1s)
      if (t.std_coach <= 0) Add("team_kind", K(kind), "std_coach must be above 0 (a divisor)");
    // One state with a positive weight is enough. The line is added after the loop with an empty
    // key, because it concerns the table as a whole.
    bool weighed = false;
    for (auto& [id, s] : c_.TyconStates) {
      weighed = weighed || s.weight > 0;
      if (s.inject_ratio.size() != 2) Add("tycon_state", K(id), "inject_ratio needs two numbers");
    }
    if (!weighed) Add("tycon_state", "", "no state has a positive weight");
    // Every income ratio from 0 up must fall in some band.
    for (float ratio : {0.0f, 0.5f, 1.0f, 2.0f, 1e6f}) {
      // Bands include both ends, so [0, 0.5] and [0.5, 1] both hold 0.5. A list without exactly
      // two numbers covers nothing.
      bool covered = false;
      for (auto& [id, s] : c_.ClubStates)
        covered = covered || (s.ratio.size() == 2 && s.ratio[0] <= ratio && ratio <= s.ratio[1]);
      if (!covered) {
        Add("club_state", "", "no band holds the ratio " + std::to_string(ratio));
        // The first uncovered ratio stands for the rest: an empty table gives one line, not five.
        break;
      }
    }
    for (auto& [id, f] : c_.FormaItems) {
      if (f.places.empty()) Add("forma_item", K(id), "has no places");
      for (int p : f.places)
        if (!c_.PlayerPlaces.Has(p)) Add("forma_item", K(id), "place " + K(p) + " has no player_place row");
    }
    for (auto& [kind, k] : c_.CoachKinds) {
      if (k.formas.empty()) Add("coach_kind", K(kind), "formas is empty");
      for (int f : k.formas)
        if (!c_.FormaItems.Has(f)) Add("coach_kind", K(kind), "forma " + K(f) + " has no forma_item row");
      Repeats("coach_kind", K(kind), "formas", k.formas);
    }
    for (auto& [id, p] : c_.PlayerPlaces) {
      for (int prop = 1; prop <= 4; ++prop)
        AbilityWeight("player_place", K(id), p.ability_calc, prop);
      for (auto& [other, factor] : p.other_place)
        if (!c_.PlayerPlaces.Has(other)) Add("player_place", K(id), "other_place " + K(other) + " names no position");
    }
    for (auto& [kind, k] : c_.FigureKinds) {
      if (k.cnt_ratio <= 0) Add("figure_kind", K(kind), "cnt_ratio must be above 0 (a divisor)");
      // The upper age is exclusive, so a pair of 18 and 18 holds no age and is refused.
      if (k.init_age.size() != 2 || k.init_age[1] <= k.init_age[0]) Add("figure_kind", K(kind), "init_age needs [low, high)");
    }
  }

  template <typename Map>
  void Band(const char* table, const Map& map, int from) {
    // Left at once when empty, since bands.front() below needs an element.
    if (map.Empty()) {
      Add(table, "", "has no rows");
      return;
    }
    std::vector<std::pair<int, int>> bands;
    for (auto& [level, row] : map) {
      if (row.up_impact < row.dw_impact) Add(table, K(level), "up_impact is below dw_impact");
      bands.emplace_back(row.dw_impact, row.up_impact);
    }
    // Once sorted by lower end, each band is compared with the one before it. [0, 9] and [10, 19]
    // touch, as 10 is not above 9 + 1; if the next band starts at 30, the line reads "no band
    // covers 20 to 29".
    std::sort(bands.begin(), bands.end());
    // `from` is the impact at which cover must begin: ImpactDwLimit for match_level and
    // media_level, 0 for the other three tables.
    if (bands.front().first > from) Add(table, "", "the bands start above " + K(from));
    for (std::size_t i = 1; i < bands.size(); ++i)
      if (bands[i].first > bands[i - 1].second + 1)
        Add(table, "", "no band covers " + K(bands[i - 1].second + 1) + " to " + K(bands[i].first - 1));
  }

  void Bands() {
    Band("cntry_level", c_.CntryLevels, 0);
    Band("club_level", c_.ClubLevels, 0);
    Band("match_level", c_.MatchLevels, Const("ImpactDwLimit"));
    Band("media_level", c_.MediaLevels, Const("ImpactDwLimit"));
    Band("figure_level", c_.FigureLevels, 0);
    // A level without any list arrives as null and counts the same as a list whose weights are all
    // 0 or less.
    auto has_weighted = [](const auto* list) {
      if (!list) return false;
      for (auto& row : *list)
        if (row.weight > 0) return true;
      return false;
    };
    for (auto& [level, l] : c_.CntryLevels) {
      if (!has_weighted(c_.SponsItem2s.Find(l.spons_level)))
        Add("cntry_level", K(level), "spons_level " + K(l.spons_level) + " has no sponsor of positive weight");
      // Half-open pairs, so 100 and 100 hold nothing and are refused. Each size test stands before
      // the elements it guards, so a short list is reported without being read.
      if (l.supot_money.size() != 2 || l.supot_money[1] <= l.supot_money[0] || l.supot_power.size() != 2 ||
          l.supot_power[1] <= l.supot_power[0])
        Add("cntry_level", K(level), "supot_money and supot_power need [low, high)");
    }
    for (auto& [level, l] : c_.MatchLevels)
      if (!has_weighted(c_.RelayItem2s.Find(l.relay_level)))
        Add("match_level", K(level), "relay_level " + K(l.relay_level) + " has no broadcaster of positive weight");
    // This pair is closed, in line with Fits: 3 and 3 are accepted and stand for level 3 alone.
    for (auto& [level, l] : c_.ClubLevels)
      if (l.tycon_level.size() != 2 || l.tycon_level[1] < l.tycon_level[0])
        Add("club_level", K(level), "tycon_level needs [low, high]");
  }

  void Clubs() {
    for (auto& [id, club] : c_.ClubItems) {
      const std::string key = K(id);
      if (!c_.ClubKinds.Has(club.kind)) Add("club_item", key, "kind " + K(club.kind) + " has no club_kind row");
      // The load values are compared only when the city has a row. A club with load 1 in a city
      // with load 0 is reported; a club that is not loaded may sit in either kind of city.
      const CityItem* city = c_.CityItems.Find(club.city);
      if (!city) Add("club_item", key, "city " + K(club.city) + " has no city_item row");
      else if (club.load > 0 && city->load <= 0) Add("club_item", key, "a loaded club in a city that is not loaded");
      if (!c_.CntryItems.Has(club.union_)) Add("club_item", key, "union " + K(club.union_) + " names no country");
      // A match of 0 stands for no competition and is not looked up.
      if (club.match != 0 && !c_.MatchItems.Has(club.match)) Add("club_item", key, "match " + K(club.match) + " has no row");
      if (club.std_players.size() != 2 || club.std_players[1] <= club.std_players[0])
        Add("club_item", key, "std_players needs [low, high)");
      Range("club_item", key, "std_player", club.std_player, 0, kMaxStandard);
      AtLeast("club_item", key, "fan_count", club.fan_count, 0);
    }
    for (auto& [id, t] : c_.TyconItems) {
      if (!c_.TyconLevels.Has(t.level)) Add("tycon_item", K(id), "level " + K(t.level) + " has no tycon_level row");
      if (!c_.TyconStates.Has(t.state)) Add("tycon_item", K(id), "state " + K(t.state) + " has no tycon_state row");
      if (!c_.CntryItems.Has(t.cntry)) Add("tycon_item", K(id), "cntry " + K(t.cntry) + " has no cntry_item row");
    }
  }

  // Takes in competitions marked is_fight and those run by the chosen country, whatever their
  // is_fight says. The stage checks and ResultKeys both depend on this choice.
  bool Simulated(const MatchItem& m) const { return m.is_fight > 0 || m.union_ == Const("DefaultSelectCntry"); }

  void Competitions() {
    for (int id : {51, 52}) {
      const MatchItem* m = c_.MatchItems.Find(id);
      if (!m || m->load <= 0) Add("match_item", K(id), "must exist with load above 0 (shown on the main screen)");
    }
    for (auto& [id, cont] : c_.ContItems) {
      const std::pair<const char*, int> refs[] = {
          {"world_pre", cont.world_pre}, {"cntry_cup", cont.cntry_cup}, {"cntry_cup_pre", cont.cntry_cup_pre},
          {"u20_cup", cont.u20_cup},     {"u20_cup_pre", cont.u20_cup_pre}, {"u17_cup", cont.u17_cup},
          {"u17_cup_pre", cont.u17_cup_pre}, {"club_cup", cont.club_cup}};
      for (auto& [field, match] : refs) {
        // 0 means the continent names no such competition.
        if (match == 0) continue;
        const MatchItem* m = c_.MatchItems.Find(match);
        if (!m || m->load <= 0) Add("cont_item", K(id), std::string(field) + " " + K(match) + " must exist with load above 0");
      }
      // The qualifier id also encodes direct places (÷ 100) for the world cup draw.
      int members = 0;
      // Adds 1 for each country whose cont_union is this continent. A cntry_cup_pre of 1203 gives
      // 1203 / 100 = 12 direct places, so 11 member countries are reported and 12 pass.
      for (auto& [cid, n] : c_.CntryItems) members += n.cont_union == id;
      if (cont.cntry_cup_pre / 100 > members)
        Add("cont_item", K(id), "cntry_cup_pre " + K(cont.cntry_cup_pre) + " gives more direct places than member countries");
    }
    // No stage can hold more groups than there are teams.
    const int teams = static_cast<int>(c_.ClubItems.Size() + c_.CntryItems.Size());
    for (auto& [id, m] : c_.MatchItems) {
      const std::string key = K(id);
      if (!c_.TeamKind1s.Has(m.team)) Add("match_item", key, "team " + K(m.team) + " has no team_kind row");
      if (m.union_ != 0 && !c_.UnionItems.Has(m.union_)) Add("match_item", key, "union " + K(m.union_) + " has no union_item row");
      // The checks on strategy and stages below are meant for simulated competitions; for others
      // only the team and union lookups apply.
      if (!Simulated(m)) continue;
      if (std::find(std::begin(kStrategies), std::end(kStrategies), m.stgy) == std::end(kStrategies))
        Add("match_item", key, "stgy \"" + m.stgy + "\" is not a known strategy");
      const auto* steps = c_.MatchSteps.Find(id);
      if (!steps || steps->Empty()) {
        Add("match_step", key, "a simulated competition has no stages");
        continue;
      }
      int sum_div = 0;
      // Stages are looked up by number, up to the count of rows. If competition 51 has rows 1, 2
      // and 4, the count is 3, stage 3 is not found, and the loop ends with one line under "51/3".
      for (int s = 1; s <= static_cast<int>(steps->Size()); ++s) {
        const MatchStep* st = steps->Find(s);
        const std::string skey = key + "/" + K(s);
        if (!st) {
          Add("match_step", skey, "stages are not numbered 1 to " + K(static_cast<int>(steps->Size())));
          break;
        }
        sum_div += st->rank_div;
        if (st->group < 1) Add("match_step", skey, "group must be at least 1 (a divisor)");
        else if (st->group > teams)
          Add("match_step", skey, "group " + K(st->group) + " is more than the " + K(teams) + " teams the tables hold");
        AtLeast("match_step", skey, "up_count", st->up_count, 0);
        AtLeast("match_step", skey, "rank_div", st->rank_div, 0);
        for (int date : st->dates)
          if (!ValidMonthDay(date)) {
            Add("match_step", skey, "dates holds " + K(date) + ", which is not a month-day");
            break;
          }
        if (st->loop < 1 || st->loop > 2) Add("match_step", skey, "loop must be 1 or 2");
        // inter_day and week_day date the matches only when the stage lists no dates of its own,
        // so they are not tested otherwise.
        if (st->dates.empty() && st->inter_day < 1) Add("match_step", skey, "inter_day must be at least 1");
        if (st->dates.empty() && st->week_day > 6) Add("match_step", skey, "week_day must be 0 to 6, or negative for any day");
        if (s == 1 && st->start_date == m.start_date) Add("match_step", skey, "stage 1 starts on the edition's own start day");
      }
      if (sum_div > 100) Add("match_step", key, "rank_div adds up to " + K(sum_div) + ", above 100");
    }
    for (auto& [id, ranks] : c_.PrizeRanks) {
      if (!c_.MatchItems.Has(id)) Add("prize_rank", K(id), "names no match_item row");
      // The rule for stages again: k rows must carry the ranks 1 to k, because ResultKeys takes k
      // as the number of ranked places.
      const int k = static_cast<int>(ranks.Size());
      for (int r = 1; r <= k; ++r)
        if (!ranks.Has(r)) {
          Add("prize_rank", K(id), "ranks are not numbered 1 to " + K(k));
          break;
        }
      // A news entry takes nine arguments and the competition uses one of them, which leaves eight
      // for names.
      if (k > 8) Add("prize_rank", K(id), "more than 8 ranks do not fit a result news entry");
      else if (k > 0) ResultKeys(id, k);
    }
  }

  void Awards() {
    for (auto& [id, a] : c_.AwardItem1s) {
      if (a.load <= 0) continue;
      const std::string key = K(id);
      if (a.kind < 1 || a.kind > 4) Add("award_item", key, "kind must be 1 to 4 (other kinds have no winners)");
      if (a.count < 2 || a.count > 3) Add("award_item", key, "count must be 2 or 3");
      if (c_.AreaItems.Has(a.union_)) Add("award_item", key, "regions give no awards");
      else if (a.union_ != 0 && !c_.UnionItems.Has(a.union_)) Add("award_item", key, "union names no association");
      const auto* ranks = c_.AwardRanks.Find(id);
      // When the award has no rows, `ranks` is null and each place from 1 to count gets its own
      // line, such as "award_rank 12/1: missing".
      for (int r = 1; r <= a.count; ++r)
        if (!ranks || !ranks->Has(r)) Add("award_rank", key + "/" + K(r), "missing");
    }
  }

  // Growth divides by a property's weight, so a weight of 0 or less would stop it.
  void AbilityWeight(const char* table, const std::string& row, const OrderedMap<int, float>& calc, int prop) {
    // A missing property is told apart from a bad weight. The weight test is written as "not above
    // 0" so that NaN is refused too.
    const float* weight = calc.Find(prop);
    if (!weight)
      Add(table, row, "ability_calc lacks property " + K(prop));
    else if (!(*weight > 0.0f))
      Add(table, row, "ability_calc weight of property " + K(prop) + " must be above 0 (a divisor)");
  }

  void People() {
    // Covers coaches and referees; RequiredRows runs the same test on the player positions.
    for (auto& [kind, k] : c_.CoachKinds)
      for (int prop = 1; prop <= 4; ++prop)
        AbilityWeight("coach_kind", K(kind), k.ability_calc, prop);
    for (auto& [kind, k] : c_.JudgeKinds)
      for (int prop = 1; prop <= 4; ++prop)
        AbilityWeight("judge_kind", K(kind), k.ability_calc, prop);
  }

  void ChosenCountry() {
    const int chosen = Const("DefaultSelectCntry");
    const CntryItem* n = c_.CntryItems.Find(chosen);
    // Constants has already reported the missing constant or row.
    if (!n) return;
    const std::string key = K(chosen);
    bool drawable_city = false;
    for (auto& [id, city] : c_.CityItems) {
      if (city.cntry != chosen) continue;
      // Starts at the default and adds each policy's add_env: a default of 10 with policies of 5
      // and -20 gives -5, so that city can't be drawn. An unknown policy adds nothing here, as
      // Countries reports it.
      int env = Const("CityDefaultEnv");
      for (int p : city.policys)
        if (auto* pol = c_.CityPolicys.Find(p)) env += pol->add_env;
      drawable_city = drawable_city || env > 0;
    }
    if (!drawable_city) Add("city_item", "", "the chosen country " + key + " has no city with a positive environment");
    // The name group and its parts 1 and 2 must exist before their lists can be tested for
    // entries, hence the order of the conditions.
    const auto* names = c_.FigureNames.Find(n->figure_name);
    if (!names || !names->Find(1) || names->Find(1)->empty() || !names->Find(2) || names->Find(2)->empty())
      Add("figure_name", K(n->figure_name), "the chosen country's name group needs first and second parts");
    int owned = 0, owners = 0;
    OrderedMap<int, int> per_city;
    for (auto& [id, club] : c_.ClubItems) {
      if (club.union_ != chosen) continue;
      owned += club.kind == 1;
      per_city[club.city] += 1;
    }
    for (auto& [id, t] : c_.TyconItems) owners += t.cntry == chosen;
    // A total for the whole country; Owners makes the same comparison for each club level.
    if (owners < owned) Add("tycon_item", "", "the chosen country has fewer owners than owner-backed clubs");
    // The city with the most clubs sets how many names are needed: cities with 1, 3 and 2 clubs
    // need three.
    int most = 0;
    for (auto& [city, count] : per_city) most = std::max(most, count);
    if (static_cast<int>(c_.ClubNames.size()) < most) Add("club_name", "", "fewer names than clubs in one city");
    // With no club naming the league, Seasons would count 0 teams and ask for no matchdays, so the
    // gap has to be reported here.
    for (int league : n->leagues) {
      bool has_club = false;
      for (auto& [id, club] : c_.ClubItems) has_club = has_club || club.match == league;
      if (!has_club) Add("cntry_item", key, "league " + K(league) + " has no clubs");
    }
    const auto* talk = c_.AssistTalks.Find(chosen);
    if (!talk || talk->Empty()) Add("assist_talk", key, "the chosen country has no guide lines");
    else
      for (int i = 1; i <= static_cast<int>(talk->Size()); ++i)
        if (!talk->Has(i)) {
          Add("assist_talk", key, "lines are not numbered 1 to " + K(static_cast<int>(talk->Size())));
          break;
        }
  }

  void Key(const char* table, const std::string& row, const std::string& key, bool compound = false) {
    // A compound name joins several keys with '&', and each piece is looked up alone: "A&B" tests
    // "A", then "B". The recursive calls leave `compound` false, and the return after the last
    // piece keeps the whole text from being looked up as one key.
    if (compound) {
      std::size_t start = 0;
      while (true) {
        const std::size_t amp = key.find('&', start);
        Key(table, row, key.substr(start, amp == std::string::npos ? std::string::npos : amp - start));
        if (amp == std::string::npos) return;
        start = amp + 1;
      }
    }
    if (!c_.LangInfos.Has(key)) Add(table, row, "language key \"" + key + "\" has no lang_info row");
  }

  void Texts() {
    for (int code = 3; code <= 6; ++code) Key("lang_info", "", "ErrorDesc" + K(code));
    for (auto& [a, info] : c_.AcsiiInfos)
      for (auto& [n, unit] : info.units)
        if (n <= 3) Key("ascii_info", K(a), unit);
    for (auto& [id, r] : c_.ContItems) Key("cont_item", K(id), r.name);
    for (auto& [id, r] : c_.AreaItems) Key("area_item", K(id), r.name);
    for (auto& [id, r] : c_.UnionItems) { Key("union_item", K(id), r.name); Key("union_item", K(id), r.full); Key("union_item", K(id), r.abbr); }
    for (auto& [id, r] : c_.CntryKinds) { Key("cntry_kind", K(id), r.name); Key("cntry_kind", K(id), r.team_name); }
    for (auto& [id, r] : c_.CntryLevels) Key("cntry_level", K(id), r.name);
    for (auto& [id, r] : c_.CntryItems) Key("cntry_item", K(id), r.name);
    for (auto& [id, r] : c_.CntryOprts) { Key("cntry_oprt", K(id), r.name); Key("cntry_oprt", K(id), r.desc); }
    for (auto& [id, r] : c_.CityItems) Key("city_item", K(id), r.name);
    for (auto& [id, r] : c_.CityPolicys) { Key("city_policy", K(id), r.name); Key("city_policy", K(id), r.do_desc); Key("city_policy", K(id), r.no_desc); }
    for (auto& name : c_.ClubNames) Key("club_name", "", name);
    for (auto& [id, r] : c_.ClubKinds) Key("club_kind", K(id), r.desc);
    for (auto& [id, r] : c_.ClubLevels) Key("club_level", K(id), r.name);
    // Club names, like sponsor names below, may be compound; the other fields are looked up as one
    // key.
    for (auto& [id, r] : c_.ClubItems) Key("club_item", K(id), r.name, true);
    for (auto& [id, r] : c_.FieldItems) Key("field_item", K(id), r.name);
    for (auto& [id, r] : c_.MatchLevels) Key("match_level", K(id), r.name);
    for (auto& [id, r] : c_.MatchItems) { Key("match_item", K(id), r.name); Key("match_item", K(id), r.abbr); }
    // The row key joins both numbers, so stage 2 of competition 51 is reported as "51/2".
    for (auto& [id, steps] : c_.MatchSteps)
      for (auto& [s, r] : steps) Key("match_step", K(id) + "/" + K(s), r.name);
    for (auto& [id, r] : c_.MediaItems) Key("media_item", K(id), r.name);
    for (auto& [id, r] : c_.AwardItem1s) Key("award_item", K(id), r.name);
    for (auto& [id, r] : c_.SponsLevels) Key("spons_level", K(id), r.name);
    for (auto& [id, r] : c_.SponsItem1s) Key("spons_item", K(id), r.name, true);
    for (auto& [id, r] : c_.RelayItem1s) Key("relay_item", K(id), r.name);
    for (auto& [id, r] : c_.TyconItems) Key("tycon_item", K(id), r.name);
    for (auto& [kind, parts] : c_.FigureNames)
      for (auto& [index, list] : parts)
        for (auto& r : list) Key("figure_name", K(kind) + "/" + K(index), r.name);
    for (auto& [id, r] : c_.FigureKinds) Key("figure_kind", K(id), r.name);
    for (auto& [id, r] : c_.FigureLevels) Key("figure_level", K(id), r.name);
    for (auto& [id, r] : c_.PlayerProps) Key("player_prop", K(id), r.name);
    for (auto& [id, r] : c_.CoachProps) Key("coach_prop", K(id), r.name);
    for (auto& [id, r] : c_.JudgeProps) Key("judge_prop", K(id), r.name);
    for (auto& [id, r] : c_.PlayerPlaces) { Key("player_place", K(id), r.name); Key("player_place", K(id), r.abbr); }
    for (auto& [id, r] : c_.CoachKinds) Key("coach_kind", K(id), r.name);
    for (auto& [id, r] : c_.JudgeKinds) Key("judge_kind", K(id), r.name);
    for (auto& [id, r] : c_.TeamKind1s) Key("team_kind", K(id), r.name);
    for (auto& [id, r] : c_.TimingKinds) {
      Key("timing_kind", K(id), r.name); Key("timing_kind", K(id), r.show_desc);
      Key("timing_kind", K(id), r.show_oprt); Key("timing_kind", K(id), r.end_desc);
    }
    for (auto& [cntry, lines] : c_.AssistTalks)
      for (auto& [i, r] : lines) Key("assist_talk", K(cntry) + "/" + K(i), r.talk);
    // News formats take at most nine arguments.
    for (auto& [key, row] : c_.LangInfos)
      for (const std::string* text : {&row.schinese, &row.tchinese})
        for (std::size_t p = text->find('{'); p != std::string::npos; p = text->find('{', p + 1)) {
          // Two digits after the brace, as in {10}, count as past the limit. The length tests come
          // first so that a brace near the end doesn't lead to a read beyond the text.
          if (p + 2 < text->size() && (*text)[p + 1] >= '0' && (*text)[p + 1] <= '9' && (*text)[p + 2] >= '0' &&
              (*text)[p + 2] <= '9') {
            Add("lang_info", key, "a placeholder above {8}");
            break;
          }
          // {0} to {8} make the nine arguments, so 9 is the one single digit to refuse. The break
          // leaves this text only: a key wrong in both languages gets two lines.
          if (p + 1 < text->size() && (*text)[p + 1] == '9') {
            Add("lang_info", key, "a placeholder above {8}");
            break;
          }
        }
  }

  // The result news of a final group names its placed entrants: "GameNote808"+N after a
  // single final group (or an unstaged edition), "GameNote809"+N with the group number when
  // the last stage has several groups. N is the number of ranked positions the group fills.
  void ResultKeys(int id, int ranks) {
    const MatchItem* m = c_.MatchItems.Find(id);
    // Competitions has already reported prize ranks without a competition row.
    if (!m) return;
    const auto* steps = c_.MatchSteps.Find(id);
    int groups = 1;
    std::set<int> counts;
    if (Simulated(*m) && steps && steps->Find(1)) {
      // Moves to the highest stage reachable from 1 without a gap, so Find(last) below is not
      // null.
      int last = 1;
      while (last < static_cast<int>(steps->Size()) && steps->Find(last + 1)) ++last;
      // The lower limit of 1 keeps `groups` usable as a divisor when the table holds 0 or less.
      groups = std::max(1, steps->Find(last)->group);
      if (last > 1) {
        const MatchStep* prev = steps->Find(last - 1);
        // The teams that reach the last stage: the groups of the stage before times its up_count,
        // multiplied in 64 bits and capped so the result fits an int.
        const int pool = static_cast<int>(std::min<std::int64_t>(
            static_cast<std::int64_t>(std::max(1, prev->group)) * std::max(0, prev->up_count), INT32_MAX / 2));
        // Final groups can differ by one team, so both sizes need a text. Four groups sending 2
        // teams each make a pool of 8; over 3 final groups that gives 2 and 3, and with at least
        // three prize ranks the keys are "GameNote8092" and "GameNote8093".
        counts.insert(std::min(ranks, pool / groups));
        counts.insert(std::min(ranks, Ceil(pool, groups)));
      }
    } else if (m->kind == 2) {
      counts.insert(std::min(ranks, 2));  // an unstaged cup ranks two entrants
    }
    // Nothing above has fixed the number of entrants, as with a single stage, so the number of
    // prize ranks is taken.
    if (counts.empty()) counts.insert(ranks);
    const std::string prefix = groups >= 2 ? "GameNote809" : "GameNote808";
    for (int n : counts) {
      // A pool smaller than the number of groups gives 0 on rounding down, and no names need no
      // text.
      if (n <= 0) continue;
      // Seven names, the competition and the group number make up the nine arguments.
      if (groups >= 2 && n > 7)
        Add("prize_rank", K(id), K(n) + " names with the competition and group number pass the nine news arguments");
      if (!c_.LangInfos.Has(prefix + K(n))) Add("lang_info", prefix + K(n), "missing (result news of competition " + K(id) + ")");
    }
  }

  // The rest periods as the country's transfer window tests them.
  static bool InRest(const CntryItem& n, int md) {
    // Winter may wrap over the new year: with 1215 to 115, 1224 meets the first half of the test
    // and 110 the second, while 601 meets neither. A list of another size means no rest here, and
    // Countries reports it.
    if (n.winter_rest.size() == 2) {
      const int w0 = n.winter_rest[0], w1 = n.winter_rest[1];
      if (w0 >= w1 ? (md >= w0 || md <= w1) : (w0 <= md && md <= w1)) return true;
    }
    // Summer is a plain range with both ends included; one starting after its end would hold no
    // day, which is why Countries refuses it.
    return n.summer_rest.size() == 2 && n.summer_rest[0] <= md && md <= n.summer_rest[1];
  }

  // May a club match of a competition run by country n be played on month-day md?
  bool ClubMatchDay(const CntryItem& n, int md) const {
    // The windows are closed at both ends and apply to every country alike.
    for (auto& w : c_.MatchDates)
      if (w.igday_beg <= md && md <= w.igday_end) return false;
    return !InRest(n, md);
  }

  // Rounds up: 10 teams in 4 groups give (10 + 4 - 1) / 4 = 3. The sum is made in 64 bits so that
  // a large `a` can't overflow, and a `b` of 0 or less returns `a` instead of dividing.
  static int Ceil(int a, int b) { return b <= 0 ? a : static_cast<int>((static_cast<std::int64_t>(a) + b - 1) / b); }

  // Walks the first season of each league of the chosen country the way its stages are
  // dated: every matchday must fit between the stage's start and the closing day on days
  // the rest periods and international windows leave open.
  void Seasons() {
    const int chosen = Const("DefaultSelectCntry");
    const CntryItem* n = c_.CntryItems.Find(chosen);
    const int start = Const("DefaultStartDate");
    if (!n || !ValidDate(start)) return;
    for (int league : n->leagues) {
      const MatchItem* m = c_.MatchItems.Find(league);
      const auto* steps = c_.MatchSteps.Find(league);
      // Only leagues whose main is 1 are walked; Countries reports a league that has no match_item
      // row.
      if (!m || !steps || m->main != 1) continue;
      const std::string key = K(league);
      if (!ValidMonthDay(m->start_date) || !ValidMonthDay(m->over_date)) {
        Add("match_item", key, "start_date and over_date must be month-days");
        continue;
      }
      int teams = 0;
      for (auto& [id, club] : c_.ClubItems) teams += club.union_ == chosen && club.match == league;
      // The game's first edition: the first start day after the game's own start.
      int today = NextOccurrence(DayNumber(start / 10000, start % 10000 / 100, start % 100) + 1, m->start_date);
      // Carried from stage to stage, because a stage's field follows from the groups, the up_count
      // and the group size of the one before.
      int prev_groups = 0, prev_up = 0, prev_size = 0;
      for (int s = 1; s <= static_cast<int>(steps->Size()); ++s) {
        const MatchStep* st = steps->Find(s);
        if (!st || st->group < 1) break;
        const std::string skey = key + "/" + K(s);
        // Stage 1 takes the league's clubs, a later stage those sent on. Two groups of 10 with
        // up_count 4 give 2 * 4 = 8 teams; the inner min stops a group from sending more teams
        // than it has.
        const int pool = s == 1 ? teams
                                : static_cast<int>(std::min<std::int64_t>(
                                      static_cast<std::int64_t>(prev_groups) * std::min(prev_up, prev_size), INT32_MAX / 2));
        // Rounded up because the largest group needs the most matchdays.
        const int size = Ceil(pool, st->group);
        const int needed = RoundRobinDays(size, st->loop);
        // Above 0, start_date is a month-day sought from `today` on. At 0 or below it is a wait in
        // days: -7 moves `today` on by 7, and max limits the wait to 366.
        if (st->start_date > 0) {
          if (!ValidMonthDay(st->start_date)) {
            Add("match_step", skey, "start_date " + K(st->start_date) + " is not a month-day");
            break;
          }
          today = NextOccurrence(today, st->start_date);
        } else {
          today -= std::max(st->start_date, -366);
        }
        const int year = YearOf(today);
        const int close_year = m->over_date > m->start_date ? year : year + 1;
        const int limit = DayNumber(close_year, m->over_date / 100, m->over_date % 100);
        if (!st->dates.empty()) {
          // Looks at no more dates than there are matchdays to play, so spare dates at the end may
          // fall in a rest period.
          const int used = std::min<int>(needed, static_cast<int>(st->dates.size()));
          for (int i = 0; i < used; ++i)
            if (ValidMonthDay(st->dates[i]) && InRest(*n, st->dates[i]))
              Add("match_step", skey, "the matchday " + K(st->dates[i]) + " falls in a rest period of country " + K(chosen));
          // The next stage is dated from the last matchday used here.
          if (used > 0 && ValidMonthDay(st->dates[used - 1])) today = NextOccurrence(today, st->dates[used - 1]);
        } else if (st->inter_day >= 1 && needed > 0) {
          // The first matchday is at least one day after the stage's start and then moves on to
          // the wanted weekday: after a Monday start with week_day 6, it goes from Tuesday four
          // days on to Saturday. A negative week_day keeps the first day. The limit of 7 steps
          // ends the search when no weekday matches.
          int day = today + 1;
          if (st->week_day >= 0)
            for (int i = 0; i < 7 && WeekDay(day) != st->week_day; ++i) ++day;
          // A closed day is dropped, not shifted: with inter_day 7, a blocked Saturday leads to
          // the next Saturday. The test day < limit leaves out the closing day itself.
          int fitted = 0, last = today;
          for (; fitted < needed && day < limit; day += st->inter_day)
            if (ClubMatchDay(*n, MonthDayOf(day))) {
              ++fitted;
              last = day;
            }
          if (fitted < needed)
            Add("match_step", skey,
                "the rest periods and international windows leave room for " + K(fitted) + " of " + K(needed) +
                    " matchdays before over_date " + K(m->over_date));
          // When no day fitted, `last` still holds the stage's start.
          today = last;
        }
        prev_groups = st->group;
        prev_up = st->up_count;
        prev_size = size;
      }
    }
  }

  // The level a club of the table starts at: its standard as impact, walked through the
  // club_level bands in table order (no band: the first row).
  int StartLevel(const ClubItem& club) const {
    // A std_player of 45 gives an impact of 4500, and the first band in table order that holds it
    // wins, both ends included. An empty table gives -1; Owners skips a level that has no row.
    const int impact = club.std_player * 100;
    int level = -1;
    for (auto& [lv, row] : c_.ClubLevels) {
      if (level < 0) level = lv;
      if (row.dw_impact <= impact && impact <= row.up_impact) return lv;
    }
    return level;
  }

  // A list without exactly two numbers fits no level, so callers need no size test of their own.
  static bool Fits(const ClubLevel& l, int level) {
    return l.tycon_level.size() == 2 && l.tycon_level[0] <= level && level <= l.tycon_level[1];
  }

  // Owners are drawn by level: at the start among the country's free owners whose level
  // fits the club's level, later with the level itself as the weight.
  void Owners() {
    for (auto& [level, t] : c_.TyconLevels)
      if (level <= 0) Add("tycon_level", K(level), "level must be above 0 (owners buy in with their level as weight)");
    for (auto& [level, l] : c_.ClubLevels) {
      // Bands has already reported such a pair, so it gets no second line here.
      if (l.tycon_level.size() != 2 || l.tycon_level[1] < l.tycon_level[0]) continue;
      const std::string range = "[" + K(l.tycon_level[0]) + ", " + K(l.tycon_level[1]) + "]";
      // `row` tells whether any tycon_level lies in the range, `owner` whether any tycon_item has
      // such a level. The missing owner is reported only when a row exists.
      bool row = false, owner = false;
      for (auto& [tl, t] : c_.TyconLevels) row = row || Fits(l, tl);
      for (auto& [id, t] : c_.TyconItems) owner = owner || Fits(l, t.level);
      if (!row) Add("club_level", K(level), "no tycon_level row lies in tycon_level " + range + ": its clubs can never get an owner");
      else if (!owner) Add("club_level", K(level), "no owner has a level in tycon_level " + range);
    }
    const int chosen = Const("DefaultSelectCntry");
    // Counts the chosen country's owner-backed clubs by starting level. Three clubs at level 4
    // with two fitting owners are reported even if the country has enough owners in total.
    OrderedMap<int, int> clubs_at;
    for (auto& [id, club] : c_.ClubItems)
      if (club.union_ == chosen && club.kind == 1) clubs_at[StartLevel(club)] += 1;
    for (auto& [level, count] : clubs_at) {
      const ClubLevel* l = c_.ClubLevels.Find(level);
      if (!l) continue;
      int free = 0;
      for (auto& [id, t] : c_.TyconItems) free += t.cntry == chosen && Fits(*l, t.level);
      if (free < count)
        Add("tycon_item", "", "the chosen country has " + K(free) + " owners fitting club level " + K(level) + " for " +
                                  K(count) + " owner-backed clubs");
    }
  }

  // Countries of the continental and world bodies make people for the intake abroad only in
  // cities that exist in every game; the people's city is drawn by environment.
  void AbroadCities() {
    const int chosen = Const("DefaultSelectCntry");
    for (auto& [id, n] : c_.CntryItems) {
      // ChosenCountry looks after this one, and counts its cities whether loaded or not.
      if (id == chosen) continue;
      const std::string key = K(id);
      // A league listed twice is reported once here; the repetition itself is told by Countries.
      std::set<int> told;
      for (int league : n.leagues)
        if (auto* m = c_.MatchItems.Find(league); m && m->load <= 0 && told.insert(league).second)
          Add("cntry_item", key, "league " + K(league) + " is not loaded (load 0): list only loaded leagues or none");
      // A country in neither body needs no loaded city, but the league test above still applies to
      // it.
      if (n.cont_union < 0 && n.world_union < 0) continue;
      int loaded = 0;
      bool drawable = false;
      for (auto& [cid, city] : c_.CityItems) {
        if (city.cntry != id || city.load <= 0) continue;
        // Counted apart from `drawable`, so that having no loaded city and having only cities that
        // can't be drawn give different lines.
        ++loaded;
        drawable = drawable || Env(city) > 0;
      }
      if (loaded == 0) Add("cntry_item", key, "has no loaded city: it makes no people abroad");
      else if (!drawable) Add("cntry_item", key, "has no loaded city with a positive environment");
    }
  }

  // The same sum as in ChosenCountry, and the two must stay alike: with a default of 10, one
  // policy of -10 gives 0, which is not drawable.
  int Env(const CityItem& city) const {
    int env = Const("CityDefaultEnv");
    for (int p : city.policys)
      if (auto* pol = c_.CityPolicys.Find(p)) env += pol->add_env;
    return env;
  }

  // An edition runs when the years since last_year are a multiple of inter_year; 0 means the
  // one edition of last_year, which must not lie before the game starts.
  void Editions() {
    const int chosen = Const("DefaultSelectCntry");
    const int start = Const("DefaultStartDate");
    for (auto& [id, m] : c_.MatchItems) {
      // Passes over competitions that are neither loaded nor run by the chosen country.
      if (m.load <= 0 && m.union_ != chosen) continue;
      // Both sides are yyyymmdd: last_year 2024 with start_date 801 gives 20240801, and a game
      // that starts on that very day has already missed the edition. The 64-bit product keeps a
      // large last_year from overflowing.
      if (m.inter_year == 0 && static_cast<std::int64_t>(m.last_year) * 10000 + m.start_date <= start)
        Add("match_item", K(id), "inter_year 0 holds one edition, in last_year " + K(m.last_year) +
                                     ", which the game's start passes: it never runs");
    }
  }

  const ConfManager& c_;
  std::vector<ConfProblem> out_;
};

}  // namespace

// Makes a new Checker for each call, so the findings start out empty.
std::vector<ConfProblem> ConfCheck::Run(const ConfManager& conf) { return Checker(conf).Run(); }

int RunCheckData(const std::string& dir, std::ostream& out) {
  // The resource folder is shared by the whole process, so it is noted here and put back after the
  // report. An empty dir checks the folder already set and changes nothing.
  const std::string old_folder = engine::Resources::Folder();
  if (!dir.empty()) engine::Resources::SetFolder(dir);
  ConfManager conf;
  {
    // The problems are printed below, one line each; the log would repeat them.
    engine::LogCapture quiet;
    // Problems met while loading stay in the ConfManager, where the Checker picks them up through
    // load_problems. The capture ends with this block.
    conf.LoadAll();
  }
  const auto problems = ConfCheck::Run(conf);
  for (auto& p : problems) out << p.Line() << "\n";
  // Must come before the old folder is put back, so that the line names the folder that was
  // checked.
  out << (problems.empty() ? std::string("data check passed: ") + engine::Resources::Folder()
                           : std::to_string(problems.size()) + " problem(s) in " + engine::Resources::Folder())
      << "\n";
  if (!dir.empty()) engine::Resources::SetFolder(old_folder);
  // Gives 0 when nothing was found and 1 otherwise, however many problems there are.
  return problems.empty() ? 0 : 1;
}
