/*
 * Keeps the figures of a country's association and derives its limits, potentials, impact and
 * level from them. Both Init roads, from a configuration row and from a saved table, put the raw
 * values in place first and run the calculations last. Impact comes from the player standard and
 * the placings of recent years, so a newly added placing has it calculated again, and the level
 * follows from it. CntryMgr starts the squad selection of all countries on the days its match
 * dates name, and TeamUpdate hands the eligible players to the team registry. Daily, monthly and
 * yearly season work is passed on to CntrySeason.
 */
#include "world/union/CntryData.h"

#include <algorithm>
#include <cmath>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "framework/GameToolSave.h"
#include "framework/JsonOut.h"
#include "framework/SlicedWork.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/people/CoachData.h"
#include "world/people/FigureTool.h"
#include "world/people/JudgeData.h"
#include "world/people/PlayerData.h"
#include "world/place/CityData.h"
#include "world/place/FieldData.h"
#include "world/record/RecordTool.h"
#include "world/season/award/YearAward.h"
#include "world/season/cntry/CntrySeason.h"
#include "world/team/TeamMgr.h"
#include "world/union/ContData.h"
#include "world/club/TyconData.h"

namespace {

// lower = min(f × 0.0001, 1) × P, upper = min(g × ratio, 1) × P, all in single precision.
int LimitOf(int pop, float f, float ratio) {
  // The share is capped at the whole population. A population of 0 works although its logarithm is
  // minus infinity: the factor becomes infinite, the cap turns the share into 1, and the limit is
  // 0.
  const float p = static_cast<float>(pop);
  return NumTool::ToInt(std::min(f * ratio, 1.0f) * p);
}

float Log10(int pop) { return log10f(static_cast<float>(pop)); }

// The factor is 1 at 100 million people and doubles with each power of ten below that. Above it
// the factor falls as fast as the population grows, so the limits level off at about 10,000 and
// 10,000,000. For 10 million people the factor is 2 and the limits are about 2,000 and 2,000,000.
float PlayerFactor(int pop) {
  const float l = Log10(pop);
  return l > 8.0f ? powf(0.1f, l - 8.0f) : powf(2.0f, 8.0f - l);
}
// Same shape as PlayerFactor, with the turning point at 10 million people; above that the lower
// limits of coaches and judges stay at about 1,000.
float LowFactor7(int pop) {
  const float l = Log10(pop);
  return l > 7.0f ? powf(0.1f, l - 7.0f) : powf(2.0f, 7.0f - l);
}
// Below 10 million this grows by 5 per power of ten instead of 2, which widens the range for small
// countries. At 1 million people the upper limit is about 5 × 0.01 × 1,000,000 = 50,000, against a
// lower limit of about 200.
float HighFactor7(int pop) {
  const float l = Log10(pop);
  return l > 7.0f ? powf(0.1f, l - 7.0f) : powf(5.0f, 7.0f - l);
}

// An id the registry does not hold is skipped, so the result can be shorter than the set but
// contains no null.
template <typename T, typename Mgr>
std::vector<T*> Lookup(const Mgr& mgr, const IdentSet& set) {
  std::vector<T*> list;
  for (int id : set.idents) {
    if (T* unit = mgr.GetData(id)) list.push_back(unit);
  }
  return list;
}

}  // namespace

int CntryTool::PlayerDwLimit(int pop) { return LimitOf(pop, PlayerFactor(pop), 0.0001f); }
int CntryTool::PlayerUpLimit(int pop) { return LimitOf(pop, PlayerFactor(pop), 0.1f); }
int CntryTool::CoachDwLimit(int pop) { return LimitOf(pop, LowFactor7(pop), 0.0001f); }
int CntryTool::CoachUpLimit(int pop) { return LimitOf(pop, HighFactor7(pop), 0.01f); }
int CntryTool::JudgeDwLimit(int pop) { return LimitOf(pop, LowFactor7(pop), 0.0001f); }
int CntryTool::JudgeUpLimit(int pop) { return LimitOf(pop, HighFactor7(pop), 0.01f); }

CntryData::CntryData(ChiefData* main)
    : UnionData(main), invite_(main), team_mgr_(std::make_unique<::TeamMgr>(main)) {}

// Defined here because destroying team_mgr_ needs the complete TeamMgr type, which this source
// includes.
CntryData::~CntryData() = default;

void CntryData::ClearSets() {
  players_.Clear();
  coachs_.Clear();
  judges_.Clear();
  tycons_.Clear();
  citys_.Clear();
  policys_.Clear();
}

