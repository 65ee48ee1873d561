/*
 * Books a club's income and expenditure into a balance and two running totals, and derives the
 * finance state from the totals. Settling resets nothing, so the ratio covers all bookings so far.
 */
#include "world/club/FiscalData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "config/ConfManager.h"
#include "framework/DataTool.h"
#include "framework/JsonOut.h"
#include "world/NumTool.h"

void FiscalData::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "tycon", tycon_, 0);
  DataTool::Parse(table, "state", state_, 0);
  DataTool::Parse(table, "money", money_, std::int64_t{0});
  DataTool::Parse(table, "expend", expend_, std::int64_t{0});
  DataTool::Parse(table, "income", income_, std::int64_t{0});
  money_ = NumTool::Money(money_);
  expend_ = NumTool::Money(expend_);
  income_ = NumTool::Money(income_);
}

JsonObjectPtr FiscalData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void FiscalData::PackTo(W& w) const {
  w.Put("tycon", tycon_);
  w.Put("state", state_);
  w.Put("money", money_);
  w.Put("expend", expend_);
  w.Put("income", income_);
}
// The template body is visible in this source alone, so a further writer type needs its own
// instantiation here to link.
template void FiscalData::PackTo(Json::TreeWriter&) const;
template void FiscalData::PackTo(Json::TextWriter&) const;

void FiscalData::AddExpend(std::int64_t money) {
  if (tycon_ == 0) return;
  // INT64_MIN has no positive counterpart, so it is replaced by INT64_MAX instead of being
  // negated.
  money_ = NumTool::SatAdd(money_, money == INT64_MIN ? INT64_MAX : -money);
  expend_ = NumTool::SatAdd(expend_, money);
}

void FiscalData::AddIncome(std::int64_t money) {
  if (tycon_ == 0) return;
  money_ = NumTool::SatAdd(money_, money);
  income_ = NumTool::SatAdd(income_, money);
}

void FiscalData::DoSettle() {
  const float r = static_cast<float>(income_) / static_cast<float>(expend_);
  // 0 / 0 gives NaN, which no band holds, so the state stays.
  for (const auto& [id, row] : ConfManager::Instance().ClubStates) {
    if (row.ratio.size() < 2) continue;
    // Both ends belong to the band, so where two bands share an edge the first in table order
    // wins. Income 300 against expenditure 200 is looked up as 1.5.
    if (row.ratio[0] <= r && r <= row.ratio[1]) {
      state_ = id;
      return;
    }
  }
}
