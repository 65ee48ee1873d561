/*
 * Keeps a person's identity and records, derives his impact and level from them, and works out the
 * date and count bounds for a registry's day pass. Fields come in through one of the two Init
 * overloads, and PackHead and PackRecords write the loaded names back out. A new award or placing
 * goes into its record map and then through CalcImpact, which adds the honour sum to the ability
 * and picks the level. That sum is cached and holds only while honour_known_ is set, so code that
 * changes either map must clear the flag or adjust the sum.
 */
#include "world/people/FigureData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/people/CoachData.h"
#include "world/people/FigureTool.h"
#include "world/place/CityData.h"
#include "world/record/RecordTool.h"
#include "world/union/CntryData.h"

FigureData::FigureData(ChiefData* main, int type) : UnitData<ChiefData>(main), type_(type) {}

// Leaves ability, state and level as they were and adds to the notes without clearing them. The
// city and country ids must be set before the two lookups, which read them; a missing row gives
// the birth note an empty name.
void FigureData::Init(int id, int pa, std::string name, int icon, int city, int cntry, int birth, float ambit) {
  id_ = id;
  pa_ = pa;
  name_ = std::move(name);
  icon_ = icon;
  city_ = city;
  cntry_ = cntry;
  birth_ = birth;
  ambit_ = ambit;
  impact_ = 0;
  const ::CntryData* country = CntryData();
  const ::CityData* home = CityData();
  AppendNote(birth_, "FigureNote001", {country ? country->Name() : std::string(), home ? home->Name() : std::string()});
}

// Empties the records only; identity, ability, impact and level keep their values until Init or
// CalcImpact sets them.
void FigureData::Reset() {
  notes_.Clear();
  awards_.Clear();
  prizes_.Clear();
  honour_known_ = false;
}

// A null table changes nothing. Impact and level are not among the members read, so both stay as
// they were until CalcImpact runs.
void FigureData::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "id", id_, 0);
  DataTool::Parse(table, "ca", ca_, 0.0f);
  DataTool::Parse(table, "pa", pa_, 0);
  DataTool::Parse(table, "name", name_, "");
  DataTool::Parse(table, "icon", icon_, 0);
  DataTool::Parse(table, "city", city_, 0);
  DataTool::Parse(table, "cntry", cntry_, 0);
  DataTool::Parse(table, "birth", birth_, 0);
  DataTool::Parse(table, "state", state_, 0);
  DataTool::Parse(table, "ambit", ambit_, 0.0f);
  notes_.Read(table, "notes");
  awards_.Read(table, "awards");
  prizes_.Read(table, "prizes");
  honour_known_ = false;
}

// Fixed from birth but for a move, the ability and the state: each member is written
// again only after it changed.
template <typename W>
void FigureData::PackHead(W& w, const KeptHead& run) const {
  // The order and types of these members must match the KeptHead list in the header, and the names
  // must match those Init parses.
  run.Write(w, Json::Kept<"id">(id_), Json::Kept<"ca">(ca_), Json::Kept<"pa">(pa_), Json::Kept<"name">(name_),
            Json::Kept<"icon">(icon_), Json::Kept<"city">(city_), Json::Kept<"cntry">(cntry_),
            Json::Kept<"birth">(birth_), Json::Kept<"state">(state_), Json::Kept<"ambit">(ambit_));
}
template <typename W>
void FigureData::PackHead(W& w, const DayHead& run) const {
  // Ability and state are passed as Live, so they are absent from the DayHead type list, which
  // names just the eight Kept members in this order.
  run.Write(w, Json::Kept<"id">(id_), Json::Live<"ca">(ca_), Json::Kept<"pa">(pa_),
            Json::Kept<"name">(name_), Json::Kept<"icon">(icon_), Json::Kept<"city">(city_),
            Json::Kept<"cntry">(cntry_), Json::Kept<"birth">(birth_), Json::Live<"state">(state_),
            Json::Kept<"ambit">(ambit_));
}
template <typename W>
void FigureData::PackRecords(W& w) const {
  notes_.Write(w, "notes");
  awards_.Write(w, "awards");
  prizes_.Write(w, "prizes");
}
// The template bodies are visible in this file alone, so each writer and head pairing used
// elsewhere needs its instantiation here or it will not link.
template void FigureData::PackHead(Json::TreeWriter&, const KeptHead&) const;
template void FigureData::PackHead(Json::TextWriter&, const KeptHead&) const;
template void FigureData::PackHead(Json::TreeWriter&, const DayHead&) const;
template void FigureData::PackHead(Json::TextWriter&, const DayHead&) const;
template void FigureData::PackRecords(Json::TreeWriter&) const;
template void FigureData::PackRecords(Json::TextWriter&) const;