void CntryData::Init(const CntryItem& conf) {
  Reset();
  UnionData::Init(conf.id);
  rank_ = 0;
  // -1 means no field; FieldData answers null for any value that is not above 0.
  field_ = -1;
  invite_.Init();
  ClearSets();
  id_ = conf.id;
  score_ = conf.score;
  area_union_ = conf.area_union;
  cont_union_ = conf.cont_union;
  world_union_ = conf.world_union;
  pop_count_ = conf.pop_count;
  env_index_ = conf.env_index;
  reg_player_ = conf.reg_player;
  reg_coach_ = conf.reg_coach;
  reg_judge_ = conf.reg_judge;
  std_player_ = conf.std_player;
  std_coach_ = conf.std_coach;
  std_judge_ = conf.std_judge;
  // Kind 2 selects the national team rows. The teams must exist before the next call can draw
  // their template players, and that call needs std_player_ to be set.
  team_mgr_->Init(2);
  team_mgr_->Refresh(static_cast<float>(std_player_));
  CalcLimit();
  CalcPotent();
  // The argument true keeps the first level from being reported as a change of level.
  CalcImpact(true);
}

void CntryData::Init(const JsonObject* table) {
  Reset();
  UnionData::Init(table);
  field_ = -1;
  invite_.Init();
  // Of these sets, PackTo here writes only policys_, and that one is read back further down, so
  // the clearing has to come before the reading.
  ClearSets();
  DataTool::Parse(table, "id", id_, 0);
  DataTool::Parse(table, "rank", rank_, 0);
  DataTool::Parse(table, "score", score_, 0);
  DataTool::Parse(table, "area_union", area_union_, 0);
  DataTool::Parse(table, "cont_union", cont_union_, 0);
  DataTool::Parse(table, "world_union", world_union_, 0);
  DataTool::Parse(table, "pop_count", pop_count_, 0);
  DataTool::Parse(table, "env_index", env_index_, 0);
  DataTool::Parse(table, "reg_player", reg_player_, 0);
  DataTool::Parse(table, "reg_coach", reg_coach_, 0);
  DataTool::Parse(table, "reg_judge", reg_judge_, 0);
  DataTool::Parse(table, "std_player", std_player_, 0);
  DataTool::Parse(table, "std_coach", std_coach_, 0);
  DataTool::Parse(table, "std_judge", std_judge_, 0);
  DataTool::Parse(table, "ranks", &ranks_);
  GameTool::Decode(table, "invite", invite_);
  GameTool::Decode(table, "team", *team_mgr_);
  RecordTool::ReadMap(table, "sponss", sponss_);
  prizes_.Read(table, "prizes");
  DataTool::Parse(table, "policys", &policys_.idents);
  // The standards are brought into range before anything uses them: the player standard feeds both
  // the template players and the impact.
  std_player_ = NumTool::Clamp(std_player_, 0, NumTool::kMaxStandard);
  std_coach_ = NumTool::Clamp(std_coach_, 0, NumTool::kMaxStandard);
  std_judge_ = NumTool::Clamp(std_judge_, 0, NumTool::kMaxStandard);
  // A negative population would make the logarithm in the limit factors not a number.
  pop_count_ = std::max(pop_count_, 0);
  rank_ = NumTool::Count(rank_);
  // The derived values come last, since they need the teams, the placings and the corrected
  // figures read above. A calculation added here belongs after the values it reads.
  team_mgr_->Refresh(static_cast<float>(std_player_));
  CalcLimit();
  CalcPotent();
  CalcImpact(true);
}

