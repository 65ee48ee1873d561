// Timed offers to the player's association (1 sponsorship, 2 funding, 3 work boost),
// one per kind, with one shared countdown to the next offer: only one offer is shown
// at a time, and leaving the shown state by any road starts a new countdown.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "config/TimingKind.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"

class ChiefData;
class TimingMgr;

enum TimingKindEnum { TimingKindSpons = 1, TimingKindSupot = 2, TimingKindWork = 3 };
enum TimingStateEnum { TimingStateShow = 1, TimingStateLast = 2, TimingStateCool = 3 };

class TimingData : public UnitData<ChiefData> {
 public:
  static constexpr int kCoolDay = std::numeric_limits<int>::max();

  explicit TimingData(ChiefData* main) : UnitData<ChiefData>(main) {}

  // A new offer of the kind, put into cooldown (which announces it).
  void Init(int kind);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void Reset() override;
  void NextDay() override;

  // 1 shows a newly drawn offer, 2 accepts it (granting it to the player's country),
  // 3 gives it up or lets it cool down.
  void SetState(int state);
  bool CanShow() const;

  // The offer's text: while shown, filled in with the sponsor and the amount in the
  // player's country's unit words (sponsorship), the amount and what it is (funding) or
  // the multiplier (work boost); in other states as written.
  std::string ShowDesc() const;
  // The accept button's label, and the tip shown once the offer is accepted.
  std::string ShowOprt() const;
  std::string EndDesc() const;

  int Kind() const { return kind_; }
  int State() const { return state_; }
  int Day() const { return day_; }
  int ArgsKey() const { return arg_key_; }
  std::int64_t ArgsNum() const { return arg_num_; }
  int ArgKey() const { return arg_key_; }
  std::int64_t ArgNum() const { return arg_num_; }
  const TimingKind* Conf() const;

 private:
  // Fills the arguments of a newly shown offer; false when there is nothing to offer.
  bool DrawArgs();

  int kind_ = TimingKindSpons;
  int state_ = TimingStateLast;
  int day_ = 0;
  int arg_key_ = 0;
  std::int64_t arg_num_ = 0;
};

class TimingMgr : public UnitMgr<ChiefData, TimingData> {
 public:
  explicit TimingMgr(ChiefData* main) : UnitMgr<ChiefData, TimingData>(main) {}
  // One cooling offer per offer kind, then a new countdown.
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void NextDay() override;
  // A new countdown, drawn from the configured range (both ends included).
  void Refresh();

  // The factor on the association's daily action-power gain: the work boost's while
  // it lasts, else 1.
  int WorkMul() const;

  int Cd() const { return cd_; }

 private:
  int cd_ = 0;
};
