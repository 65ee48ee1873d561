/*
 * Holds a footballer's figures and moves him between states, clubs and countries. A changed
 * attribute flows one way: AddProp clamps it, then the ability, the impact and the price are
 * derived in that order, since the price reads the other two. State and days share one packed
 * number, which the day step raises by one until StateDue finds the days used up. Two counters
 * shared by all players tell others when abilities, birth dates, clubs or prices have changed, and
 * StateMoved tells the registry of a state set outside its pass.
 */
#include "world/people/PlayerData.h"

#include <limits>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/place/CityData.h"
#include "world/people/FigureTool.h"
#include "world/people/PlayerMgr.h"
#include "world/union/CntryData.h"

namespace {

float Clamp100(float v) {
  if (!(v > 0.0f)) return 0.0f;  // also NaN
  return v > 100.0f ? 100.0f : v;
}

}  // namespace

PlayerData::PlayerData(ChiefData* main) : FigureData(main, FigureKindPlayer) {}

// A club id of 0 or less starts him free, otherwise under contract, both with no days counted.
// StateMoved comes last because the registry reads his state and birth date from him.
void PlayerData::Init(int id, int pa, std::string name, int icon, int club, int city, int cntry, float attack,
                      float defend, float physic, float spirit, float ambit, int other, int birth, int place) {
  Reset();
  FigureData::Init(id, pa, std::move(name), icon, city, cntry, birth, ambit);
  injury_ = 0;
  club_ = club;
  other_ = other;
  attack_ = attack;
  defend_ = defend;
  physic_ = physic;
  spirit_ = spirit;
  place_ = place;
  price_ = 0;
  state_ = (club <= 0 ? PlayerStateFree : PlayerStateContract) * FigureTool::PlayerStateStd;
  // Counted here outright: the calculations below count only a changed ability or price, and would
  // miss a new birth date or club.
  ++profile_changes_;
  ++trade_changes_;
  CalcAbility();
  CalcImpact(true);
  CalcPrice();
  StateMoved();
}

void PlayerData::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  FigureData::Init(table);
  DataTool::Parse(table, "club", club_, 0);
  DataTool::Parse(table, "other", other_, 0);
  DataTool::Parse(table, "place", place_, 0);
  DataTool::Parse(table, "attack", attack_, 0.0f);
  DataTool::Parse(table, "defend", defend_, 0.0f);
  DataTool::Parse(table, "physic", physic_, 0.0f);
  DataTool::Parse(table, "spirit", spirit_, 0.0f);
  DataTool::Parse(table, "injury", injury_, 0);
  ++profile_changes_;
  ++trade_changes_;
  CalcAbility();
  CalcImpact(true);
  CalcPrice();
  StateMoved();
}

JsonObjectPtr PlayerData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void PlayerData::PackTo(W& w) const {
  PackHead(w, head_run_);
  PackRecords(w);
  // A club, a country and a position change a few times in a career, an attribute at
  // most once a month.
  tail_run_.Write(w, Json::Kept<"club">(club_), Json::Kept<"other">(other_), Json::Kept<"place">(place_),
                  Json::Kept<"attack">(attack_), Json::Kept<"defend">(defend_),
                  Json::Kept<"physic">(physic_), Json::Kept<"spirit">(spirit_),
                  Json::Kept<"injury">(injury_));
}
template void PlayerData::PackTo(Json::TreeWriter&) const;
template void PlayerData::PackTo(Json::TextWriter&) const;

const PlayerPlace* PlayerData::PlaceRow() const { return ConfManager::Instance().PlayerPlaces.Find(place_); }

// The injury's id and days share one number: 2 * PlayerInjuryStd + 15 reads back as id 2 and 15
// days.
int PlayerData::InjID() const { return injury_ / FigureTool::PlayerInjuryStd; }
int PlayerData::InjDay() const { return injury_ % FigureTool::PlayerInjuryStd; }
int PlayerData::Attack() const { return NumTool::ToInt(attack_); }
int PlayerData::Defend() const { return NumTool::ToInt(defend_); }
int PlayerData::Physic() const { return NumTool::ToInt(physic_); }
int PlayerData::Spirit() const { return NumTool::ToInt(spirit_); }

::ClubData* PlayerData::ClubData() const { return club_ > 0 ? Main()->ClubMgr().GetData(club_) : nullptr; }
::CntryData* PlayerData::OtherData() const { return other_ != 0 ? Main()->CntryMgr().GetData(other_) : nullptr; }
bool PlayerData::CanMaster() const { return other_ == Main()->Chose(); }

void PlayerData::AddProp(int key, float value) { AddProp(key, value, PlaceRow()); }

void PlayerData::AddProp(int key, float value, const PlayerPlace* row) {
  switch (key) {
    case PlayerPropAttack: attack_ = Clamp100(attack_ + value); break;
    case PlayerPropDefend: defend_ = Clamp100(defend_ + value); break;
    case PlayerPropPhysic: physic_ = Clamp100(physic_ + value); break;
    case PlayerPropSpirit: spirit_ = Clamp100(spirit_ + value); break;
    case PlayerPropAmbit: ambit_ = Clamp100(ambit_ + value); break;
    default: break;
  }
  CalcAbility(row);
  CalcImpact(false);
  CalcPrice(row);
}