JsonObjectPtr CntryData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void CntryData::PackTo(W& w) const {
  UnionData::PackTo(w);
  w.Put("id", id_);
  w.Put("rank", rank_);
  w.Put("score", score_);
  // The arguments after the lambda repeat the five values it writes. Keep both lists the same when
  // a member is added, so that a change to any of them is noticed; std_run_ below follows the same
  // rule.
  seat_run_.Write(
      w,
      [this](auto& m) {
        m.Put("area_union", area_union_);
        m.Put("cont_union", cont_union_);
        m.Put("world_union", world_union_);
        m.Put("pop_count", pop_count_);
        m.Put("env_index", env_index_);
      },
      area_union_, cont_union_, world_union_, pop_count_, env_index_);
  w.Put("reg_player", reg_player_);
  w.Put("reg_coach", reg_coach_);
  w.Put("reg_judge", reg_judge_);
  std_run_.Write(
      w,
      [this](auto& m) {
        m.Put("std_player", std_player_);
        m.Put("std_coach", std_coach_);
        m.Put("std_judge", std_judge_);
      },
      std_player_, std_coach_, std_judge_);
  // The text writer takes text that is already finished, while the tree writer needs the values
  // themselves. Both branches must produce the same member under the same key.
  if constexpr (W::kWritesText) {
    w.PutWritten("ranks", ranks_text_.Text(ranks_));
  } else {
    DataTool::EncodeTo(w, "ranks", ranks_);
  }
  // The offer's pack is written from these four values alone.
  invite_run_.Write(
      w, [this](auto& m) { GameTool::EncodeTo(m, "invite", invite_); }, invite_.Kind(), invite_.Count(),
      invite_.Advert(), invite_.Rivals());
  if constexpr (W::kWritesText) {
    w.PutWritten("team", team_mgr_->Written());
  } else {
    GameTool::EncodeTo(w, "team", *team_mgr_);
  }
  RecordTool::WriteMap(w, "sponss", sponss_);
  prizes_.Write(w, "prizes");
  policys_run_.Write(w, [this](auto& m) { DataTool::EncodeTo(m, "policys", policys_.idents); }, policys_.idents);
}
// The template body is only in this source, so callers elsewhere can link against these two
// writers and no others.
template void CntryData::PackTo(Json::TreeWriter&) const;
template void CntryData::PackTo(Json::TextWriter&) const;

void CntryData::Reset() {
  UnionData::Reset();
  ranks_.clear();
  sponss_.Clear();
  prizes_.Clear();
}

void CntryData::CalcLimit() {
  lmt_player_ = {CntryTool::PlayerDwLimit(pop_count_), CntryTool::PlayerUpLimit(pop_count_)};
  lmt_coach_ = {CntryTool::CoachDwLimit(pop_count_), CntryTool::CoachUpLimit(pop_count_)};
  lmt_judge_ = {CntryTool::JudgeDwLimit(pop_count_), CntryTool::JudgeUpLimit(pop_count_)};
}

// Turns each registered count into a score from 0 to 100 by taking a root, so every further step
// needs many more people. With a cnt_ratio of 5, a count of 3,125 has the fifth root 5 and scores
// 50, and 100,000 reaches the cap of 100.
void CntryData::CalcPotent() {
  auto potent = [](int kind, int reg) {
    const FigureKind* row = ConfManager::Instance().FigureKinds.Find(kind);
    // Besides a missing row this catches a ratio of 0, which the division below could not take.
    if (!row || row->cnt_ratio <= 0.0f) {
      engine::Log::Error("figure_kind " + std::to_string(kind) + " has no positive cnt_ratio; its potential is 0");
      return 0.0f;
    }
    return std::min(10.0f * powf(static_cast<float>(reg), 1.0f / row->cnt_ratio), 100.0f);
  };
  pot_player_ = potent(1, reg_player_);
  pot_coach_ = potent(2, reg_coach_);
  pot_judge_ = potent(3, reg_judge_);
}

// Calculates impact and level from scratch each time, so it can be repeated without counting a
// placing twice. A player standard of 60 contributes 6,000 before any placings are added.
void CntryData::CalcImpact(bool init) {
  auto& conf = ConfManager::Instance();
  const int old_impact = impact_;
  // Summed in 64 bits: a loaded record may hold any impact.
  std::int64_t impact = 100 * static_cast<std::int64_t>(std_player_);
  static const ConstIntRef kImpactYear("CntryImpactYear");
  const int since = Main()->TimeMgr()->CurrentYear() - kImpactYear.Get();
  for (const auto& [match, prize] : prizes_) {
    const auto* ranks = conf.PrizeRanks.Find(match);
    // Placings are dated by year: the walk starts at the first of the years counted
    // where they are in date order.
    const std::vector<WPrizeInfo>& infos = prize.Infos();
    for (std::size_t i = prize.From(since); i < infos.size(); ++i) {
      const WPrizeInfo& info = infos[i];
      // This test still matters where the placings are not in date order, as older ones can then
      // follow the starting point.
      if (info.Date() < since) continue;
      // A placing counts only if its rank is listed for that match; a match without rank rows adds
      // nothing.
      if (ranks && ranks->Has(info.Rank())) impact = NumTool::SatAdd(impact, info.Impact());
    }
  }
  impact_ = NumTool::SatInt(impact);
  const int old_level = level_;
  level_ = -1;
  bool first = true;
  for (const auto& [lvl, row] : conf.CntryLevels) {
    // The first row is the fallback level for an impact outside every range. Without any rows the
    // level stays at -1.
    if (first) {
      level_ = lvl;
      first = false;
    }
    // Both ends of the range are included, and the first row that fits wins.
    if (row.dw_impact <= impact_ && impact_ <= row.up_impact) {
      level_ = lvl;
      if (level_ != old_level && !init) {
        Main()->AppendNote(this, "GameNote3001", {Name(), row.name});
      }
      break;
    }
  }
  if (IsMaster() && impact_ > old_impact) {
    Main()->DoTipNotify(LanguageTool::Get(KindName()) + LanguageTool::Get("ImpactDesc") + "+" +
                        std::to_string(static_cast<std::int64_t>(impact_) - old_impact));
  }
}

