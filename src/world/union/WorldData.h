// The world body (association 0): ranks countries, competitions and clubs every month
// and gives the world awards on their days.
#pragma once

#include <vector>

#include "config/AwardItem.h"
#include "world/union/UnionData.h"

class CntryData;

class WorldData final : public UnionData {
 public:
  explicit WorldData(ChiefData* main) : UnionData(main) {}

  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void NextMonth() override;
  void CalcAward(GAwardData& award) override;
  // The impact of one place of a world award.
  int CalcAward(const AwardRank& row) const;

  void CntryRank(bool init);
  void MatchRank(bool init);
  void ClubRank(bool init);

  int Impact() const;
  std::vector<CntryData*> Members() const;
};
