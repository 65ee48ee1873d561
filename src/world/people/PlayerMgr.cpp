#include "world/people/PlayerMgr.h"

#include <utility>
#include <vector>

#include "framework/GameToolSave.h"
#include "world/ChiefData.h"
#include "world/union/CntryData.h"

void PlayerMgr::Init() { Reset(); }

void PlayerMgr::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  ChiefData* root = Main();
  GameTool::Decode(table, "datas", [root] { return std::make_unique<PlayerData>(root); }, &datas);
}

JsonObjectPtr PlayerMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", datas);
  return table;
}

PlayerData* PlayerMgr::Add(std::unique_ptr<PlayerData> data) {
  if (!data) return nullptr;
  PlayerData* unit = data.get();
  datas.Set(unit->ID(), std::move(data));
  unit->AttachData();
  return unit;
}

void PlayerMgr::Del(int id) {
  auto* slot = datas.Find(id);
  if (!slot) return;
  // Kept alive until detached: detaching still reads the person.
  std::unique_ptr<PlayerData> unit = std::move(*slot);
  datas.Erase(id);
  if (unit) unit->DetachData();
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
