#include "world/people/PlayerMgr.h"

#include <algorithm>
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

namespace {

std::size_t IndexSlot(int id, int shift) {
  return static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) * 0x9E3779B97F4A7C15ULL) >> shift);
}

}  // namespace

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

// The slot holding the id, else the empty slot that ends its probe.
std::size_t PlayerMgr::IndexFind(int id) const {
  const std::size_t mask = index_.size() - 1;
  std::size_t at = IndexSlot(id, index_shift_);
  while (index_[at].unit && index_[at].id != id) at = (at + 1) & mask;
  return at;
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

PlayerData* PlayerMgr::GetData(int id) const {
  if (!index_made_ || index_size_ != datas.Size()) MakeIndex();
  return index_[IndexFind(id)].unit;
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

void PlayerMgr::NextDay() {
  const std::vector<int> ids = datas.Keys();
  std::vector<int> gone;
  for (int id : ids) {
    PlayerData* unit = GetData(id);
    if (!unit) continue;
    unit->NextDay();
    if (unit->StateEnum() == PlayerStateRetire) gone.push_back(id);
    SlicedWork::Yield();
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
    SlicedWork::Yield();
  }
}