int FigureData::CA() const { return NumTool::ToInt(ca_); }
int FigureData::Ambit() const { return NumTool::ToInt(ambit_); }

int FigureData::Age() const { return AgeAt(birth_, Today()); }

std::int64_t FigureDay::OverBirth(int date, int age) {
  // AgeAt is q + 1 for q = (date - birth - 1) / 10000 truncated toward zero, and q is
  // never out of int's range, so the age is above age exactly when q >= age, that is
  // when date - birth - 1 reaches age * 10000 (age >= 1) or passes (age - 1) * 10000
  // (age <= 0, where truncation rounds the negative quotients up).
  const std::int64_t least = age >= 1 ? static_cast<std::int64_t>(age) * 10000
                                      : (static_cast<std::int64_t>(age) - 1) * 10000 + 1;
  // For date 20240615 and age 30, least is 300000 and the result 19940614. A birth on that day
  // gives 300000 / 10000 + 1 = 31, which is over; one day later gives 299999 / 10000 + 1 = 30,
  // which is not.
  return static_cast<std::int64_t>(date) - 1 - least;
}

FigureDay FigureDay::Of(const ChiefData& root, int kind) {
  const auto& conf = ConfManager::Instance();
  FigureDay day;
  day.today = root.Today();
  day.kind = conf.FigureKinds.Find(kind);
  // Without the row over_birth keeps its lowest value, so Over answers false for every birth.
  if (day.kind) day.over_birth = OverBirth(day.today, day.kind->over_age);
  static const ConstIntRef kOneYear("OneYearDays");
  day.one_year = kOneYear.Get();
  for (int s = 0; s < kStates; ++s) {
    if (kind == FigureKindPlayer) {
      const PlayerState* row = conf.PlayerStates.Find(s);
      day.player_states[s] = row;
      // The state changes once its days (the packed state less s × Std) reach next_days.
      if (row && row->next_state != row->state) {
        day.due[s] = static_cast<std::int64_t>(s) * FigureTool::PlayerStateStd + row->next_days;
      }
    }
    if (kind == FigureKindCoach) {
      const CoachState* row = conf.CoachStates.Find(s);
      day.coach_states[s] = row;
      // Retirement at next_days; a post is renewed or lost from a year on.
      std::int64_t due = INT64_MAX;
      // A change to a state other than retirement sets no bound here, so due stays at the largest
      // value unless the post rule below lowers it.
      if (row && row->next_state != row->state && row->next_state == CoachStateRetire) due = row->next_days;
      // The earlier of the two events wins: with retirement at 900 days and a year of 365, a
      // posted coach is due at 365.
      if (s == CoachStateContract) due = std::min<std::int64_t>(due, day.one_year);
      day.due[s] = due;
    }
  }
  if (kind == FigureKindCoach) {
    constexpr std::int64_t kMost = std::numeric_limits<int>::max();
    // A count d saturated at the largest int gives u = 2^31, which is above this cap and so never
    // passes for a count-only day.
    day.coach_below[0] = std::min(day.due[CoachStateFree], kMost);
    day.coach_below[1] = std::min(day.due[CoachStateContract], kMost);
  }
  for (int b = 0; b < kPlayerBuckets; ++b) {
    // Bucket 0, the buckets from kStates on and every bucket of another kind get the lowest value,
    // so no u is below them and the quick test fails.
    day.player_below[b] = kind == FigureKindPlayer && b >= 1 && b < kStates ? day.due[b] : INT64_MIN;
  }
  return day;
}

int FigureData::Today() const { return Main()->Today(); }

::CityData* FigureData::CityData() const { return Main()->CityMgr().GetData(city_); }
::CntryData* FigureData::CntryData() const { return Main()->CntryMgr().GetData(cntry_); }
bool FigureData::OfMaster() const { return cntry_ == Main()->Chose(); }

std::string FigureData::KindName() const {
  const FigureKind* row = ConfManager::Instance().FigureKinds.Find(type_);
  return row ? row->name : std::string();
}

void FigureData::AppendNote(std::string desc, std::vector<std::string> args) {
  AppendNote(Today(), std::move(desc), std::move(args));
}

