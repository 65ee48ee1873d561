// The registry of every referee of the world by id. Each day it advances every referee
// in registry order and then removes those who retired, detaching them.
#pragma once

#include <memory>

#include "framework/UnitMgr.h"
#include "world/people/JudgeData.h"

class JudgeMgr : public UnitMgr<ChiefData, JudgeData> {
 public:
  explicit JudgeMgr(ChiefData* main) : UnitMgr<ChiefData, JudgeData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void NextDay() override;
  JudgeData* Add(std::unique_ptr<JudgeData> data);
  void Del(int id);
};
