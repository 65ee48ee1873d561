#include "world/people/PlayerMgr.h"

#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "framework/GameToolSave.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/union/CntryData.h"

void PlayerMgr::Init() { Reset(); }

void PlayerMgr::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  Changed();
  ChiefData* root = Main();
  GameTool::Decode(table, "datas", [root] { return std::make_unique<PlayerData>(root); }, &datas);
  Changed();
  index_made_ = false;
}

JsonObjectPtr PlayerMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", datas);
  return table;
}

PlayerData* PlayerMgr::Add(std::unique_ptr<PlayerData> data) {
  if (!data) return nullptr;
  PlayerData* unit = data.get();
  Changed();
  datas.Set(unit->ID(), std::move(data));
  IndexPut(unit->ID(), unit);
  unit->AttachData();
  return unit;
}

void PlayerMgr::Del(int id) {
  auto* slot = datas.Find(id);
  if (!slot) return;
  // Kept alive until detached: detaching still reads the person.
  std::unique_ptr<PlayerData> unit = std::move(*slot);
  Changed();
  datas.Erase(id);
  IndexDrop(id);
  if (unit) unit->DetachData();
}

void PlayerMgr::Remove(int id) {
  Changed();
  UnitMgr<ChiefData, PlayerData>::Remove(id);
  IndexDrop(id);
}

void PlayerMgr::Reset() {
  Changed();
  UnitMgr<ChiefData, PlayerData>::Reset();
  index_made_ = false;
}

void PlayerMgr::MakeIndex() const {
  int bits = 4;
  while ((std::size_t{1} << bits) < datas.Size() * 2) ++bits;
  index_.assign(std::size_t{1} << bits, Slot{});
  index_shift_ = 64 - bits;
  index_count_ = 0;
  const std::size_t mask = index_.size() - 1;
  for (const auto& [key, unit] : datas) {
    if (!unit) continue;
    std::size_t at = IndexSlot(key, index_shift_);
    while (index_[at].unit) at = (at + 1) & mask;
    index_[at] = Slot{key, unit.get()};
    ++index_count_;
  }
  index_made_ = true;
  index_size_ = datas.Size();
}

void PlayerMgr::IndexPut(int id, PlayerData* unit) {
  if (!index_made_) return;
  const std::size_t at = IndexFind(id);
  if (!index_[at].unit) {
    // Kept at most half full; past that it is made again, larger, when next read.
    if ((index_count_ + 1) * 2 > index_.size()) {
      index_made_ = false;
      return;
    }
    ++index_count_;
  }
  index_[at] = Slot{id, unit};
  index_size_ = datas.Size();
}

void PlayerMgr::IndexDrop(int id) {
  if (!index_made_) return;
  std::size_t hole = IndexFind(id);
  if (index_[hole].unit) {
    // Later entries of the same run move back into the hole unless their own slot lies
    // between the hole and where they are.
    const std::size_t mask = index_.size() - 1;
    for (std::size_t at = (hole + 1) & mask; index_[at].unit; at = (at + 1) & mask) {
      const std::size_t home = IndexSlot(index_[at].id, index_shift_);
      const bool stays = hole <= at ? (hole < home && home <= at) : (hole < home || home <= at);
      if (stays) continue;
      index_[hole] = index_[at];
      hole = at;
    }
    index_[hole] = Slot{};
    --index_count_;
  }
  index_size_ = datas.Size();
}

const PlayerAges& PlayerMgr::Ages(int today) const {
  if (ages_made_ && ages_day_ == today && ages_changes_ == changes_ &&
      ages_abilities_ == PlayerData::ProfileChanges() && ages_size_ == datas.Size()) {
    return ages_;
  }
  ages_.groups.clear();
  ages_.ids.clear();
  ages_.ids.reserve(datas.Size());
  OrderedMap<int, std::size_t> group_of;
  std::uint32_t pos = 0;
  for (const auto& [id, player] : datas) {
    const std::uint32_t at = pos++;
    ages_.ids.push_back(id);
    if (!player) continue;
    const int age = FigureData::AgeAt(player->Birth(), today);
    const std::size_t* g = group_of.Find(age);
    if (!g) {
      g = &group_of.Set(age, ages_.groups.size());
      ages_.groups.push_back(PlayerAges::Group{age, {}});
    }
    ages_.groups[*g].by_ca.push_back(PlayerAges::Entry{NumTool::ToInt(player->RawCA()), at, id});
  }
  for (auto& group : ages_.groups) {
    std::sort(group.by_ca.begin(), group.by_ca.end(), [](const PlayerAges::Entry& a, const PlayerAges::Entry& b) {
      return a.ca != b.ca ? a.ca < b.ca : a.pos < b.pos;
    });
  }
  ages_made_ = true;
  ages_day_ = today;
  ages_changes_ = changes_;
  ages_abilities_ = PlayerData::ProfileChanges();
  ages_size_ = datas.Size();
  return ages_;
}

