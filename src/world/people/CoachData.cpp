/*
 * Keeps a coach's abilities, price and post in step with each other and with the team he serves.
 * AddProp changes an ability and then derives his overall ability, impact and price again, the
 * price last because it reads the other two. A post has two sides, teach_ here and the coach id in
 * the team, and the team is found through teach_, so its side must be cut before teach_ is
 * cleared. The day step only counts until a bound is reached; StateDue then retires him, renews
 * his wage or ends the post.
 */
#include "world/people/CoachData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "framework/DataTool.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/FigureTool.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace {

float Clamp100(float v) {
  // Written as a negation so that a NaN also ends as 0.
  if (!(v > 0.0f)) return 0.0f;
  return v > 100.0f ? 100.0f : v;
}

std::string TeamKindName(int kind) {
  const TeamKind* row = ConfManager::Instance().TeamKind1s.Find(kind);
  return row ? row->name : std::string();
}

// Read for every coach every day, and for every coach an association's search looks at:
// through a handle, not by name.
int OneYearDays() {
  static const ConstIntRef kOneYear("OneYearDays");
  return kOneYear.Get();
}

// An unknown team kind gives 0, which CanWage turns into a refusal.
float TeamStdCoach(int kind) {
  const TeamKind* row = ConfManager::Instance().TeamKind1s.Find(kind);
  return row ? row->std_coach : 0.0f;
}

}  // namespace

CoachData::CoachData(ChiefData* main) : FigureData(main, FigureKindCoach) { teach_.Init(); }

void CoachData::Init(int id, int pa, std::string name, int icon, int kind, int city, int cntry, int birth, int forma,
                     float attack, float defend, float foster, float admin, float ambit) {
  // Raises the count that CoachMgr compares before it trusts its day schedule, which was made from
  // the former birth and days.
  ++moves_;
  Reset();
  FigureData::Init(id, pa, std::move(name), icon, city, cntry, birth, ambit);
  forma_ = forma;
  kind_ = kind;
  attack_ = attack;
  defend_ = defend;
  foster_ = foster;
  admin_ = admin;
  price_ = 0;
  teach_.Init();
  CalcAbility();
  CalcImpact(true);
  CalcPrice();
  state_ = CoachStateFree;
}

void CoachData::Init(const JsonObject* table) {
  if (!table) return;
  ++moves_;
  Reset();
  FigureData::Init(table);
  DataTool::Parse(table, "kind", kind_, 0);
  DataTool::Parse(table, "forma", forma_, 0);
  DataTool::Parse(table, "attack", attack_, 0.0f);
  DataTool::Parse(table, "defend", defend_, 0.0f);
  DataTool::Parse(table, "foster", foster_, 0.0f);
  DataTool::Parse(table, "admin", admin_, 0.0f);
  teach_.Init();
  const JsonValue* post = table->Find("teach");
  teach_.Init(post ? post->ObjectPtr() : nullptr);
  // Ability and price are derived again from the loaded abilities, so they follow the kind's
  // present row and not the save.
  CalcAbility();
  CalcImpact(true);
  CalcPrice();
}

JsonObjectPtr CoachData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void CoachData::PackTo(W& w) const {
  PackHead(w, head_run_);
  PackRecords(w);
  // The kind and formation are fixed for a career, an ability changes at most once a month.
  tail_run_.Write(w, Json::Kept<"kind">(kind_), Json::Kept<"forma">(forma_), Json::Kept<"attack">(attack_),
                  Json::Kept<"defend">(defend_), Json::Kept<"foster">(foster_), Json::Kept<"admin">(admin_));
  Json::PutPack(w, "teach", teach_);
}
template void CoachData::PackTo(Json::TreeWriter&) const;
template void CoachData::PackTo(Json::TextWriter&) const;

const CoachKind* CoachData::KindRow() const { return ConfManager::Instance().CoachKinds.Find(kind_); }

int CoachData::Attack() const { return NumTool::ToInt(attack_); }
int CoachData::Defend() const { return NumTool::ToInt(defend_); }
int CoachData::Foster() const { return NumTool::ToInt(foster_); }
int CoachData::Admin() const { return NumTool::ToInt(admin_); }

void CoachData::AddProp(int key, float value) { AddProp(key, value, KindRow()); }

