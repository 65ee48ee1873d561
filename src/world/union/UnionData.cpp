/*
 * Keeps the state that associations share: power, money, award records and the id sets of
 * competitions and members. Init fills it from the award rows or from a save, and the daily step
 * hands each award due today to the virtual CalcAward. The two id sets are not written by PackTo,
 * and loading leaves them empty.
 */
#include "world/union/UnionData.h"

#include <algorithm>
#include <cstdint>

#include "config/ConfManager.h"
#include "framework/DataTool.h"
#include "framework/JsonOut.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/match/MatchMgr.h"
#include "world/record/RecordTool.h"

void UnionData::Init(int union_id) {
  power_ = 0;
  money_ = 0;
  matchs_.Clear();
  members_.Clear();
  union_ = union_id;
  const auto* rows = ConfManager::Instance().AwardItem2s.Find(union_id);
  if (!rows) return;
  for (const AwardItem& row : *rows) {
    if (row.load <= 0) continue;
    GAwardData award;
    award.Init(row.id);
    awards_.Set(row.id, std::move(award));
  }
}

void UnionData::Init(const JsonObject* table) {
  matchs_.Clear();
  members_.Clear();
  // Without a table the id, power, money and awards stay as they were; only the two sets have been
  // emptied.
  if (!table) return;
  DataTool::Parse(table, "union", union_);
  DataTool::Parse(table, "power", power_);
  DataTool::Parse(table, "money", money_);
  money_ = NumTool::Money(money_);
  RecordTool::ReadMap(table, "awards", awards_);
}

JsonObjectPtr UnionData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void UnionData::PackTo(W& w) const {
  w.Put("union", union_);
  w.Put("power", power_);
  w.Put("money", money_);
  RecordTool::WriteMap(w, "awards", awards_);
}
template void UnionData::PackTo(Json::TreeWriter&) const;
template void UnionData::PackTo(Json::TextWriter&) const;

void UnionData::Reset() { awards_.Clear(); }

void UnionData::NextDay() {
  // Drops the year from a date such as 20240315, leaving 315 to compare with the award's
  // month-day.
  const int today = Main()->Today() % 10000;
  // A ceremony never adds or removes award records, so the map can be walked directly;
  // the ids are still taken first so a record is looked up afresh.
  for (int id : awards_.Keys()) {
    GAwardData* award = awards_.Find(id);
    if (award && award->Date() == today) CalcAward(*award);
  }
}

// Does nothing unless overridden, so a due award then passes without a ceremony.
void UnionData::CalcAward(GAwardData&) {}

void UnionData::AddMoney(std::int64_t amount) {
  money_ = NumTool::SatAdd(money_, amount);
  if (union_ == Main()->Chose()) Main()->DoMoneyChange(money_);
}

void UnionData::AddPower(int amount) {
  // Summed in 64 bits so that the clamp sees the true total: 2147483647 plus 10 stays 2147483647
  // instead of overflowing.
  const std::int64_t sum = static_cast<std::int64_t>(power_) + amount;
  power_ = static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
  if (union_ == Main()->Chose()) Main()->DoPowerChange(power_);
}

std::string UnionData::UnionName() const {
  const UnionItem* row = ConfManager::Instance().UnionItems.Find(union_);
  return row ? row->name : std::string();
}

std::vector<MatchData*> UnionData::Matchs() const {
  std::vector<MatchData*> list;
  for (int id : matchs_.idents) {
    if (MatchData* m = Main()->MatchMgr().GetData(id)) list.push_back(m);
  }
  return list;
}
