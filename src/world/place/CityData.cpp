/*
 * Keeps the policies a city holds together with the sums they add up to, and draws cities by
 * either. CalcPolicy builds the sums from nothing when a city is set up or loaded, while AddPolicy
 * and DelPolicy adjust them one row at a time, so the set and the sums have to move in step. Clubs
 * and grounds are held as ids and looked up in their managers on demand. CityMgr fills itself from
 * the config tables or from a save.
 */
#include "world/place/CityData.h"

#include "config/ConfManager.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/GameToolSave.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/club/ClubMgr.h"
#include "world/place/FieldData.h"
#include "world/union/CntryData.h"

void CityData::Init(const CityItem& conf) {
  Reset();
  // Reset empties the policies alone, so these two sets are cleared here; otherwise an object set
  // up twice would keep its earlier clubs and grounds.
  clubs_.Clear();
  fields_.Clear();
  id_ = conf.id;
  policys_.Add(conf.policys);
  CalcPolicy();
}

void CityData::Init(const JsonObject* table) {
  Reset();
  clubs_.Clear();
  fields_.Clear();
  DataTool::Parse(table, "id", id_, 0);
  policys_.Parse(table, "policys");
  CalcPolicy();
}

JsonObjectPtr CityData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void CityData::PackTo(W& w) const {
  // Clubs, grounds and the sums are not saved: a loaded city starts with both sets empty and works
  // its sums out from the policies.
  w.Put("id", id_);
  DataTool::EncodeTo(w, "policys", policys_.idents);
}
template void CityData::PackTo(Json::TreeWriter&) const;
template void CityData::PackTo(Json::TextWriter&) const;

// An id without a config row adds nothing but stays in the set. With a default of 50 and rows
// adding 10 and -5, the index ends at 55.
void CityData::CalcPolicy() {
  auto& conf = ConfManager::Instance();
  eff_player_ = eff_coach_ = eff_judge_ = 0.0f;
  env_index_ = conf.GetConstInt("CityDefaultEnv");
  for (int id : policys_.idents) {
    const CityPolicy* row = conf.CityPolicys.Find(id);
    if (!row) continue;
    env_index_ += row->add_env;
    eff_player_ += row->eff_player;
    eff_coach_ += row->eff_coach;
    eff_judge_ += row->eff_judge;
  }
}

void CityData::AddPolicy(const CityPolicy& row) {
  // A policy already held must not be counted a second time.
  if (policys_.Has(row.id)) return;
  policys_.Add(row.id);
  env_index_ += row.add_env;
  eff_player_ += row.eff_player;
  eff_coach_ += row.eff_coach;
  eff_judge_ += row.eff_judge;
  if (OfMaster()) Main()->AppendNote(this, "GameNote4001", {Name(), row.do_desc, row.name});
}

void CityData::DelPolicy(const CityPolicy& row) {
  if (!policys_.Has(row.id)) return;
  policys_.Del(row.id);
  env_index_ -= row.add_env;
  eff_player_ -= row.eff_player;
  eff_coach_ -= row.eff_coach;
  eff_judge_ -= row.eff_judge;
  if (OfMaster()) Main()->AppendNote(this, "GameNote4002", {Name(), row.no_desc, row.name});
}

// Null for an id the config lacks; the getters below then give an empty name, level 0, country 0
// and false.
const CityItem* CityData::Conf() const { return ConfManager::Instance().CityItems.Find(id_); }
std::string CityData::Name() const { return Conf() ? Conf()->name : std::string(); }
int CityData::Level() const { return Conf() ? Conf()->level : 0; }
int CityData::Cntry() const { return Conf() ? Conf()->cntry : 0; }
bool CityData::OfMaster() const { return Conf() && Conf()->cntry == Main()->Chose(); }
::CntryData* CityData::CntryData() const { return Main()->CntryMgr().GetData(Cntry()); }

std::vector<ClubData*> CityData::Clubs() const {
  std::vector<ClubData*> list;
  for (int id : clubs_.idents) {
    if (ClubData* club = Main()->ClubMgr().GetData(id)) list.push_back(club);
  }
  return list;
}

std::vector<FieldData*> CityData::Fields() const {
  std::vector<FieldData*> list;
  for (int id : fields_.idents) {
    if (FieldData* field = Main()->FieldMgr().GetData(id)) list.push_back(field);
  }
  return list;
}

int CityTool::RandomCity(const ::CntryData& cntry) {
  const std::vector<CityData*> citys = cntry.Citys();
  CityData* city = GameTool::Random(citys, [](CityData* c) { return c->EnvIndex(); });
  return city ? city->ID() : -1;
}

CityData* CityTool::RandomCity(const ::CntryData& cntry, int void_count) {
  const std::vector<CityData*> citys = cntry.Citys();
  // With void_count 3, cities holding 3, 2 and 0 policies weigh 0, 1 and 1.
  return GameTool::Random(citys, [void_count](CityData* c) { return c->Policys().Count() != void_count ? 1 : 0; });
}

void CityMgr::Init() {
  Reset();
  const int chose = Main()->Chose();
  for (const auto& [id, row] : ConfManager::Instance().CityItems) {
    // A city with load 1 is in every game, one with load 0 only if its country is the chosen one,
    // so the choice must be made before this runs.
    if (row.load <= 0 && row.cntry != chose) continue;
    auto unit = std::make_unique<CityData>(Main());
    unit->Init(row);
    Datas().Set(id, std::move(unit));
  }
}

void CityMgr::Init(const JsonObject* table) {
  Reset();
  ChiefData* main = Main();
  GameTool::Decode(table, "datas", [main] { return std::make_unique<CityData>(main); }, &Datas());
}

JsonObjectPtr CityMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", Datas());
  return table;
}
