// A country's friendly-match offer: how many friendlies it may still play this year
// and the proposed opponents (stronger, similar, weaker).
#pragma once

#include <string>
#include <vector>

#include "framework/UnitData.h"

class ChiefData;
class ClubData;
class CntryData;

class InviteData final : public UnitData<ChiefData> {
 public:
  explicit InviteData(ChiefData* main) : UnitData<ChiefData>(main) {}

  // A new offer: no opponents and the full yearly allowance.
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  void Reset() override { rivals_.clear(); }

  // A new year: the full allowance and three new opponents.
  void Update(const CntryData& cntry);
  // Draws a stronger, a similar and a weaker opponent by world rank; without force,
  // only when none are stored.
  void Refresh(const CntryData& cntry, bool force);
  void Update(const ClubData& club);
  void Refresh(const ClubData& club, bool force);
  // Untranslated name of a side: a club's name for kind 1, else a country's name key.
  std::string FightName(int kind, int id) const;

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
