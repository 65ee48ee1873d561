/*
 * Holds the grounds, counts their works down day by day and links each ground to its owner. The
 * kind of owner in omain_ decides which manager owner_ is looked up in, both when linking and when
 * unlinking. FieldMgr picks the grounds of a new game from config or reads them from a save; Add
 * and Del keep the owner's link in step with the manager's own list.
 */
#include "world/place/FieldData.h"

#include "config/ConfManager.h"
#include "framework/DataTool.h"
#include "framework/GameToolSave.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

void FieldData::Init(const FieldItem& conf) {
  state_ = 0;
  // -1 with state 0 means no works; NextDay passes over any count of 0 or less.
  stday_ = -1;
  id_ = conf.id;
  name_ = conf.name;
  omain_ = conf.omain;
  owner_ = conf.owner;
  status_ = conf.status;
  ceiling_ = conf.ceiling;
  soilhot_ = conf.soilhot;
  capacity_ = conf.capacity;
}

void FieldData::Init(const JsonObject* table) {
  DataTool::Parse(table, "id", id_, 0);
  DataTool::Parse(table, "name", name_, std::string_view{});
  DataTool::Parse(table, "omain", omain_, 0);
  DataTool::Parse(table, "owner", owner_, 0);
  DataTool::Parse(table, "state", state_, 0);
  DataTool::Parse(table, "stday", stday_, 0);
  DataTool::Parse(table, "status", status_, 0);
  DataTool::Parse(table, "ceiling", ceiling_, 0);
  DataTool::Parse(table, "soilhot", soilhot_, 0);
  DataTool::Parse(table, "capacity", capacity_, 0);
}

JsonObjectPtr FieldData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void FieldData::PackTo(W& w) const {
  w.Put("id", id_);
  w.Put("name", name_);
  w.Put("omain", omain_);
  w.Put("owner", owner_);
  w.Put("state", state_);
  w.Put("stday", stday_);
  w.Put("status", status_);
  w.Put("ceiling", ceiling_);
  w.Put("soilhot", soilhot_);
  w.Put("capacity", capacity_);
}
template void FieldData::PackTo(Json::TreeWriter&) const;
template void FieldData::PackTo(Json::TextWriter&) const;

// Works finish on the call that brings the count to 0, so a count of 3 takes three calls. For
// state 400005000 the kind is 4 and the value 5000, which turns a capacity of 20000 into 25000.
void FieldData::NextDay() {
  if (stday_ <= 0) return;
  --stday_;
  if (stday_ != 0) return;
  switch (StKind()) {
    case FieldStateCapacity: {
      // Added in 64 bits, since the int sum could overflow before the cap is applied.
      const std::int64_t sum = static_cast<std::int64_t>(capacity_) + StDay();
      capacity_ = static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
      break;
    }
    case FieldStateSoilhot: soilhot_ = 1; break;
    case FieldStateCeiling: ceiling_ = 1; break;
    // Other kinds, FieldStateBuild among them, change no facility; the works are just cleared
    // below.
    default: break;
  }
  state_ = 0;
  stday_ = -1;
}

// The owner must already be in its manager, or no link is made. A city collects many ground ids,
// while a country or club is handed a single one.
void FieldData::AttachData() {
  switch (omain_) {
    case FieldMainCntry:
      if (CntryData* c = Main()->CntryMgr().GetData(owner_)) c->Field(id_);
      break;
    case FieldMainCity:
      if (CityData* c = Main()->CityMgr().GetData(owner_)) c->FieldSet().Add(id_);
      break;
    case FieldMainClub:
      if (ClubData* c = Main()->ClubMgr().GetData(owner_)) c->Field(id_);
      break;
    default: break;
  }
}

void FieldData::DetachData() {
  switch (omain_) {
    case FieldMainCntry:
      if (CntryData* c = Main()->CntryMgr().GetData(owner_)) c->Field(0);
      break;
    case FieldMainCity:
      if (CityData* c = Main()->CityMgr().GetData(owner_)) c->FieldSet().Del(id_);
      break;
    case FieldMainClub:
      if (ClubData* c = Main()->ClubMgr().GetData(owner_)) c->Field(0);
      break;
    default: break;
  }
}

// Goes by the ground id the master country holds, not by omain_ and owner_; false while there is
// no master.
bool FieldData::OfMaster() const {
  const CntryData* master = Main()->Master();
  return master && master->Field() == id_;
}

void FieldMgr::Init() {
  Reset();
  auto& conf = ConfManager::Instance();
  const int chose = Main()->Chose();
  auto city_of_chose = [&](int city) {
    const CityItem* row = conf.CityItems.Find(city);
    return row && row->cntry == chose;
  };
  // Ownership is traced through the config tables, so this does not depend on clubs or cities
  // being loaded first. It only fills the list and does not call AttachData.
  for (const auto& [id, row] : conf.FieldItems) {
    bool take = row.load > 0;
    if (!take && row.omain == FieldMainCntry) take = row.owner == chose;
    if (!take && row.omain == FieldMainCity) take = city_of_chose(row.owner);
    if (!take && row.omain == FieldMainClub) {
      const ClubItem* club = conf.ClubItems.Find(row.owner);
      // A club's ground comes along if the club's union_ is the chosen country or its city lies
      // there.
      take = club && (club->union_ == chose || city_of_chose(club->city));
    }
    if (!take) continue;
    auto unit = std::make_unique<FieldData>(Main());
    unit->Init(row);
    Datas().Set(id, std::move(unit));
  }
}

void FieldMgr::Init(const JsonObject* table) {
  Reset();
  ChiefData* main = Main();
  GameTool::Decode(table, "datas", [main] { return std::make_unique<FieldData>(main); }, &Datas());
}

JsonObjectPtr FieldMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", Datas());
  return table;
}

void FieldMgr::Add(std::unique_ptr<FieldData> data) {
  if (!data) return;
  // The id is read before the move below empties data.
  const int id = data->ID();
  FieldData* field = Datas().Set(id, std::move(data)).get();
  field->AttachData();
}

void FieldMgr::Del(int id) {
  // Unlinking needs the ground's owner fields, so it comes before the removal.
  if (FieldData* field = GetData(id)) field->DetachData();
  Remove(id);
}
