// The registry of every referee of the world by id. Each day it advances every referee
// in registry order and then removes those who retired, detaching them; a day on which
// no one is past the age and no one has retired passes without a walk.
#pragma once

#include <cstddef>
#include <cstdint>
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
  // A referee has no month step of his own: the month passes over nobody.
  void NextMonth() override;
  JudgeData* Add(std::unique_ptr<JudgeData> data);
  void Del(int id);
  void Remove(int id) override;
  void Reset() override;

 private:
  std::uint64_t changes_ = 0;  // adds and removals, for the day's pass
  // The oldest birth among the referees and whether any has retired, as of the
  // registry's changes and JudgeData::Changes() kept beside them: while no one is past
  // the age and no one has retired, a day changes nothing.
  int oldest_birth_ = 0;
  bool retired_held_ = false;
  bool kept_ = false;
  std::uint64_t kept_changes_ = 0;
  std::uint64_t kept_judges_ = 0;
  std::size_t kept_size_ = 0;
};