void CntryData::Rank(int value) {
  rank_ = value;
  ranks_.push_back(value);
  static const ConstIntRef kRankCount("HistRankCount");
  const int limit = kRankCount.Get();
  // One entry leaves for each one added, oldest first: with a limit of 3, the history 5, 2, 7
  // followed by 4 becomes 2, 7, 4.
  if (static_cast<int>(ranks_.size()) > limit && !ranks_.empty()) ranks_.erase(ranks_.begin());
  if (IsMaster()) Main()->DoRankChange(value);
}

void CntryData::AddScore(int delta) {
  if (delta == 0) return;
  // Adding in 64 bits keeps the sum exact until it is clamped: a score of 5 with a delta of -10
  // becomes 0, and a sum beyond the int maximum stops there.
  const std::int64_t sum = static_cast<std::int64_t>(score_) + delta;
  score_ = static_cast<int>(std::clamp<std::int64_t>(sum, 0, INT32_MAX));
  if (IsMaster()) {
    Main()->DoTipNotify(LanguageTool::Get(KindName()) + LanguageTool::Get("ScoreDesc") + (delta > 0 ? "+" : "") +
                        std::to_string(delta));
  }
}

int CntryData::CalcAward(const AwardRank& row) const {
  // add_impact works as a percentage of the current impact: 5 with an impact of 6,000 gives 300.
  return NumTool::ToInt(row.add_impact * static_cast<float>(impact_) / 100.0f);
}

// The player has to leave both the country's id set and any line-up that names him.
void CntryData::DelPlayer(int id) {
  players_.Del(id);
  team_mgr_->DelPlayer(id);
}

// Only players whose ability reaches the limit for their age, as derived from the country's
// standard, are offered for selection. The selection removes chosen players from the list, which
// is why a local copy is built and the country's own set stays whole.
void CntryData::TeamUpdate() {
  std::vector<PlayerData*> list;
  const FigureTool::Limit limit(static_cast<float>(std_player_));
  for (PlayerData* player : Players()) {
    if (player->CA() >= limit.At(player->Age())) list.push_back(player);
  }
  team_mgr_->Refresh(list);
  // The selection leaves the template players alone, so they are drawn in a separate step.
  team_mgr_->Refresh(static_cast<float>(std_player_));
  if (!IsMaster()) return;
  const TeamData* senior = team_mgr_->GetData(1);
  if (!senior) return;
  std::vector<PlayerData*> players = senior->Players();
  if (players.empty()) return;
  // The strongest player of the senior line-up is named in the note; among equals, the stable sort
  // keeps the one who came first.
  std::stable_sort(players.begin(), players.end(),
                   [](const PlayerData* a, const PlayerData* b) { return a->CA() > b->CA(); });
  Main()->AppendNote("GameNote0007", {players.front()->Name()});
}

bool CntryData::CanTransfer(int date) const {
  const CntryItem* row = Conf();
  if (!row) return false;
  // Keeps month and day of a date written as year, month, day: 20300115 becomes 115, and 20301225
  // becomes 1225.
  const int md = date % 10000;
  if (row->winter_rest.size() >= 2) {
    const int w0 = row->winter_rest[0];
    const int w1 = row->winter_rest[1];
    // A winter break may run over the new year. From 1220 to 110 the start is the larger number,
    // so 1225 passes the first test and 105 the second, while 300 passes neither. The summer break
    // below is always taken as lying within one year.
    if (w0 >= w1 ? (md >= w0 || md <= w1) : (w0 <= md && md <= w1)) return true;
  }
  if (row->summer_rest.size() >= 2 && row->summer_rest[0] <= md && md <= row->summer_rest[1]) return true;
  return false;
}

bool CntryData::CanTransfer() const { return CanTransfer(Main()->Today()); }

