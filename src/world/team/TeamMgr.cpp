/*
 * Picks the line-ups of one owner's teams and keeps the map from player id to team kind in step
 * with each pick. Refresh with a player list empties the line-ups, then works through the teams in
 * two passes each: every formation slot first takes the strongest players of its own place, and
 * slots still short are then filled from other places by weighted ability. A chosen player leaves
 * both the shared list and the pools, so an earlier team narrows the choice of a later one. For
 * saving, Written compares the teams with the values behind its last text and writes again only
 * when they differ.
 */
#include "world/team/TeamMgr.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "config/ConfManager.h"
#include "framework/GameToolSave.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/people/PlayerData.h"

namespace {

void Take(std::vector<PlayerData*>& list, const PlayerData* player) {
  auto it = std::find(list.begin(), list.end(), player);
  if (it != list.end()) list.erase(it);
}

// The order std::stable_sort gives, without its buffer: pools and candidates hold a
// squad's worth of players at most.
template <class T, class Before>
void StableInsertionSort(std::vector<T>& items, Before before) {
  // The comparison has to be strict: an item moves ahead only while it beats its neighbour, so
  // equal items keep their order. Strengths 70, 80, 70 become 80 followed by the two 70s as they
  // stood.
  for (std::size_t i = 1; i < items.size(); ++i) {
    T item = items[i];
    std::size_t j = i;
    for (; j > 0 && before(item, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = item;
  }
}

// A squad's players by place, kept between refreshes so that a warm refresh allocates
// nothing; a place whose pool is empty counts as having none.
struct PlacePools {
  struct Pool {
    int place = 0;
    std::vector<PlayerData*> players;
  };
  std::vector<Pool> pools;
  std::size_t used = 0;

  void Clear() {
    for (std::size_t i = 0; i < used; ++i) pools[i].players.clear();
    used = 0;
  }
  std::vector<PlayerData*>* Find(int place) {
    for (std::size_t i = 0; i < used; ++i) {
      if (pools[i].place == place) return pools[i].players.empty() ? nullptr : &pools[i].players;
    }
    return nullptr;
  }
  // Adding a pool may move the others in memory, so a reference from here must not be kept across
  // another call of Of. Refresh calls it only while filling the pools and takes its pointers from
  // Find afterwards.
  std::vector<PlayerData*>& Of(int place) {
    for (std::size_t i = 0; i < used; ++i) {
      if (pools[i].place == place) return pools[i].players;
    }
    if (used == pools.size()) pools.emplace_back();
    Pool& pool = pools[used++];
    pool.place = place;
    pool.players.clear();
    return pool.players;
  }
};

}  // namespace

void TeamMgr::Init(int main) {
  Reset();
  auto& conf = ConfManager::Instance();
  const int forma = conf.GetConstInt("TeamDefaultForma");
  const std::vector<TeamKind>* rows = conf.TeamKind2s.Find(main);
  if (!rows) return;
  for (const TeamKind& row : *rows) {
    if (row.load <= 0) continue;
    auto team = std::make_unique<TeamData>(Main());
    team->Init(row.kind, forma);
    datas.Set(row.kind, std::move(team));
  }
}

void TeamMgr::Reset() {
  UnitMgr<ChiefData, TeamData>::Reset();
  // The saved text can stay, because SavedCurrent compares values and does not rely on being told
  // of a change.
  players_.Clear();
}

void TeamMgr::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  ChiefData* root = Main();
  GameTool::Decode(table, "datas", [root] { return std::make_unique<TeamData>(root); }, &datas);
  // The pack holds only the teams, so the player-to-kind map is rebuilt from their id sets.
  for (const auto& [kind, team] : datas) {
    for (int id : team->PlayerSet()) players_.Set(id, kind);
  }
}

JsonObjectPtr TeamMgr::Pack() const {
  return Json::Tree(*this);
}

namespace {

// A line-up as the pairs of its map, compared byte by byte (the pairs have no padding).
bool SameLineUp(const OrderedMap<int, int>& lineup, const std::vector<std::pair<int, int>>& saved) {
  static_assert(sizeof(std::pair<int, int>) == 2 * sizeof(int));
  // The sizes are compared first so that memcmp stays inside both ranges, and an empty line-up has
  // no first pair to take the address of. The comparison counts on the map keeping its pairs in
  // one contiguous run.
  return lineup.Size() == saved.size() &&
         (saved.empty() || std::memcmp(&*lineup.begin(), saved.data(), saved.size() * sizeof(saved[0])) == 0);
}

void SaveLineUp(const OrderedMap<int, int>& lineup, std::vector<std::pair<int, int>>& saved) {
  saved.assign(lineup.begin(), lineup.end());
}

}  // namespace

// A value newly added to a team's pack must also go into SavedTeam, this comparison and the copy
// in Written, or a change to it alone would leave the old text in use.
bool TeamMgr::SavedCurrent() const {
  if (!saved_kept_ || saved_.size() != datas.Size()) return false;
  std::size_t i = 0;
  for (const auto& [key, team] : datas) {
    const SavedTeam& saved = saved_[i++];
    // A null team is written as null: never taken as kept.
    if (!team || saved.key != key || saved.kind != team->Kind() || saved.forma != team->Forma()) return false;
    if (!SameLineUp(team->Mains(), saved.mains) || !SameLineUp(team->Subs(), saved.subs)) return false;
  }
  return true;
}

std::string_view TeamMgr::Written() const {
  // A team's pack is written from its kind, formation and line-up alone.
  if (SavedCurrent()) return saved_text_;
  saved_text_.clear();
  {
    Json::TextOut out(saved_text_);
    Json::TextWriter(out).AddObject([this](Json::TextWriter& members) { GameTool::EncodeTo(members, "datas", datas); });
  }
  saved_.resize(datas.Size());
  std::size_t i = 0;
  bool all = true;
  for (const auto& [key, team] : datas) {
    SavedTeam& saved = saved_[i++];
    // One null team keeps saved_kept_ false, so the next call writes the text again.
    all = all && team != nullptr;
    if (!team) continue;
    saved.key = key;
    saved.kind = team->Kind();
    saved.forma = team->Forma();
    SaveLineUp(team->Mains(), saved.mains);
    SaveLineUp(team->Subs(), saved.subs);
  }
  saved_kept_ = all;
  return saved_text_;
}

template <typename W>
void TeamMgr::PackTo(W& w) const {
  if constexpr (!W::kWritesText) {
    GameTool::EncodeTo(w, "datas", datas);
  } else {
    // The members, inside the braces.
    const std::string_view text = Written();
    w.Next();
    // The enclosing object is already open, so the outer braces are cut off: a text of 12
    // characters gives the 10 from index 1.
    w.Out().Put(text.substr(1, text.size() - 2));
  }
}
template void TeamMgr::PackTo(Json::TreeWriter&) const;
template void TeamMgr::PackTo(Json::TextWriter&) const;

void TeamMgr::Refresh(std::vector<PlayerData*>& list) {
  players_.Clear();
  // All line-ups are emptied before the first pick, so a team without a formation row ends up
  // empty too.
  for (auto& [kind, team] : datas) team->ClearLineUp();
  for (auto& [kind, team] : datas) Refresh(*team, list);
}

void TeamMgr::Refresh(TeamData& team, std::vector<PlayerData*>& list) {
  auto& conf = ConfManager::Instance();
  const FormaItem* forma = team.FormaRow();
  if (!forma) return;
  const TeamKind* row = team.KindRow();
  const int age_limit = row ? row->age_limit : 0;
  const int kind = team.Kind();

  static thread_local PlacePools pools;
  pools.Clear();
  for (PlayerData* player : list) {
    if (!player) continue;
    if (age_limit > 0 && player->Age() > age_limit) continue;
    pools.Of(player->Place()).push_back(player);
  }
  // This updates the list and the map but not the pools; the code that picks the player has to
  // take him out of his pool.
  auto place_player = [&](PlayerData* player) {
    Take(list, player);
    players_.Set(player->ID(), kind);
  };

  static thread_local std::vector<std::pair<int, int>> open;
  open.clear();
  for (std::size_t i = 0; i < forma->places.size(); ++i) {
    const int slot = static_cast<int>(i + 1);
    const int place = forma->places[i];
    // The slot keeps two positions of the same place apart: slot 3 with place 7 gives 307, slot 4
    // with place 7 gives 407.
    const int key = 100 * slot + place;
    std::vector<PlayerData*>* pool = pools.Find(place);
    if (!pool) {
      open.emplace_back(slot, place);
      continue;
    }
    StableInsertionSort(*pool, [](const PlayerData* a, const PlayerData* b) { return a->CA() > b->CA(); });
    PlayerData* starter = pool->front();
    pool->erase(pool->begin());
    team.SetMain(key, starter->ID());
    place_player(starter);
    // The slot has its starter but still lacks a substitute. With strengths 80, 75 and 70 for two
    // slots of one place, the first slot takes 80 and 75, the second takes 70 and stays open.
    if (pool->empty()) {
      open.emplace_back(slot, place);
      continue;
    }
    PlayerData* sub = pool->front();
    pool->erase(pool->begin());
    team.SetSub(key, sub->ID());
    place_player(sub);
  }

  // This pass waits until every slot has had its claim on players of its own place, so only
  // leftovers are moved to another position.
  for (const auto& [slot, place] : open) {
    const PlayerPlace* spot = conf.PlayerPlaces.Find(place);
    if (!spot) continue;
    struct Candidate {
      PlayerData* player;
      float value;
    };
    static thread_local std::vector<Candidate> candidates;
    candidates.clear();
    for (const auto& [own, factor] : spot->other_place) {
      if (const std::vector<PlayerData*>* pool = pools.Find(own)) {
        // The ability is the one for the open place, scaled by the factor for the player's own
        // place: 80 at 0.5 counts as 40 and loses to 60 at 0.75, which counts as 45.
        for (PlayerData* p : *pool) candidates.push_back({p, factor * static_cast<float>(p->CalcAbility(place))});
      }
    }
    if (candidates.empty()) continue;
    // The exact product, not the integer part of a difference: sorting needs a strict
    // ordering.
    StableInsertionSort(candidates, [](const Candidate& a, const Candidate& b) { return a.value > b.value; });
    const int key = 100 * slot + place;
    std::size_t next = 0;
    auto use = [&](bool main) {
      PlayerData* player = candidates[next++].player;
      if (main) {
        team.SetMain(key, player->ID());
      } else {
        team.SetSub(key, player->ID());
      }
      place_player(player);
      // Without this removal a later open slot would gather the same player again.
      if (std::vector<PlayerData*>* pool = pools.Find(player->Place())) {
        auto it = std::find(pool->begin(), pool->end(), player);
        if (it != pool->end()) pool->erase(it);
      }
    };
    if (team.HasMain(key)) {
      use(false);
    } else {
      use(true);
      // A single candidate becomes the starter and the slot goes without a substitute.
      if (next < candidates.size()) use(false);
    }
  }
}

void TeamMgr::Refresh(float std_player) {
  for (auto& [kind, team] : datas) team->UpdateTemp(std_player);
}

int TeamMgr::GetTeam(int player) const { return players_.Get(player, -1); }

void TeamMgr::ClearData() {
  for (auto& [kind, team] : datas) team->ClearData();
  players_.Clear();
}

void TeamMgr::DelPlayer(int player) {
  const int* kind = players_.Find(player);
  if (!kind) return;
  if (TeamData* team = GetData(*kind)) team->DelPlayer(player);
}