// A key outside the five changes no value, though ability, impact and price are still derived
// again.
void CoachData::AddProp(int key, float value, const CoachKind* row) {
  switch (key) {
    case CoachPropAttack: attack_ = Clamp100(attack_ + value); break;
    case CoachPropDefend: defend_ = Clamp100(defend_ + value); break;
    case CoachPropFoster: foster_ = Clamp100(foster_ + value); break;
    case CoachPropAdmin: admin_ = Clamp100(admin_ + value); break;
    case CoachPropAmbit: ambit_ = Clamp100(ambit_ + value); break;
    default: break;
  }
  CalcAbility(row);
  CalcImpact(false);
  CalcPrice(row);
}

void CoachData::CalcAbility() { CalcAbility(KindRow()); }

// The ability is a weighted sum: attack 60 and defend 40 at weights of 0.5 each give 50. Without a
// kind row it is 0.
void CoachData::CalcAbility(const CoachKind* row) {
  float sum = 0.0f;
  if (row) {
    for (const auto& [key, weight] : row->ability_calc) sum += weight * GetProp(key);
  }
  // CoachMgr sorts its roster anew whenever this count moves, so it rises only when the ability
  // really differs; a NaN sum counts as a change.
  if (sum != ca_ || !(sum == sum)) ++ability_changes_;
  ca_ = sum;
}

void CoachData::CalcPrice() { CalcPrice(KindRow()); }

// The price grows with the fourth power of the ability. At ability 80, pa_ 100, impact 0 and ratio
// 1 it is 40^4 × 2 = 5120000; twice the ability costs sixteen times as much. ca_ and impact_ must
// be up to date before the call.
void CoachData::CalcPrice(const CoachKind* row) {
  const float ratio = row ? row->price_ratio : 0.0f;
  const float half = ca_ * 0.5f;
  const float value = half * half * half * half * (static_cast<float>(pa_) / 100.0f + 1.0f) *
                      (static_cast<float>(impact_) / 10000.0f + 1.0f) * ratio;
  price_ = NumTool::ToInt(value);
}

int CoachData::TrfCost() const {
  const std::int64_t year = OneYearDays();
  if (year == 0) return 0;
  // The fee is the unserved part of the year's wage: with a year of 360 days, 90 served and a wage
  // of 1200, it is 270 × 1200 / 360 = 900. The product is taken in 64 bits because it can exceed
  // an int.
  const std::int64_t cost = (year - teach_.Days()) * static_cast<std::int64_t>(teach_.Wage()) / year;
  return NumTool::ToInt(static_cast<double>(cost));
}

bool CoachData::CanWage(int team_std, int team_kind) {
  return TeamStdCoach(team_kind) * static_cast<float>(team_std) > 0.0f;
}

CoachData::TeachTerms CoachData::Terms(int team_std, int team_kind) {
  return TeachTerms{team_std, TeamStdCoach(team_kind) * static_cast<float>(team_std)};
}

// The wage is the price times the square of ability over divisor: ability 60 against 50 at price
// 1000 gives 1.44 × 1000 = 1440. A coach under contract asks a tenth more than the higher of that
// and his present wage, so with 2000 now he asks 2200.
int CoachData::TeachWage(const TeachTerms& terms) const {
  const float divisor = terms.divisor;
  if (!(divisor > 0.0f)) return std::numeric_limits<int>::max();
  const float share = ca_ / divisor;
  float wage = share * share * static_cast<float>(price_);
  if (state_ == CoachStateContract) wage = 1.1f * std::max(wage, static_cast<float>(teach_.Wage()));
  return NumTool::ToInt(wage);
}

bool CoachData::CanTeach(const ::ClubData* club, int kind) const {
  if (!club) return false;
  if (pa_ < club->StdPlayer()) return false;
  return CA() >= club->CoackLimit(kind);
}

bool CoachData::CanTeach(const ::CntryData* cntry, int kind) const {
  return cntry && CanTeach(Terms(cntry->StdPlayer(), kind));
}

// A divisor of 0 asks nothing of his ability here; whether a wage can be asked at all is for
// CanWage to tell.
bool CoachData::CanTeach(const TeachTerms& terms) const {
  if (pa_ < terms.team_std) return false;
  return CA() >= NumTool::ToInt(terms.divisor);
}

