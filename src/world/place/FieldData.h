// A football ground owned by a club, a city or a country (the national ground), with
// its facilities and an optional piece of works that completes after some days.
#pragma once

#include <string>

#include "config/FieldItem.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"

class ChiefData;

// Owner kinds of a ground.
enum FieldMainEnum { FieldMainClub = 1, FieldMainCity = 2, FieldMainCntry = 3 };
// Works kinds: the kind and its value are packed into `state`.
enum FieldStateEnum { FieldStateNone = 0, FieldStateBuild = 1, FieldStateCeiling = 2, FieldStateSoilhot = 3, FieldStateCapacity = 4 };

struct FieldTool {
  static constexpr int FieldStateStd = 100000000;
};

class FieldData final : public UnitData<ChiefData> {
 public:
  explicit FieldData(ChiefData* main) : UnitData<ChiefData>(main) {}

  void Init(const FieldItem& conf);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  void NextDay() override;

  void AttachData();
  void DetachData();

  int ID() const { return id_; }
  const std::string& Name() const { return name_; }
  int Omain() const { return omain_; }
  int Owner() const { return owner_; }
  int State() const { return state_; }
  int Stday() const { return stday_; }
  int Status() const { return status_; }
  int Ceiling() const { return ceiling_; }
  int Soilhot() const { return soilhot_; }
  int Capacity() const { return capacity_; }
  int StKind() const { return state_ / FieldTool::FieldStateStd; }
  int StDay() const { return state_ % FieldTool::FieldStateStd; }
  bool OfMaster() const;

 private:
  int id_ = 0;
  std::string name_;
  int omain_ = 0;
  int owner_ = 0;
  int state_ = 0;
  int stday_ = -1;
  int status_ = 0;
  int ceiling_ = 0;
  int soilhot_ = 0;
  int capacity_ = 0;
};

class FieldMgr : public UnitMgr<ChiefData, FieldData> {
 public:
  explicit FieldMgr(ChiefData* main) : UnitMgr<ChiefData, FieldData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  // Registers and attaches; removes and detaches.
  void Add(std::unique_ptr<FieldData> data);
  void Del(int id);
};
