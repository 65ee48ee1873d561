// Continental and regional associations. A continent's association id is its row id;
// a region's is its row's `union`. Regions hold award records but give no award.
#pragma once

#include <string>
#include <vector>

#include "config/ContItem.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"
#include "world/union/UnionData.h"

class CntryData;

class ContData final : public UnionData {
 public:
  explicit ContData(ChiefData* main) : UnionData(main) {}

  void Init(const ContItem& conf);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  // The yearly ceremony of one of the continent's awards.
  void CalcAward(GAwardData& award) override;

  int ID() const { return id_; }
  // The row; none when the tables no longer hold it.
  const ContItem* Conf() const;
  std::string Name() const;
  int Impact() const;
  std::vector<CntryData*> Members() const;

 private:
  int id_ = 0;
};

class AreaData final : public UnionData {
 public:
  explicit AreaData(ChiefData* main) : UnionData(main) {}

  void Init(const AreaItem& conf);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  int ID() const { return id_; }
  const AreaItem* Conf() const;
  std::string Name() const;
  int Cont() const;
  std::vector<CntryData*> Members() const;

 private:
  int id_ = 0;
};

class ContMgr : public UnitMgr<ChiefData, ContData> {
 public:
  explicit ContMgr(ChiefData* main) : UnitMgr<ChiefData, ContData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
};

class AreaMgr : public UnitMgr<ChiefData, AreaData> {
 public:
  explicit AreaMgr(ChiefData* main) : UnitMgr<ChiefData, AreaData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
};
