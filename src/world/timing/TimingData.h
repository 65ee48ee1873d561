// Timed offers to the player's association (1 sponsorship, 2 funding, 3 work boost),
// stored by kind, with the countdown to the next offer.
#pragma once

#include <cstdint>

#include "config/TimingKind.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"

class ChiefData;

enum TimingStateEnum { TimingStateShow = 1, TimingStateLast = 2, TimingStateCool = 3 };

class TimingData : public UnitData<ChiefData> {
 public:
  explicit TimingData(ChiefData* main) : UnitData<ChiefData>(main) {}

  // A new offer of the kind, cooling down.
  void Init(int kind);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;

  int Kind() const { return kind_; }
  int State() const { return state_; }
  int Day() const { return day_; }
  int ArgKey() const { return arg_key_; }
  std::int64_t ArgNum() const { return arg_num_; }
  const TimingKind* Conf() const;

 private:
  int kind_ = 0;
  int state_ = TimingStateCool;
  int day_ = 0;
  int arg_key_ = 0;
  std::int64_t arg_num_ = 0;
};

class TimingMgr : public UnitMgr<ChiefData, TimingData> {
 public:
  explicit TimingMgr(ChiefData* main) : UnitMgr<ChiefData, TimingData>(main) {}
  // One cooling offer per offer kind; the countdown drawn from the configured range.
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;

  int Cd() const { return cd_; }

 private:
  int cd_ = 0;
};