void PlayerData::CalcAbility() { CalcAbility(PlaceRow()); }

void PlayerData::CalcAbility(const PlayerPlace* row) {
  float sum = 0.0f;
  if (row) {
    for (const auto& [key, weight] : row->ability_calc) sum += weight * GetProp(key);
  }
  if (sum != ca_ || !(sum == sum)) ++profile_changes_;
  ca_ = sum;
}

int PlayerData::CalcAbility(int place) const {
  if (place == place_) return CA();
  const PlayerPlace* row = ConfManager::Instance().PlayerPlaces.Find(place);
  if (!row) return 0;
  float sum = 0.0f;
  for (const auto& [key, weight] : row->ability_calc) sum += weight * GetProp(key);
  return NumTool::ToInt(sum);
}

float PlayerData::Weighted(const PlayerPlace& weights, bool attack) const {
  float sum = 0.0f;
  for (const auto& [key, weight] : attack ? weights.attack_calc : weights.defend_calc) sum += weight * GetProp(key);
  return sum;
}

// The factor comes from his own position's row and the weights from the asked position's row: a
// weighted 70 with factor 0.8 gives 56. A position his row has no factor for gives 0.
float PlayerData::GetAttack(int place) const {
  const PlayerPlace* own = PlaceRow();
  if (!own) return 0.0f;
  if (place == place_) return Weighted(*own, true);
  const float* factor = own->other_place.Find(place);
  const PlayerPlace* row = ConfManager::Instance().PlayerPlaces.Find(place);
  if (!factor || !row) return 0.0f;
  return *factor * Weighted(*row, true);
}

float PlayerData::GetDefend(int place) const {
  const PlayerPlace* own = PlaceRow();
  if (!own) return 0.0f;
  if (place == place_) return Weighted(*own, false);
  const float* factor = own->other_place.Find(place);
  const PlayerPlace* row = ConfManager::Instance().PlayerPlaces.Find(place);
  if (!factor || !row) return 0.0f;
  return *factor * Weighted(*row, false);
}

void PlayerData::CalcPrice() { CalcPrice(PlaceRow()); }

// The fourth power makes ability dominate: twice the ability is 16 times the price. With ca_ 50,
// pa_ 100, impact_ 0 and ratio 1 the price is 6,250,000 * 2 = 12,500,000. Without a position row
// it is 0.
void PlayerData::CalcPrice(const PlayerPlace* row) {
  const float ratio = row ? row->price_ratio : 0.0f;
  const float value = ca_ * ca_ * ca_ * ca_ * (static_cast<float>(pa_) / 100.0f + 1.0f) *
                      (static_cast<float>(impact_) / 10000.0f + 1.0f) * ratio;
  const int price = NumTool::ToInt(value);
  if (price != price_) ++trade_changes_;
  price_ = price;
}

void PlayerData::GrowHandle(float std, float ratio) {
  const FigureKind* kind = ConfManager::Instance().FigureKinds.Find(FigureKindPlayer);
  if (!kind) return;
  GrowRows rows;
  rows.kind = kind;
  rows.today = Today();
  GrowHandle(std, ratio, rows);
}

void PlayerData::GrowHandle(float std, float ratio, GrowRows& rows) {
  const PlayerPlace* conf = nullptr;
  if (place_ >= 0 && static_cast<std::size_t>(place_) < rows.places.size()) {
    const PlayerPlace*& row = rows.places[static_cast<std::size_t>(place_)];
    if (!row) row = PlaceRow();
    conf = row;
  } else {
    conf = PlaceRow();
  }
  if (!conf) return;
  const FigureKind* kind = rows.kind;
  const float s = std / 200.0f;
  if (AgeAt(birth_, rows.today) >= kind->peak_age) {
    // A physique weight of 0 would divide into infinity (or NaN): no decline then.
    const float weight = conf->ability_calc.Get(PlayerPropPhysic, 0.0f);
    if (weight <= 0.0f) return;
    // From the peak age on only the physique moves, and it falls more slowly the higher his
    // ambition. With std 100, ratio 0, ambit_ 60 and weight 0.2 the change is 0.5 * 40 / -100 /
    // 0.2 = -1, which takes 0.2 off ca_.
    AddProp(PlayerPropPhysic, (1.0f - ratio) * (s * (100.0f - ambit_) / -100.0f) / weight, conf);
    return;
  }
  if (ca_ >= static_cast<float>(pa_)) return;
  const int key = FigureTool::DrawProp(*this, conf->ability_grow);
  if (key == 0) return;
  const float weight = conf->ability_calc.Get(key, 0.0f);
  if (weight <= 0.0f) return;
  // Divided by the weight so that ca_ rises equally whichever attribute is drawn. With std 100,
  // ratio 0.5, ambit_ 60 and weight 0.25 the gain is 1.5 * 0.3 / 0.25 = 1.8 points, or 0.45 of
  // ability.
  float gain = (ratio + 1.0f) * (s * ambit_ / 100.0f) / weight;
  const float now = GetProp(key);
  if (now + gain > 100.0f) gain = 100.0f - now;
  AddProp(key, gain, conf);
}