const PlayerTrades& PlayerMgr::Trades() const {
  if (trades_made_ && trades_changes_ == changes_ && trades_players_ == PlayerData::TradeChanges() &&
      trades_size_ == datas.Size()) {
    return trades_;
  }
  trades_.at.clear();
  trades_.at.reserve(datas.Size());
  for (const auto& [id, player] : datas) {
    trades_.at.push_back(player ? PlayerTrades::Entry{player->Club(), player->Price(), id} : PlayerTrades::Entry{0, 0, id});
  }
  trades_made_ = true;
  trades_changes_ = changes_;
  trades_players_ = PlayerData::TradeChanges();
  trades_size_ = datas.Size();
  return trades_;
}

const PlayerBand& PlayerMgr::Band(int today, const FigureTool::Limit& limit, int width) const {
  if (bands_day_ != today || bands_changes_ != changes_ || bands_abilities_ != PlayerData::ProfileChanges() ||
      bands_trades_ != PlayerData::TradeChanges() || bands_size_ != datas.Size()) {
    bands_.clear();
    bands_day_ = today;
    bands_changes_ = changes_;
    bands_abilities_ = PlayerData::ProfileChanges();
    bands_trades_ = PlayerData::TradeChanges();
    bands_size_ = datas.Size();
  }
  const PlayerAges& ages = Ages(today);
  static thread_local std::vector<int> lims;
  lims.clear();
  for (const PlayerAges::Group& group : ages.groups) lims.push_back(limit.At(group.age));
  for (const KeptBand& kept : bands_) {
    if (kept.width == width && kept.lims == lims) return kept.band;
  }
  // A day sees a few standards; an odd day with many keeps the memory bounded.
  if (bands_.size() >= 64) bands_.clear();
  KeptBand& kept = bands_.emplace_back();
  kept.lims = lims;
  kept.width = width;
  if (width < 0) return kept.band;

  // In each age group the players within the band are a run of its ability order;
  // their places are marked in a bitmap of the registry, which is then read in order.
  const PlayerTrades& trades = Trades();
  std::vector<std::uint64_t> marks((ages.ids.size() + 63) / 64, 0);
  std::size_t marked = 0;
  for (std::size_t g = 0; g < ages.groups.size(); ++g) {
    const PlayerAges::Group& group = ages.groups[g];
    const std::int64_t top = static_cast<std::int64_t>(lims[g]) + width;
    auto it = std::lower_bound(group.by_ca.begin(), group.by_ca.end(), lims[g],
                               [](const PlayerAges::Entry& e, int ca) { return e.ca < ca; });
    for (; it != group.by_ca.end() && it->ca <= top; ++it, ++marked) {
      marks[it->pos >> 6] |= std::uint64_t{1} << (it->pos & 63);
    }
  }
  PlayerBand& band = kept.band;
  band.clubs.reserve(marked);
  band.prices.reserve(marked);
  band.ids.reserve(marked);
  for (std::size_t w = 0; w < marks.size(); ++w) {
    for (std::uint64_t bits = marks[w]; bits != 0; bits &= bits - 1) {
      const PlayerTrades::Entry& trade = trades.at[w * 64 + static_cast<std::size_t>(std::countr_zero(bits))];
      band.clubs.push_back(trade.club);
      band.prices.push_back(trade.price);
      band.ids.push_back(trade.id);
    }
  }
  return kept.band;
}

void PlayerMgr::NextDay() {
  const std::vector<int> ids = datas.Keys();
  std::vector<int> gone;
  for (int id : ids) {
    PlayerData* unit = GetData(id);
    if (!unit) continue;
    unit->NextDay();
    if (unit->StateEnum() == PlayerStateRetire) gone.push_back(id);
  }
  for (int id : gone) Del(id);
}

void PlayerMgr::NextMonth() {
  UnitMgr<ChiefData, PlayerData>::NextMonth();
  const std::vector<int> ids = datas.Keys();
  for (int id : ids) {
    PlayerData* unit = GetData(id);
    if (!unit || unit->Club() > 0) continue;
    const ::CntryData* cntry = unit->CntryData();
    unit->GrowHandle(cntry ? static_cast<float>(cntry->StdPlayer()) : 0.0f, 0.0f);
  }
}
