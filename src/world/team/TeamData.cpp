/*
 * Holds a team as ids and turns them into people through the world's registries on request. The
 * two line-ups map a slot key to a player id, and players_ gathers the ids of both. Strength walks
 * the formation's slots and falls back on the templates where a slot has no known player, so
 * UpdateTemp has to run after a formation is set for empty slots to count. Templates and the coach
 * are not saved with the team.
 */
#include "world/team/TeamData.h"

#include <algorithm>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/FigureTool.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"

TeamData::TeamData(ChiefData* main) : UnitData<ChiefData>(main) {}

void TeamData::Init(int kind, int forma) {
  Reset();
  coach_ = 0;
  players_.Clear();
  kind_ = kind;
  forma_ = forma;
}

// Kind, formation and coach survive this; players, line-ups and templates do not.
void TeamData::Reset() {
  ClearLineUp();
  temps_.Clear();
}

void TeamData::ClearLineUp() {
  players_.Clear();
  mains_.Clear();
  subs_.Clear();
}

void TeamData::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  coach_ = 0;
  players_.Clear();
  DataTool::Parse(table, "id", kind_, 0);
  DataTool::Parse(table, "forma", forma_, 0);
  DataTool::Parse(table, "mains", &mains_);
  DataTool::Parse(table, "subs", &subs_);
  // The player set is not saved, so it is rebuilt from the two line-ups.
  for (const auto& [key, id] : mains_) players_.Add(id);
  for (const auto& [key, id] : subs_) players_.Add(id);
}

JsonObjectPtr TeamData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void TeamData::PackTo(W& w) const {
  w.Put("id", kind_);
  w.Put("forma", forma_);
  DataTool::EncodeTo(w, "mains", mains_);
  DataTool::EncodeTo(w, "subs", subs_);
}
// The template's body is visible only in this source file, so each writer used elsewhere needs its
// instantiation here; a new writer without one would fail to link.
template void TeamData::PackTo(Json::TreeWriter&) const;
template void TeamData::PackTo(Json::TextWriter&) const;

void TeamData::SetMain(int key, int player) {
  mains_.Set(key, player);
  players_.Add(player);
}

void TeamData::SetSub(int key, int player) {
  subs_.Set(key, player);
  players_.Add(player);
}

const TeamKind* TeamData::KindRow() const { return ConfManager::Instance().TeamKind1s.Find(kind_); }
const FormaItem* TeamData::FormaRow() const { return ConfManager::Instance().FormaItems.Find(forma_); }

std::string TeamData::KindName() const {
  const TeamKind* row = KindRow();
  return row ? row->name : std::string();
}

::CoachData* TeamData::CoachData() const { return coach_ != 0 ? Main()->CoachMgr().GetData(coach_) : nullptr; }

// Ids the registry does not know are left out, so the list can be shorter than the set.
std::vector<PlayerData*> TeamData::Players() const {
  std::vector<PlayerData*> list;
  list.reserve(players_.Count());
  for (int id : players_) {
    if (PlayerData* p = Main()->PlayerMgr().GetData(id)) list.push_back(p);
  }
  return list;
}

// Unlike Players, this keeps a slot whose player is unknown, with a null value that callers must
// check for. SubPlayers does the same.
OrderedMap<int, PlayerData*> TeamData::MainPlayers() const {
  OrderedMap<int, PlayerData*> map;
  for (const auto& [key, id] : mains_) map.Set(key, Main()->PlayerMgr().GetData(id));
  return map;
}

OrderedMap<int, PlayerData*> TeamData::SubPlayers() const {
  OrderedMap<int, PlayerData*> map;
  for (const auto& [key, id] : subs_) map.Set(key, Main()->PlayerMgr().GetData(id));
  return map;
}

