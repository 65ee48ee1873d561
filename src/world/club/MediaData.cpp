/*
 * Loads media outlets from the tables or a save and moves their impact within limits. The level is
 * not saved: it is worked out again from the impact after a load and after UpdImpact. The name and
 * country are looked up in the tables by id.
 */
#include "world/club/MediaData.h"

#include <algorithm>
#include <cstdint>

#include "config/ConfManager.h"
#include "framework/DataTool.h"
#include "framework/GameToolSave.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"

void MediaData::Init(const MediaItem& conf) {
  Reset();
  awards_.Clear();
  id_ = conf.id;
  impact_ = conf.impact;
  // Must follow the assignment of impact_, which CalcLevel reads.
  level_ = CalcLevel();
}

void MediaData::Init(const JsonObject* table) {
  Reset();
  awards_.Clear();
  DataTool::Parse(table, "id", id_, 0);
  DataTool::Parse(table, "impact", impact_, 0);
  level_ = CalcLevel();
}

JsonObjectPtr MediaData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void MediaData::PackTo(W& w) const {
  w.Put("id", id_);
  w.Put("impact", impact_);
}
template void MediaData::PackTo(Json::TreeWriter&) const;
template void MediaData::PackTo(Json::TextWriter&) const;

// Returns the first band that holds the impact, both ends included. Outside all bands it falls
// back to the first level of the table, and to -1 when the table is empty. With level 1 for 0 to
// 99 and level 2 for 100 to 199, an impact of 150 gives 2 and an impact of 250 gives 1.
int MediaData::CalcLevel() const {
  int level = -1;
  bool first = true;
  for (const auto& [lvl, row] : ConfManager::Instance().MediaLevels) {
    if (first) {
      level = lvl;
      first = false;
    }
    if (row.dw_impact <= impact_ && impact_ <= row.up_impact) return lvl;
  }
  return level;
}

void MediaData::UpdImpact(int value) {
  auto& conf = ConfManager::Instance();
  // Summed in 64 bits so that a large change cannot wrap before the limits apply; after them the
  // value fits an int again.
  std::int64_t sum = static_cast<std::int64_t>(impact_) + value;
  sum = std::max<std::int64_t>(sum, conf.GetConstInt("ImpactDwLimit"));
  // When the limits cross, the upper one wins.
  sum = std::min<std::int64_t>(sum, conf.GetConstInt("ImpactUpLimit"));
  impact_ = static_cast<int>(sum);
  level_ = CalcLevel();
}

// Null when the tables have no row for the id; the getters below then give an empty name, country
// 0 and false.
const MediaItem* MediaData::Conf() const { return ConfManager::Instance().MediaItems.Find(id_); }
std::string MediaData::Name() const { return Conf() ? Conf()->name : std::string(); }
int MediaData::Cntry() const { return Conf() ? Conf()->cntry : 0; }
bool MediaData::OfMaster() const { return Conf() && Conf()->cntry == Main()->Chose(); }

std::vector<const AwardItem*> MediaData::Awards() const {
  std::vector<const AwardItem*> list;
  for (int id : awards_.idents) {
    if (const AwardItem* row = ConfManager::Instance().AwardItem1s.Find(id)) list.push_back(row);
  }
  return list;
}

void MediaMgr::Init() {
  Reset();
  const int chose = Main()->Chose();
  for (const auto& [id, row] : ConfManager::Instance().MediaItems) {
    // Outlets of the chosen country are loaded whatever their load value; others need a positive
    // one.
    if (row.load <= 0 && row.cntry != chose) continue;
    auto unit = std::make_unique<MediaData>(Main());
    unit->Init(row);
    Datas().Set(id, std::move(unit));
  }
}

void MediaMgr::Init(const JsonObject* table) {
  Reset();
  ChiefData* main = Main();
  GameTool::Decode(table, "datas", [main] { return std::make_unique<MediaData>(main); }, &Datas());
}

JsonObjectPtr MediaMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", Datas());
  return table;
}