// Answers null for an id without a configuration row; the accessors below then fall back to an
// empty name or 0.
const CntryItem* CntryData::Conf() const { return ConfManager::Instance().CntryItems.Find(id_); }
std::string CntryData::Name() const { return Conf() ? Conf()->name : std::string(); }
int CntryData::Kind() const { return Conf() ? Conf()->kind : 0; }
int CntryData::Area() const { return Conf() ? Conf()->area : 0; }
int CntryData::Cont() const { return Conf() ? Conf()->cont : 0; }
int CntryData::Ascii() const { return Conf() ? Conf()->ascii : 0; }
int CntryData::FigureName() const { return Conf() ? Conf()->figure_name : 0; }

std::string CntryData::KindName() const {
  const CntryKind* row = ConfManager::Instance().CntryKinds.Find(Kind());
  return row ? row->name : std::string();
}

// The player's own country is the one whose id the owner holds as chosen; it decides who gets tips
// and the rank notice.
bool CntryData::IsMaster() const { return id_ == Main()->Chose(); }

std::vector<const CntryPolicy*> CntryData::Policys() const {
  std::vector<const CntryPolicy*> list;
  for (int id : policys_.idents) {
    if (const CntryPolicy* row = ConfManager::Instance().CntryPolicy1s.Find(id)) list.push_back(row);
  }
  return list;
}

std::vector<PlayerData*> CntryData::Players() const { return Lookup<PlayerData>(Main()->PlayerMgr(), players_); }
std::vector<CoachData*> CntryData::Coachs() const { return Lookup<CoachData>(Main()->CoachMgr(), coachs_); }
std::vector<JudgeData*> CntryData::Judges() const { return Lookup<JudgeData>(Main()->JudgeMgr(), judges_); }
std::vector<TyconData*> CntryData::Tycons() const { return Lookup<TyconData>(Main()->TyconMgr(), tycons_); }
std::vector<CityData*> CntryData::Citys() const { return Lookup<CityData>(Main()->CityMgr(), citys_); }
std::vector<ClubData*> CntryData::Members() const { return Lookup<ClubData>(Main()->ClubMgr(), members_); }

::AreaData* CntryData::AreaData() const { return Main()->AreaMgr().GetData(Area()); }
::ContData* CntryData::ContData() const { return Main()->ContMgr().GetData(Cont()); }
::FieldData* CntryData::FieldData() const { return field_ > 0 ? Main()->FieldMgr().GetData(field_) : nullptr; }

void CntryMgr::Init() {
  Reset();
  for (const auto& [id, row] : ConfManager::Instance().CntryItems) {
    auto unit = std::make_unique<CntryData>(Main());
    // The country is not in the registry yet while its Init runs, so nothing called from there can
    // look it up by id.
    unit->Init(row);
    Datas().Set(id, std::move(unit));
  }
}

void CntryMgr::Init(const JsonObject* table) {
  Reset();
  ChiefData* main = Main();
  GameTool::Decode(table, "datas", [main] { return std::make_unique<CntryData>(main); }, &Datas());
}

JsonObjectPtr CntryMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", Datas());
  return table;
}

void CntryMgr::NextDay() {
  UnitMgr<ChiefData, CntryData>::NextDay();
  CntryUpdate();
}

void CntryMgr::CntryUpdate() {
  const int today = Main()->Today() % 10000;
  for (const MatchDate& row : ConfManager::Instance().MatchDates) {
    // The start day is compared as month and day, so a row applies every year.
    if (row.igday_beg != today) continue;
    for (int id : Datas().Keys()) {
      if (CntryData* c = GetData(id)) c->TeamUpdate();
      // The yield comes between countries, after one country's selection and template players are
      // both done.
      SlicedWork::Yield();
    }
    // One selection a day is enough: a second row starting on the same day would only repeat it.
    return;
  }
}

void CntryData::AppendPrize(int id, int year, int rank, int score, int impact) {
  // When Add answers false, a new entry is built from the same values and set under the match id.
  if (!prizes_.Add(id, year, rank, score, impact)) {
    WPrizeData fresh;
    fresh.Init(id, year, rank, score, impact);
    prizes_.Set(id, std::move(fresh));
  }
  const MatchItem* row = ConfManager::Instance().MatchItems.Find(id);
  Main()->AppendNote(this, "GameNote3015", {KindName(), Name(), row ? row->name : std::string(), std::to_string(rank)});
  // Runs after the placing is stored so that it counts at once; false lets a change of level be
  // announced.
  CalcImpact(false);
}

void CntryData::CalcAward(GAwardData& award) { YearAward::Give(*this, award); }

void CntryData::NextDay() {
  UnionData::NextDay();
  // The union's own daily step runs first, so the season work sees its results.
  CntrySeason::NextDay(*this);
}

void CntryData::NextMonth() { CntrySeason::NextMonth(*this); }
void CntryData::NextYear() { CntrySeason::NextYear(*this); }
