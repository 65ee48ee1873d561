// A city: where clubs sit, people are born and grounds stand. Its policies give it an
// environment index (its weight when a city is drawn for a new club or person) and
// three growth effects on its country's registrations.
#pragma once

#include <string>
#include <vector>

#include "config/CityItem.h"
#include "framework/IdentSet.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"

class ChiefData;
class ClubData;
class CntryData;
class FieldData;

class CityData final : public UnitData<ChiefData> {
 public:
  explicit CityData(ChiefData* main) : UnitData<ChiefData>(main) {}

  void Init(const CityItem& conf);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  void Reset() override { policys_.Clear(); }

  void CalcPolicy();
  void AddPolicy(const CityPolicy& row);
  void DelPolicy(const CityPolicy& row);

  int ID() const { return id_; }
  int EnvIndex() const { return env_index_; }
  float EffPlayer() const { return eff_player_; }
  float EffCoach() const { return eff_coach_; }
  float EffJudge() const { return eff_judge_; }
  IdentSet& Policys() { return policys_; }
  const IdentSet& Policys() const { return policys_; }
  IdentSet& ClubSet() { return clubs_; }
  IdentSet& FieldSet() { return fields_; }
  const IdentSet& ClubSet() const { return clubs_; }

  const CityItem* Conf() const;
  std::string Name() const;
  int Level() const;
  int Cntry() const;
  bool OfMaster() const;
  std::vector<ClubData*> Clubs() const;
  std::vector<FieldData*> Fields() const;
  ::CntryData* CntryData() const;

 private:
  int id_ = 0;
  int env_index_ = 0;
  float eff_player_ = 0.0f;
  float eff_coach_ = 0.0f;
  float eff_judge_ = 0.0f;
  IdentSet policys_;
  IdentSet clubs_;
  IdentSet fields_;
};

struct CityTool {
  // A city id of the country drawn by environment index, or -1 when none can be drawn.
  static int RandomCity(const ::CntryData& cntry);
  // A city of the country whose number of held policies differs from void_count,
  // drawn evenly; none when there is no such city.
  static CityData* RandomCity(const ::CntryData& cntry, int void_count);
};

class CityMgr : public UnitMgr<ChiefData, CityData> {
 public:
  explicit CityMgr(ChiefData* main) : UnitMgr<ChiefData, CityData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
};