// Unlike growth, a foster point looks at neither pa_ nor the peak age.
void PlayerData::DealFoster() {
  const PlayerPlace* conf = PlaceRow();
  if (!conf) return;
  const int key = FigureTool::DrawProp(*this, conf->foster_rand);
  if (key == 0) return;
  AddProp(key, 1.0f);
  const PlayerProp* prop = ConfManager::Instance().PlayerProps.Find(key);
  Main()->DoTipNotify(LanguageTool::Get(prop ? prop->name : std::string()) + "+1");
}

// Multiplying by the unit leaves the day part at 0, so entering a state starts its count afresh.
void PlayerData::SetState(int kind) {
  state_ = kind * FigureTool::PlayerStateStd;
  StateMoved();
}

// The registry may have worked out how many days pass with nothing but counting; a state set in
// between can run out sooner, so it has to hear of it.
void PlayerData::StateMoved() const {
  if (ChiefData* root = Main()) root->PlayerMgr().StateMoved(*this);
}

// Changes only his own record and notes: the clubs' sets are left to the caller. club_ is written
// last, so the notes and SetState run while he still has the old club.
void PlayerData::SetupClub(int id) {
  if (id == club_) return;
  if (id <= 0) {
    AppendNote("FigureNote005", {});
    MasterNote("GameNote1005", {});
    SetState(PlayerStateFree);
  } else {
    const ::ClubData* club = Main()->ClubMgr().GetData(id);
    const std::string club_name = club ? club->Name() : std::string();
    AppendNote("FigureNote003", {club_name});
    MasterNote("GameNote1003", {club_name});
    SetState(PlayerStateContract);
  }
  club_ = id;
  ++trade_changes_;
}

// The test keeps the day count of a player already on sale, which SetState would put back to 0.
void PlayerData::StartSell() {
  if (StateEnum() != PlayerStateSell) SetState(PlayerStateSell);
}

void PlayerData::StopSell() {
  if (StateEnum() != PlayerStateContract) SetState(PlayerStateContract);
}

void PlayerData::UpdCntry(::CntryData* cntry) {
  if (!cntry) return;
  // He leaves the old country before cntry_ is overwritten, since afterwards CntryData() would
  // look for the new one. other_ then keeps the old country's id.
  if (::CntryData* old = CntryData()) old->DelPlayer(id_);
  other_ = cntry_;
  cntry_ = cntry->ID();
  cntry->PlayerSet().Add(id_);
}

DayLeft PlayerData::DayCountRest(const FigureDay& day) {
  if (state_ < std::numeric_limits<int>::max()) state_ += 1;
  const int now = StateEnum();
  // The index is checked before due is read; a state outside the table goes on to StateDue, which
  // looks its row up in the configuration.
  if (now >= 0 && now < FigureDay::kStates && state_ < day.due[now]) {
    return now == PlayerStateRetire ? DayLeft::kRetired : DayLeft::kNone;
  }
  return DayLeft::kDue;
}

void PlayerData::StateDue(const FigureDay& day, int now) {
  const PlayerState* row = now >= 0 && now < FigureDay::kStates ? day.player_states[now]
                                                                 : ConfManager::Instance().PlayerStates.Find(now);
  if (!row || row->next_state == row->state || StateDay() < row->next_days) return;
  if (row->next_state == PlayerStateFree) {
    // The contract ends: he leaves the club's set and line-ups before he is freed.
    if (::ClubData* club = ClubData()) club->DelPlayer(id_);
    SetupClub(0);
    // SetupClub returns at once if his club was already 0, so the state is set here in that case.
    if (StateEnum() != PlayerStateFree) SetState(PlayerStateFree);
  } else if (row->next_state == PlayerStateRetire) {
    state_ = 0;
  }
}

// A club id of 0 or less is a player without a club and is not noted; a country that cannot be
// found is.
void PlayerData::AttachData() {
  if (::ClubData* club = ClubData()) {
    club->PlayerSet().Add(id_);
  } else if (club_ > 0) {
    NoteDangling("player's club", club_);
  }
  if (::CntryData* cntry = CntryData()) {
    cntry->PlayerSet().Add(id_);
  } else {
    NoteDangling("player's country", cntry_);
  }
}

void PlayerData::DetachData() {
  if (::ClubData* club = ClubData()) club->DelPlayer(id_);
  if (::CntryData* cntry = CntryData()) cntry->DelPlayer(id_);
  AppendNote("FigureNote008", {});
  MasterNote("GameNote1008", {});
}
