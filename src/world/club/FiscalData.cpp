#include "world/club/FiscalData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "config/ConfManager.h"
#include "framework/DataTool.h"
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
  auto table = JsonObject::Make();
  table->Set("tycon", tycon_);
  table->Set("state", state_);
  table->Set("money", money_);
  table->Set("expend", expend_);
  table->Set("income", income_);
  return table;
}

void FiscalData::AddExpend(std::int64_t money) {
  if (tycon_ == 0) return;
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
    if (row.ratio[0] <= r && r <= row.ratio[1]) {
      state_ = id;
      return;
    }
  }
}
