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
  Changed();
}

JsonObjectPtr CoachMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", datas);
  return table;
}

CoachData* CoachMgr::Add(std::unique_ptr<CoachData> data) {
  if (!data) return nullptr;
  CoachData* unit = data.get();
  Changed();
  datas.Set(unit->ID(), std::move(data));
  unit->AttachData();
  return unit;
}

void CoachMgr::Del(int id) {
  auto* slot = datas.Find(id);
  if (!slot) return;
  // Kept alive until detached: detaching still reads the person.
  std::unique_ptr<CoachData> unit = std::move(*slot);
  Changed();
  datas.Erase(id);
  if (unit) unit->DetachData();
}

void CoachMgr::Remove(int id) {
  Changed();
  UnitMgr<ChiefData, CoachData>::Remove(id);
}

void CoachMgr::Reset() {
  Changed();
  UnitMgr<ChiefData, CoachData>::Reset();
}

const CoachRoster& CoachMgr::Roster() const {
  if (roster_made_ && roster_changes_ == changes_ && roster_abilities_ == CoachData::AbilityChanges() &&
      roster_posts_ == TeachData::Changes() && roster_size_ == datas.Size()) {
    return roster_;
  }
  roster_.at.clear();
  roster_.at.reserve(datas.Size());
  for (const auto& [id, coach] : datas) {
    if (coach) roster_.at.push_back(CoachRoster::Entry{id, coach->TeachData().Ident(), coach->CA(), coach.get()});
  }
  roster_made_ = true;
  roster_changes_ = changes_;
  roster_abilities_ = CoachData::AbilityChanges();
  roster_posts_ = TeachData::Changes();
  roster_size_ = datas.Size();
  return roster_;
}

void CoachMgr::NextDay() {
  const std::vector<int> gone = PassFigureDay(datas, FigureDay::Of(*Main(), FigureKindCoach),
                                              [](const CoachData& unit) { return unit.StateEnum() == CoachStateRetire; });
  for (int id : gone) Del(id);
}
