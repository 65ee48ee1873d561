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
  if (unit) unit->DetachData();
}

void PlayerMgr::Remove(int id) {
  Changed();
  UnitMgr<ChiefData, PlayerData>::Remove(id);
}

void PlayerMgr::Reset() {
  Changed();
  UnitMgr<ChiefData, PlayerData>::Reset();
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
  const std::vector<int> gone = PassFigureDay(datas, FigureDay::Of(*Main(), FigureKindPlayer),
                                              [](const PlayerData& unit) { return unit.StateEnum() == PlayerStateRetire; });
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
