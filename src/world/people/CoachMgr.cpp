#include "world/people/CoachMgr.h"

#include <utility>
#include <vector>

#include "framework/GameToolSave.h"
#include "world/ChiefData.h"

void CoachMgr::Init() { Reset(); }

void CoachMgr::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  ChiefData* root = Main();
  GameTool::Decode(table, "datas", [root] { return std::make_unique<CoachData>(root); }, &datas);
}

JsonObjectPtr CoachMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", datas);
  return table;
}

CoachData* CoachMgr::Add(std::unique_ptr<CoachData> data) {
  if (!data) return nullptr;
  CoachData* unit = data.get();
  datas.Set(unit->ID(), std::move(data));
  unit->AttachData();
  return unit;
}

void CoachMgr::Del(int id) {
  auto* slot = datas.Find(id);
  if (!slot) return;
  // Kept alive until detached: detaching still reads the person.
  std::unique_ptr<CoachData> unit = std::move(*slot);
  datas.Erase(id);
  if (unit) unit->DetachData();
}

void CoachMgr::NextDay() {
  const std::vector<int> ids = datas.Keys();
  std::vector<int> gone;
  for (int id : ids) {
    CoachData* unit = GetData(id);
    if (!unit) continue;
    unit->NextDay();
    if (unit->StateEnum() == CoachStateRetire) gone.push_back(id);
  }
  for (int id : gone) Del(id);
}