// Writes the coach's side of the post only: the team's link to him is not set here. A null
// employer leaves him as he was.
void CoachData::DealTeach(::ClubData* data, int kind, int wage) {
  if (!data) return;
  teach_.Set(TeamMainClub, kind, data->ID(), wage);
  const std::string team = TeamKindName(kind);
  AppendNote("FigureNote004", {data->Name(), team});
  state_ = CoachStateContract;
  MasterNote("GameNote1004", {data->Name(), team});
}

void CoachData::DealTeach(::CntryData* data, int kind, int wage) {
  if (!data) return;
  teach_.Set(TeamMainCntry, kind, data->ID(), wage);
  const std::string team = TeamKindName(kind);
  AppendNote("FigureNote004", {data->Name(), team});
  state_ = CoachStateContract;
  MasterNote("GameNote1004", {data->Name(), team});
}

// Finds the team through teach_, so the post must still be in place. True means the team exists,
// even when its link was left alone because it names another coach.
bool CoachData::SetTeamCoach(int coach) const {
  TeamMgr* teams = nullptr;
  if (teach_.Main() == TeamMainClub) {
    if (::ClubData* club = Main()->ClubMgr().GetData(teach_.Ident())) teams = &club->TeamMgr();
  } else if (teach_.Main() == TeamMainCntry) {
    if (::CntryData* cntry = Main()->CntryMgr().GetData(teach_.Ident())) teams = &cntry->TeamMgr();
  }
  if (!teams) return false;
  TeamData* team = teams->GetData(teach_.Kind());
  if (!team) return false;
  // Only this coach's own link is cut: another coach signed meanwhile keeps his team.
  if (coach != 0 || team->Coach() == id_) team->Coach(coach);
  return true;
}

// Picks the overload by the kind of employer. One that no longer exists arrives as null and the
// post is still cleared, with an empty name in the notes; a coach without a post is left
// untouched.
void CoachData::DoLeave() {
  if (teach_.Main() == TeamMainClub) {
    DoLeave(Main()->ClubMgr().GetData(teach_.Ident()));
  } else if (teach_.Main() == TeamMainCntry) {
    DoLeave(Main()->CntryMgr().GetData(teach_.Ident()));
  }
}

void CoachData::DoLeave(::ClubData* data) {
  const std::string name = data ? data->Name() : std::string();
  // Must run before teach_ is cleared below, as must the lookup of the team's name: both read the
  // post.
  SetTeamCoach(0);
  const std::string team = TeamKindName(teach_.Kind());
  AppendNote("FigureNote006", {name, team});
  MasterNote("GameNote1006", {name, team});
  teach_.Set(0, 0, 0, 0);
  state_ = CoachStateFree;
}

void CoachData::DoLeave(::CntryData* data) {
  const std::string name = data ? data->Name() : std::string();
  SetTeamCoach(0);
  const std::string team = TeamKindName(teach_.Kind());
  AppendNote("FigureNote006", {name, team});
  MasterNote("GameNote1006", {name, team});
  teach_.Set(0, 0, 0, 0);
  state_ = CoachStateFree;
}

void CoachData::GrowHandle(float std) {
  const FigureKind* kind = ConfManager::Instance().FigureKinds.Find(FigureKindCoach);
  if (!kind) return;
  GrowHandle(std, *kind, Today());
}

void CoachData::GrowHandle(float std, const FigureKind& kind, int today) {
  const CoachKind* row = KindRow();
  if (!row) return;
  // Growth ends once the ability reaches pa_ or the age reaches the kind's peak.
  if (ca_ >= static_cast<float>(pa_) || AgeAt(birth_, today) >= kind.peak_age) return;
  const int key = FigureTool::DrawProp(*this, row->ability_grow);
  if (key == 0) return;
  const float weight = row->ability_calc.Get(key, 0.0f);
  if (weight <= 0.0f) return;
  // Dividing by the weight makes the overall ability grow alike whichever ability is drawn. With
  // std 100, ambition 50 and weight 0.25 the gain is 0.25 / 0.25 = 1, which adds 0.25 to the
  // overall ability. The check above keeps a missing or zero weight out of the division.
  const float gain = std / 200.0f * ambit_ / 100.0f / weight;
  const float now = GetProp(key);
  AddProp(key, now + gain > 100.0f ? 100.0f - now : gain, row);
}

