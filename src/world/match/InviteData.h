// A country's friendly-match offer: how many friendlies it may still play this year
// and the proposed opponents (stronger, similar, weaker).
#pragma once

#include <vector>

#include "framework/UnitData.h"

class ChiefData;

class InviteData : public UnitData<ChiefData> {
 public:
  explicit InviteData(ChiefData* main) : UnitData<ChiefData>(main) {}

  // A new offer: no opponents and the full yearly allowance.
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void Reset() override { rivals_.clear(); }

  int Kind() const { return kind_; }
  int Count() const { return count_; }
  void Count(int value) { count_ = value; }
  int Advert() const { return advert_; }
  const std::vector<int>& Rivals() const { return rivals_; }
  int Limit() const;

 private:
  int kind_ = 0;
  int count_ = 0;
  int advert_ = 0;
  std::vector<int> rivals_;
};
