/*
 * Keeps a side's friendly offer: the remaining allowance and up to three proposed opponents.
 * Update restores the allowance and forces a new draw, while Refresh without force keeps a stored
 * list. Both Refresh versions gather id and rank of every club or country and leave the choice to
 * DrawRivals. The stored opponents are bare ids, so they have meaning only together with kind_.
 */
#include "world/match/InviteData.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/union/CntryData.h"

void InviteData::Init() {
  rivals_.clear();
  count_ = Limit();
}

void InviteData::Init(const JsonObject* table) {
  rivals_.clear();
  if (!table) return;
  DataTool::Parse(table, "kind", kind_, 0);
  DataTool::Parse(table, "count", count_, 0);
  DataTool::Parse(table, "advert", advert_, 0);
  DataTool::Parse(table, "rivals", &rivals_);
  count_ = std::max(count_, 0);
}

JsonObjectPtr InviteData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void InviteData::PackTo(W& w) const {
  w.Put("kind", kind_);
  w.Put("count", count_);
  w.Put("advert", advert_);
  DataTool::EncodeTo(w, "rivals", rivals_);
}
template void InviteData::PackTo(Json::TreeWriter&) const;
template void InviteData::PackTo(Json::TextWriter&) const;

int InviteData::Limit() const { return ConfManager::Instance().GetConstInt("YearCombatLimit"); }

namespace {

// The three rank bands around rank k among total sides; a band without a candidate
// falls back on the nearest-ranked other side not already proposed, so only real
// sides are ever stored.
struct Side {
  int id;
  int rank;
};

// The band limits are held off both ends of the ranking so that the outer bands keep some ranks.
// With c = 20 and 200 sides, rank 50 gives up = 30 and dw = 70; rank 5 gives up = 10 instead of
// −15, and rank 195 gives dw = 180 instead of 215.
std::vector<int> DrawRivals(const std::vector<Side>& sides, int self, int k) {
  const int c = ConfManager::Instance().GetConstInt("CombatRandStd");
  const int total = static_cast<int>(sides.size());
  // Ranks come from the world's own ranking, but a loaded one may be anything.
  k = std::clamp(k, 0, total);
  int up = k - c;
  if (up < c / 2) up = c / 2;
  int dw = k + c;
  if (total - c < dw) dw = total - c;
  std::vector<int> rivals;
  auto pick = [&](auto weight) {
    // Bands overlap only in a world smaller than the band width; an opponent is never
    // proposed twice.
    auto taken = [&](int id) { return id == self || std::find(rivals.begin(), rivals.end(), id) != rivals.end(); };
    int id = GameTool::Random(sides, GameWeightEvent<Side>([&](Side s) { return taken(s.id) ? 0 : weight(s.rank); })).id;
    // Id 0 means the band had no candidate. On equal distance the side listed first wins, and when
    // every side is taken nothing is added, so the result can hold fewer than three ids.
    if (id == 0) {
      int best = -1;
      for (const Side& s : sides) {
        if (taken(s.id)) continue;
        auto distance = [k](const Side& side) { return std::llabs(static_cast<long long>(side.rank) - k); };
        if (best < 0 || distance(s) < distance(sides[static_cast<std::size_t>(best)])) {
          best = static_cast<int>(&s - sides.data());
        }
      }
      if (best >= 0) id = sides[static_cast<std::size_t>(best)].id;
    }
    if (id != 0) rivals.push_back(id);
  };
  // The weights favour ranks next to the middle band: above it a higher rank number weighs more,
  // below it a lower one. The last rank weighs 0 there and can come in only through the fallback.
  pick([&](int rank) { return rank < up ? rank : 0; });
  pick([&](int rank) { return up <= rank && rank <= dw ? rank : 0; });
  pick([&](int rank) { return rank > dw ? total - rank : 0; });
  return rivals;
}

}  // namespace

void InviteData::Update(const CntryData& cntry) {
  count_ = Limit();
  Refresh(cntry, true);
}

void InviteData::Refresh(const CntryData& cntry, bool force) {
  // Set before the early return, so it is updated even when the stored opponents stay.
  kind_ = 2;
  if (!force && !rivals_.empty()) return;
  std::vector<Side> sides;
  for (const auto& [id, data] : Main()->CntryMgr().Datas()) sides.push_back({id, data->Rank()});
  rivals_ = DrawRivals(sides, cntry.ID(), cntry.Rank());
}

void InviteData::Update(const ClubData& club) {
  count_ = Limit();
  Refresh(club, true);
}

void InviteData::Refresh(const ClubData& club, bool force) {
  kind_ = 1;
  if (!force && !rivals_.empty()) return;
  std::vector<Side> sides;
  for (const auto& [id, data] : Main()->ClubMgr().Datas()) sides.push_back({id, data->Rank()});
  rivals_ = DrawRivals(sides, club.ID(), club.Rank());
}

// An id without data gives an empty name.
std::string InviteData::FightName(int kind, int id) const {
  if (kind == 1) {
    const ClubData* club = Main()->ClubMgr().GetData(id);
    return club ? club->Name() : std::string();
  }
  const CntryData* cntry = Main()->CntryMgr().GetData(id);
  return cntry ? cntry->Name() : std::string();
}
