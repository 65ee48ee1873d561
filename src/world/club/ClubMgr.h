// The registry of every club of a game, which also hands out the ids of founded clubs,
// and the club formulas: fan and member limits, keep cost, names, the club order and
// the founding of a new club.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/IdentSet.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"
#include "world/club/ClubData.h"

class CityData;
class CntryData;

class ClubMgr : public UnitMgr<ChiefData, ClubData> {
 public:
  explicit ClubMgr(ChiefData* main) : UnitMgr<ChiefData, ClubData>(main) {}

  // The id the next founded club receives; every read moves the counter on.
  int Index() { return index_++; }
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  // The saved members before the units ("index", "tycons"), so that a stepped save can
  // write the units after them one at a time (and then the offers, "pends", as units).
  JsonObjectPtr PackHead() const;
  // Stores the club under its id (replacing any club of that id) and attaches it.
  ClubData* Add(std::unique_ptr<ClubData> data);
  void Del(int id);

  IdentSet& Tycons() { return tycons_; }
  // Founded clubs offered to the player and not answered yet, by id: saved under
  // "pends", entered into the registry only when the player accepts.
  OrderedMap<int, std::unique_ptr<ClubData>>& Pends() { return pends_; }
  const OrderedMap<int, std::unique_ptr<ClubData>>& Pends() const { return pends_; }

 private:
  int index_ = 0;
  IdentSet tycons_;
  OrderedMap<int, std::unique_ptr<ClubData>> pends_;
};

struct ClubTool {
  static int FanLimit(float std_player);
  static int MemLimit(float std_player);
  static std::int64_t KeepCost(float std_player);
  // A club name not yet used in the city: the city's name key, "&" and a table name.
  static std::string RandomName(const CityData& city);
  // Negative when data1 ranks above data2 at the date.
  static int CompareClub(const ClubData& data1, const ClubData& data2, int date);
  // A new, unregistered club in a city of the country drawn by environment; none when
  // no city can be drawn, no owner fits an owner-backed club or the membership fee is
  // not positive.
  static std::unique_ptr<ClubData> CreateClub(CntryData& cntry);
  static std::unique_ptr<ClubData> CreateClub(CntryData& cntry, CityData& city);
};
