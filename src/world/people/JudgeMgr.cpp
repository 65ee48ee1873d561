/*
 * Keeps the referees by id, owns them, and runs their day. Adding stores a referee before
 * attaching him to his country, and Del takes him out before detaching him. Add, Del, Remove,
 * Reset and loading move changes_, which NextDay compares with what it kept to decide whether its
 * summary of births and retirements still holds.
 */
#include "world/people/JudgeMgr.h"

#include <algorithm>
#include <limits>
#include <type_traits>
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
  ++changes_;
}

JsonObjectPtr JudgeMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", datas);
  return table;
}

// The registry takes ownership; the returned pointer is borrowed and ends with the referee's
// removal. Null adds nothing.
JudgeData* JudgeMgr::Add(std::unique_ptr<JudgeData> data) {
  if (!data) return nullptr;
  JudgeData* unit = data.get();
  ++changes_;
  datas.Set(unit->ID(), std::move(data));
  unit->AttachData();
  return unit;
}

void JudgeMgr::Del(int id) {
  auto* slot = datas.Find(id);
  if (!slot) return;
  // Kept alive until detached: detaching still reads the person.
  std::unique_ptr<JudgeData> unit = std::move(*slot);
  ++changes_;
  datas.Erase(id);
  if (unit) unit->DetachData();
}

void JudgeMgr::Remove(int id) {
  ++changes_;
  UnitMgr<ChiefData, JudgeData>::Remove(id);
}

void JudgeMgr::Reset() {
  ++changes_;
  UnitMgr<ChiefData, JudgeData>::Reset();
}

void JudgeMgr::NextMonth() {
  // A member pointer has the type of the class that declares the member, so this stops compiling
  // once JudgeData declares a NextMonth of its own.
  static_assert(std::is_same_v<decltype(&JudgeData::NextMonth), void (UnitData<ChiefData>::*)()>,
                "a referee's own month step would be skipped");
}

void JudgeMgr::NextDay() {
  const FigureDay day = FigureDay::Of(*Main(), FigureKindJudge);
  if (!kept_ || kept_changes_ != changes_ || kept_judges_ != JudgeData::Changes() || kept_size_ != datas.Size()) {
    oldest_birth_ = std::numeric_limits<int>::max();
    retired_held_ = false;
    for (const auto& [id, judge] : datas) {
      if (!judge) continue;
      oldest_birth_ = std::min(oldest_birth_, judge->Birth());
      retired_held_ = retired_held_ || judge->StateEnum() == JudgeStateRetire;
    }
    kept_ = true;
    kept_changes_ = changes_;
    kept_judges_ = JudgeData::Changes();
    kept_size_ = datas.Size();
  }
  // Every step would only find its referee neither past the age nor retired.
  if (!retired_held_ && !day.Over(oldest_birth_)) return;
  const std::vector<int> gone = PassFigureDay(datas, changes_, day,
                                              [](const JudgeData& unit) { return unit.StateEnum() == JudgeStateRetire; });
  // Removal waits until the pass is over, because Del erases from the datas being walked. It also
  // moves changes_, so the next day scans again.
  for (int id : gone) Del(id);
}
