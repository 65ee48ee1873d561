/*
 * Loads club owners from the tables or a save, re-rolls their business state and draws an owner
 * for a club. The tie is kept on both sides: the club's books hold the owner's id and the owner
 * holds the club's id. RandomTycon reads both but sets neither, so the caller has to record the
 * choice.
 */
#include "world/club/TyconData.h"

#include <vector>

#include "config/ConfManager.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/GameToolSave.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/union/CntryData.h"

void TyconData::Init(const TyconItem& conf) {
  Reset();
  id_ = conf.id;
  level_ = conf.level;
  state_ = conf.state;
}

void TyconData::Init(const JsonObject* table) {
  Reset();
  DataTool::Parse(table, "id", id_, 0);
  DataTool::Parse(table, "level", level_, 0);
  DataTool::Parse(table, "state", state_, 0);
}

JsonObjectPtr TyconData::Pack() const {
  return Json::Tree(*this);
}

// The club id is left out of the save. A loaded owner starts without one and passes for free in
// RandomTycon until Club is called on him.
template <typename W>
void TyconData::PackTo(W& w) const {
  w.Put("id", id_);
  w.Put("level", level_);
  w.Put("state", state_);
}
template void TyconData::PackTo(Json::TreeWriter&) const;
template void TyconData::PackTo(Json::TextWriter&) const;

void TyconData::StateUpd() {
  const int old = state_;
  std::vector<const TyconState*> rows;
  for (const auto& [id, row] : ConfManager::Instance().TyconStates) rows.push_back(&row);
  const TyconState* drawn = GameTool::Random(rows, [](const TyconState* row) { return row->weight; });
  // Without a drawable state the owner keeps the one he has.
  if (!drawn) return;
  state_ = drawn->id;
  // The draw may return the state he already had, which is no news; an owner without a club
  // changes state silently.
  if (state_ == old || club_ <= 0) return;
  const ::ClubData* club = ClubData();
  const std::string club_name = club ? club->Name() : std::string();
  // The note follows the sign of the new state, not the direction of the change: going from 2 to 1
  // still brings GameNote5001, and a change to 0 brings no note.
  if (state_ > 0) {
    Main()->AppendNote(this, "GameNote5001", {Name(), club_name});
  } else if (state_ < 0) {
    Main()->AppendNote(this, "GameNote5002", {Name(), club_name});
  }
}

const TyconItem* TyconData::Conf() const { return ConfManager::Instance().TyconItems.Find(id_); }
std::string TyconData::Name() const { return Conf() ? Conf()->name : std::string(); }
int TyconData::Cntry() const { return Conf() ? Conf()->cntry : 0; }
bool TyconData::OfMaster() const { return Conf() && Conf()->cntry == Main()->Chose(); }
::ClubData* TyconData::ClubData() const { return club_ > 0 ? Main()->ClubMgr().GetData(club_) : nullptr; }

void TyconMgr::Init() {
  Reset();
  const int chose = Main()->Chose();
  for (const auto& [id, row] : ConfManager::Instance().TyconItems) {
    if (row.load <= 0 && row.cntry != chose) continue;
    auto unit = std::make_unique<TyconData>(Main());
    unit->Init(row);
    Datas().Set(id, std::move(unit));
  }
}

void TyconMgr::Init(const JsonObject* table) {
  Reset();
  ChiefData* main = Main();
  GameTool::Decode(table, "datas", [main] { return std::make_unique<TyconData>(main); }, &Datas());
}

JsonObjectPtr TyconMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", Datas());
  return table;
}

TyconData* TyconTool::RandomTycon(const ClubData& club, bool init) {
  ChiefData* main = club.Main();
  auto& conf = ConfManager::Instance();
  const ClubLevel* level_row = conf.ClubLevels.Find(club.Level());
  // The club's level must name both ends of an owner level range, otherwise no owner is drawn.
  if (!level_row || level_row->tycon_level.size() < 2) return nullptr;
  const int low = level_row->tycon_level[0];
  const int high = level_row->tycon_level[1];
  const int present = club.Fiscal().Tycon();
  const CntryData* cntry = club.UnionData();
  // Free, not the present owner, and within the level range, ends included. A member-owned club
  // holds a negative number as its owner field, which matches no positive owner id.
  auto fits = [&](const TyconData& t) {
    return t.Club() <= 0 && t.ID() != present && low <= t.Level() && t.Level() <= high;
  };
  if (init) {
    if (!cntry) return nullptr;
    const std::vector<TyconData*> owners = cntry->Tycons();
    // At a founding the fitting owners of the country have equal chances, and their business state
    // is not looked at.
    return GameTool::Random(owners, [&](TyconData* t) { return fits(*t) ? 1 : 0; });
  }
  std::vector<TyconData*> owners;
  for (auto& [id, unit] : main->TyconMgr().Datas()) owners.push_back(unit.get());
  const int club_cont = cntry ? cntry->Cont() : 0;
  const int club_cntry = club.Union();
  // The weight is the owner's level, so a level 4 owner is twice as likely as a level 2 one; a
  // negative state rules him out.
  return GameTool::Random(owners, [&](TyconData* t) {
    if (!fits(*t) || t->State() < 0) return 0;
    const TyconLevel* reach = conf.TyconLevels.Find(t->Level());
    // The club's own country is open to him at any level. The level row can add the whole world or
    // his home continent; without such a row he stays within his country.
    bool allowed = t->Cntry() == club_cntry;
    if (reach && reach->can_world > 0) allowed = true;
    if (reach && reach->can_cont > 0) {
      const CntryData* home = main->CntryMgr().GetData(t->Cntry());
      if (home && home->Cont() == club_cont) allowed = true;
    }
    return allowed ? t->Level() : 0;
  });
}
