/*
 * Builds, saves and restores the continental and regional associations and resolves their member
 * ids to countries. A unit starts either from its configuration row or from a saved table, and
 * UnionData does the shared part of both. The only thing a unit adds to the saved state is its id:
 * its name and its other row values are looked up through Conf() on each call. The managers
 * therefore drop loaded units whose row cannot be found.
 */
#include "world/union/ContData.h"

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/GameToolSave.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/season/award/YearAward.h"
#include "world/union/CntryData.h"

namespace {

// Ids that find no country are passed over, so the list can be shorter than the set; it keeps the
// set's order and holds no nulls.
std::vector<CntryData*> MembersOf(const ChiefData* main, const IdentSet& members) {
  std::vector<CntryData*> list;
  for (int id : members.idents) {
    if (CntryData* c = main->CntryMgr().GetData(id)) list.push_back(c);
  }
  return list;
}

// A saved continent or region whose row is gone cannot be named or weighed; it is left
// out of the game rather than kept without its row.
template <typename Mgr>
void DropUnitsWithoutRow(Mgr& mgr, const char* what) {
  // The ids are gathered first because removing from the registry while walking it would disturb
  // the walk.
  std::vector<int> gone;
  for (auto& [id, unit] : mgr.Datas()) {
    if (!unit->Conf()) gone.push_back(id);
  }
  for (int id : gone) {
    engine::Log::Error(std::string("saved ") + what + " " + std::to_string(id) + " has no configuration row; left out");
    mgr.Remove(id);
  }
}

}  // namespace

// Reset has to come first: UnionData::Init adds award records without clearing those already held.
void ContData::Init(const ContItem& conf) {
  Reset();
  UnionData::Init(conf.id);
  id_ = conf.id;
}

void ContData::Init(const JsonObject* table) {
  Reset();
  UnionData::Init(table);
  DataTool::Parse(table, "id", id_);
}

JsonObjectPtr ContData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void ContData::PackTo(W& w) const {
  UnionData::PackTo(w);
  w.Put("id", id_);
}
// The template body lives in this source file, so the two writers it is used with are instantiated
// here for other sources to link.
template void ContData::PackTo(Json::TreeWriter&) const;
template void ContData::PackTo(Json::TextWriter&) const;

void ContData::CalcAward(GAwardData& award) { YearAward::Give(*this, award); }

const ContItem* ContData::Conf() const { return ConfManager::Instance().ContItems.Find(id_); }
std::string ContData::Name() const { return Conf() ? Conf()->name : std::string(); }
int ContData::Impact() const { return Conf() ? Conf()->impact : 0; }
std::vector<CntryData*> ContData::Members() const { return MembersOf(Main(), members_); }

void AreaData::Init(const AreaItem& conf) {
  Reset();
  // A region's association id and row id can differ: awards are found by the first, Conf()
  // searches by the second.
  UnionData::Init(conf.union_);
  id_ = conf.id;
}

void AreaData::Init(const JsonObject* table) {
  Reset();
  UnionData::Init(table);
  DataTool::Parse(table, "id", id_);
}

JsonObjectPtr AreaData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void AreaData::PackTo(W& w) const {
  UnionData::PackTo(w);
  w.Put("id", id_);
}
template void AreaData::PackTo(Json::TreeWriter&) const;
template void AreaData::PackTo(Json::TextWriter&) const;

const AreaItem* AreaData::Conf() const { return ConfManager::Instance().AreaItems.Find(id_); }
std::string AreaData::Name() const { return Conf() ? Conf()->name : std::string(); }
int AreaData::Cont() const { return Conf() ? Conf()->cont : 0; }
std::vector<CntryData*> AreaData::Members() const { return MembersOf(Main(), members_); }

void ContMgr::Init() {
  Reset();
  for (const auto& [id, row] : ConfManager::Instance().ContItems) {
    auto unit = std::make_unique<ContData>(Main());
    unit->Init(row);
    Datas().Set(id, std::move(unit));
  }
}

void ContMgr::Init(const JsonObject* table) {
  Reset();
  ChiefData* main = Main();
  GameTool::Decode(table, "datas", [main] { return std::make_unique<ContData>(main); }, &Datas());
  // Runs after decoding, since Conf() needs the id read from the save.
  DropUnitsWithoutRow(*this, "continent");
}

JsonObjectPtr ContMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", Datas());
  return table;
}

void AreaMgr::Init() {
  Reset();
  for (const auto& [id, row] : ConfManager::Instance().AreaItems) {
    auto unit = std::make_unique<AreaData>(Main());
    unit->Init(row);
    Datas().Set(id, std::move(unit));
  }
}

void AreaMgr::Init(const JsonObject* table) {
  Reset();
  ChiefData* main = Main();
  GameTool::Decode(table, "datas", [main] { return std::make_unique<AreaData>(main); }, &Datas());
  DropUnitsWithoutRow(*this, "region");
}

JsonObjectPtr AreaMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", Datas());
  return table;
}