void FigureData::AppendNote(int time, std::string desc, std::vector<std::string> args) {
  notes_.Emplace(time, std::move(desc), std::move(args));
}

// The kind name and the person's name come first, so the caller's own arguments start at the third
// place of the news text.
void FigureData::MasterNote(const std::string& desc, std::vector<std::string> args) {
  if (!OfMaster()) return;
  std::vector<std::string> full;
  full.reserve(args.size() + 2);
  full.push_back(KindName());
  full.push_back(name_);
  for (auto& a : args) full.push_back(std::move(a));
  Main()->AppendNote(this, desc, std::move(full));
}

// The set is shared by all persons and keyed by the link text alone, so a second person with the
// same kind of broken link is not logged.
void FigureData::NoteDangling(const char* link, int target) const {
  static OrderedSet<std::string> told;
  if (!told.Insert(link)) return;
  engine::Log::Error("person " + std::to_string(id_) + ": " + link + " " + std::to_string(target) +
                     " does not exist; the link is skipped");
}

// When Add answers false, a fresh record is built and set under the id. The honour flag is cleared
// before CalcImpact so that the sum it reads includes this award, and a level note, if any,
// follows the award's own note.
void FigureData::AppendAward(int id, int date, int rank, int impact) {
  if (!awards_.Add(id, date, rank, impact)) {
    WAwardData fresh;
    fresh.Init(id, date, rank, impact);
    awards_.Set(id, std::move(fresh));
  }
  honour_known_ = false;
  const AwardItem* row = ConfManager::Instance().AwardItem1s.Find(id);
  const std::string award = row ? row->name : std::string();
  AppendNote("FigureNote007", {award, std::to_string(rank)});
  MasterNote("GameNote1007", {award, std::to_string(rank)});
  CalcImpact(false);
}

void FigureData::AppendPrize(int id, int date, int rank, int score, int impact) {
  if (!prizes_.Add(id, date, rank, score, impact)) {
    WPrizeData fresh;
    fresh.Init(id, date, rank, score, impact);
    prizes_.Set(id, std::move(fresh));
  }
  // The honour sum is of whole numbers, in any order the same: the new placing adds to it.
  if (honour_known_) honour_impact_ += impact;
  CalcImpact(false);
}

// Sums in 64 bits and narrows once at the end, so many placings cannot overflow on the way.
int FigureData::CalcScore(int date) const {
  std::int64_t sum = 0;
  for (const auto& [id, record] : prizes_) {
    for (const auto& info : record.Infos()) {
      if (info.Date() >= date) sum += info.Score();
    }
  }
  return NumTool::ToInt(static_cast<double>(sum));
}

std::int64_t FigureData::HonourImpact() {
  if (honour_known_) return honour_impact_;
  std::int64_t sum = 0;
  for (const auto& [id, record] : awards_) {
    for (const auto& info : record.Infos()) sum += info.Impact();
  }
  for (const auto& [id, record] : prizes_) {
    for (const auto& info : record.Infos()) sum += info.Impact();
  }
  honour_impact_ = sum;
  honour_known_ = true;
  return sum;
}

// Ability counts a hundredfold: 61.5 with honours of 850 gives 6150 + 850 = 7000. Passing init as
// true still sets impact and level but writes no notes, which suits a first calculation, where the
// old level is not yet meaningful.
void FigureData::CalcImpact(bool init) {
  const std::int64_t sum = NumTool::ToInt(ca_ * 100.0f) + HonourImpact();
  impact_ = NumTool::ToInt(static_cast<double>(sum));

  const int old_level = level_;
  level_ = -1;
  bool first = true;
  const FigureLevel* matched = nullptr;
  for (const auto& [key, row] : ConfManager::Instance().FigureLevels) {
    if (first) {
      // The first row's level is the fallback for an impact outside every range; with an empty
      // table the level stays -1.
      level_ = row.level;
      first = false;
    }
    // Both ends are inclusive and the first matching row in table order wins, so where ranges
    // overlap the row order decides.
    if (row.dw_impact <= impact_ && impact_ <= row.up_impact) {
      level_ = row.level;
      matched = &row;
      break;
    }
  }
  // Only a rise to a matched row is told. A fall or the fallback level is silent, and a jump over
  // several levels gives one note, for the level reached.
  if (matched && matched->level > old_level && !init) {
    AppendNote("FigureNote002", {matched->name});
    MasterNote("GameNote1002", {matched->name});
  }
}
