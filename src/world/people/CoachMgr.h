// The registry of every coach of the world by id. Each day it advances every coach
// in registry order and then removes those who retired, detaching them.
#pragma once

#include <memory>

#include "framework/UnitMgr.h"
#include "world/people/CoachData.h"

class CoachMgr : public UnitMgr<ChiefData, CoachData> {
 public:
  explicit CoachMgr(ChiefData* main) : UnitMgr<ChiefData, CoachData>(main) {}
  // A new game: empty; the coaches are generated afterwards.
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void NextDay() override;
  // Stores the coach under his id (replacing any coach of that id) and attaches him.
  CoachData* Add(std::unique_ptr<CoachData> data);
  // Detaches the coach of that id and drops him.
  void Del(int id);
};