// Gives a full point to one drawn ability; unlike GrowHandle it looks at neither pa_ nor age.
void CoachData::DealFoster() {
  const CoachKind* row = KindRow();
  if (!row) return;
  const int key = FigureTool::DrawProp(*this, row->foster_rand);
  if (key == 0) return;
  AddProp(key, 1.0f);
  const CoachProp* prop = ConfManager::Instance().CoachProps.Find(key);
  Main()->DoTipNotify(LanguageTool::Get(prop ? prop->name : std::string()) + "+1");
}

void CoachData::AttachData() {
  // A coach without a post is skipped first, since SetTeamCoach would answer false for him and he
  // would be noted as dangling.
  if (teach_.Main() != TeamMainNone && !SetTeamCoach(id_)) NoteDangling("coach's team of post", teach_.Ident());
  if (::CntryData* cntry = CntryData()) {
    cntry->CoachSet().Add(id_);
  } else {
    NoteDangling("coach's country", cntry_);
  }
}

// CoachMgr::Del calls this after taking him out of the registry but while he still exists, because
// the post, country and id are read here.
void CoachData::DetachData() {
  SetTeamCoach(0);
  if (::CntryData* cntry = CntryData()) cntry->CoachSet().Del(id_);
  AppendNote("FigureNote009", {});
  MasterNote("GameNote1009", {});
}

DayLeft CoachData::DayCountRest(const FigureDay& day) {
  // Stops at the largest int instead of overflowing. The count also runs for a coach without a
  // post, whose days are measured against the free bound.
  if (teach_.Days() < std::numeric_limits<int>::max()) teach_.CountTo(teach_.Days() + 1);
  // Tested before the retired state, so a retired coach whose days have reached the bound still
  // answers kDue.
  if (teach_.Days() >= day.due[teach_.Main() != TeamMainNone ? CoachStateContract : CoachStateFree]) return DayLeft::kDue;
  return state_ == CoachStateRetire ? DayLeft::kRetired : DayLeft::kNone;
}

void CoachData::StateDue(const FigureDay& day, bool posted) {
  // The row follows from whether he has a post, not from state_. Retirement comes before renewal,
  // so a coach due for both retires and no wage is paid.
  const CoachState* row = day.coach_states[posted ? CoachStateContract : CoachStateFree];
  if (row && row->next_state != row->state && row->next_state == CoachStateRetire && teach_.Days() >= row->next_days) {
    state_ = CoachStateRetire;
    return;
  }
  if (!posted || teach_.Days() < day.one_year) return;

  if (teach_.Main() == TeamMainCntry) {
    ::CntryData* employer = Main()->CntryMgr().GetData(teach_.Ident());
    if (!employer) {
      // The null pointer keeps its type and so selects the country's overload, which clears the
      // post.
      DoLeave(employer);
      return;
    }
    // For the player's country only the event is queued: nothing is paid, and the day count stays
    // past the year, so a later day step comes here again until the post changes.
    if (employer->ID() == Main()->Chose()) {
      auto args = JsonObject::Make();
      args->Set("id", JsonValue(id_));
      Main()->QueueEvent("CoachRenew", std::move(args));
      return;
    }
    // Checked before TeachWage, which without a divisor would answer the largest int as the wage.
    if (!CanWage(employer->StdPlayer(), teach_.Kind())) {
      DoLeave(employer);
      return;
    }
    const int wage = TeachWage(employer->StdPlayer(), teach_.Kind());
    // A renewal takes the whole wage at once. A contracted coach on 1000 asks at least 1100, so a
    // country holding 1099 loses him.
    if (employer->Money() >= wage) {
      employer->AddMoney(-static_cast<std::int64_t>(wage));
      teach_.Upd(wage);
    } else {
      DoLeave(employer);
    }
    return;
  }

  ::ClubData* club = Main()->ClubMgr().GetData(teach_.Ident());
  if (!club || !CanWage(club->StdPlayer(), teach_.Kind())) {
    DoLeave(club);
    return;
  }
  const int wage = TeachWage(club->StdPlayer(), teach_.Kind());
  FiscalData& fiscal = club->Fiscal();
  // A club must still pass CanTeach, which the country's branch does not ask. Its money counts
  // only when Tycon is not 0; otherwise the wage is booked whatever the balance.
  if ((fiscal.Tycon() == 0 || fiscal.Money() >= wage) && CanTeach(club, teach_.Kind())) {
    fiscal.AddExpend(wage);
    teach_.Upd(wage);
  } else {
    DoLeave(club);
  }
}
