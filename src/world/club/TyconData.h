// Club owners: wealthy backers who invest in their club by level and business state,
// and the choice of an owner for a club.
#pragma once

#include <string>

#include "config/TyconItem.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"

class ChiefData;
class ClubData;

class TyconData final : public UnitData<ChiefData> {
 public:
  explicit TyconData(ChiefData* main) : UnitData<ChiefData>(main) {}

  void Init(const TyconItem& conf);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  // The yearly re-roll of the business state, with news when an owned club is affected.
  void StateUpd();

  int ID() const { return id_; }
  int Club() const { return club_; }
  void Club(int value) { club_ = value; }
  int Level() const { return level_; }
  int State() const { return state_; }
  const TyconItem* Conf() const;
  std::string Name() const;
  int Cntry() const;
  bool OfMaster() const;
  ::ClubData* ClubData() const;

 private:
  int id_ = 0;
  int club_ = 0;
  int level_ = 0;
  int state_ = 0;
};

class TyconMgr : public UnitMgr<ChiefData, TyconData> {
 public:
  explicit TyconMgr(ChiefData* main) : UnitMgr<ChiefData, TyconData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
};

struct TyconTool {
  // An owner for the club, drawn by weight; none when no owner fits. With init the
  // candidates are the free owners of the club's country; otherwise every free owner
  // of the world whose reach and state allow it.
  static TyconData* RandomTycon(const ClubData& club, bool init);
};