float TeamData::Strength(bool attack) const {
  const FormaItem* forma = FormaRow();
  if (!forma) return 0.0f;
  static const ConstIntRef kRatio("SubPlayerRatio");
  const float ratio = static_cast<float>(kRatio.Get());
  if (ratio <= 0.0f) {
    // Shared by all teams, so the error is logged once per run and not at every strength
    // calculation.
    static bool told = false;
    if (!told) engine::Log::Error("SubPlayerRatio is not above 0: substitutes add nothing to team strength");
    told = true;
  }
  const ::PlayerMgr& registry = Main()->PlayerMgr();
  float sum = 0.0f;
  for (std::size_t i = 0; i < forma->places.size(); ++i) {
    const int place = forma->places[i];
    // The key joins the slot's number, counted from 1, with its place: place 7 in the first slot
    // is 107, in the second 207. This keeps two slots of the same place apart, and line-ups must
    // be filled with the same keys to be found here.
    const int key = 100 * static_cast<int>(i + 1) + place;
    const PlayerTemp* temp = temps_.Find(place);
    const float temp_power = temp ? (attack ? temp->GetAttack() : temp->GetDefend()) : 0.0f;
    // A line-up id the registry no longer knows counts as the template.
    auto part = [&](const OrderedMap<int, int>& lineup) {
      const int* id = lineup.Find(key);
      const PlayerData* player = id ? registry.GetData(*id) : nullptr;
      if (!player) return temp_power;
      return attack ? player->GetAttack(place) : player->GetDefend(place);
    };
    sum += part(mains_);
    // With a ratio of 2, a main player worth 60 and a substitute worth 40 add 60 + 20 = 80. The
    // test keeps a zero ratio from dividing.
    if (ratio > 0.0f) sum += part(subs_) / ratio;
  }
  return sum;
}

int TeamData::GetAttack() const { return NumTool::ToInt(Strength(true)); }
int TeamData::GetDefend() const { return NumTool::ToInt(Strength(false)); }

void TeamData::ClearData() {
  if (coach_ != 0) {
    // The coach is told while coach_ still holds his id, since CoachData looks him up by it.
    if (::CoachData* coach = CoachData()) coach->DoLeave();
    coach_ = 0;
  }
  mains_.Clear();
  subs_.Clear();
}

void TeamData::DelPlayer(int player) {
  if (!players_.Has(player)) return;
  players_.Del(player);
  for (auto* lineup : {&mains_, &subs_}) {
    for (const auto& [key, id] : *lineup) {
      if (id == player) {
        // The key is copied because the loop variable refers into the entry being erased.
        // Returning at once avoids stepping an iterator that the erase may have invalidated; it
        // relies on a player holding one slot at most.
        const int found = key;
        lineup->Erase(found);
        return;
      }
    }
  }
}

void TeamData::UpdateTemp(float std_player) {
  const TeamKind* kind = KindRow();
  const FormaItem* forma = FormaRow();
  // The templates are refreshed for every team on the same days: when the formation's
  // places (in the order each first comes) are the ones held, they are written over
  // where they sit.
  bool same = forma != nullptr;
  std::size_t held = 0;
  for (std::size_t i = 0; same && i < forma->places.size(); ++i) {
    const auto first = forma->places.begin() + static_cast<std::ptrdiff_t>(i);
    // Repeated places are skipped, as there is one template per place: places 1, 4, 4, 7 match
    // held templates 1, 4, 7.
    if (std::find(forma->places.begin(), first, *first) != first) continue;
    same = held < temps_.Size() && temps_.At(held).first == *first;
    ++held;
  }
  // The count is compared too, so templates left over from a formation with more places are
  // dropped.
  if (!same || held != temps_.Size()) temps_.Clear();
  if (!forma) return;
  int lo = 0;
  int hi = 0;
  if (kind && !kind->temp_age.empty()) {
    lo = kind->temp_age[0];
    // A single configured age fixes it; without any, the age is 0.
    hi = kind->temp_age.size() > 1 ? kind->temp_age[1] : lo;
  }
  const FigureTool::Limit limit(std_player);
  for (int place : forma->places) {
    const int age = GameTool::Random(lo, hi);
    const int ability = limit.At(age);
    const FigureProps props = FigureTool::PlayerProps(place, ability);
    // A place that comes twice is drawn twice, and the later draw replaces the earlier.
    temps_.Set(place, PlayerTemp(age, place, props[1], props[2], props[3], props[4]));
  }
}
