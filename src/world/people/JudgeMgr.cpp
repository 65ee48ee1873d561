#include "world/people/JudgeMgr.h"

#include <utility>
#include <vector>

#include "framework/GameToolSave.h"
#include "world/ChiefData.h"

void JudgeMgr::Init() { Reset(); }

void JudgeMgr::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  ChiefData* root = Main();
  GameTool::Decode(table, "datas", [root] { return std::make_unique<JudgeData>(root); }, &datas);
}

JsonObjectPtr JudgeMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", datas);
  return table;
}

JudgeData* JudgeMgr::Add(std::unique_ptr<JudgeData> data) {
  if (!data) return nullptr;
  JudgeData* unit = data.get();
  datas.Set(unit->ID(), std::move(data));
  unit->AttachData();
  return unit;
}

void JudgeMgr::Del(int id) {
  auto* slot = datas.Find(id);
  if (!slot) return;
  // Kept alive until detached: detaching still reads the person.
  std::unique_ptr<JudgeData> unit = std::move(*slot);
  datas.Erase(id);
  if (unit) unit->DetachData();
}

void JudgeMgr::NextDay() {
  const std::vector<int> gone = PassFigureDay(datas, FigureDay::Of(*Main(), FigureKindJudge),
                                              [](const JudgeData& unit) { return unit.StateEnum() == JudgeStateRetire; });
  for (int id : gone) Del(id);
}
