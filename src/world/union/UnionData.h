// An association: the world body, a continent, a region or a country. It holds its
// action power and money (the player's two resources, for his own country), the
// records of the awards it gives and the ids of its competitions and members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/IdentSet.h"
#include "framework/Ordered.h"
#include "framework/UnitData.h"
#include "world/record/GAwardData.h"

class ChiefData;
class MatchData;

class UnionData : public UnitData<ChiefData> {
 public:
  explicit UnionData(ChiefData* main) : UnitData<ChiefData>(main) {}

  // New game: power and money 0, empty sets, one empty record per award row of this
  // association whose `load` is above 0.
  void Init(int union_id);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  void Reset() override;
  // Gives every award whose row falls on today's month-day.
  void NextDay() override;
  virtual void CalcAward(GAwardData& award);

  // Adds without any check (a negative amount pays); for the player's country the
  // root announces the new total.
  void AddMoney(std::int64_t amount);
  void AddPower(int amount);

  std::string UnionName() const;
  std::vector<MatchData*> Matchs() const;

  int Union() const { return union_; }
  int Power() const { return power_; }
  std::int64_t Money() const { return money_; }
  OrderedMap<int, GAwardData>& Awards() { return awards_; }
  const OrderedMap<int, GAwardData>& Awards() const { return awards_; }
  IdentSet& MatchSet() { return matchs_; }
  const IdentSet& MatchSet() const { return matchs_; }
  IdentSet& MemberSet() { return members_; }
  const IdentSet& MemberSet() const { return members_; }

 protected:
  int union_ = 0;
  int power_ = 0;
  std::int64_t money_ = 0;
  OrderedMap<int, GAwardData> awards_;
  IdentSet matchs_;
  IdentSet members_;
};
