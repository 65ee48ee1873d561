// A club's money and owner field. The owner field is the owner's id when positive,
// minus the number of members when negative and 0 when the club has neither; money is
// booked only while that field is not 0.
#pragma once

#include <cstdint>

#include "framework/SaveData.h"

class FiscalData final : public SaveData {
 public:
  void Init() {
    tycon_ = 0;
    state_ = 0;
    money_ = 0;
    expend_ = 0;
    income_ = 0;
  }
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  void AddExpend(std::int64_t money);
  void AddIncome(std::int64_t money);
  // Recomputes the finance band from the lifetime ratio of income to expenditure.
  void DoSettle();

  int Tycon() const { return tycon_; }
  void Tycon(int value) { tycon_ = value; }
  int State() const { return state_; }
  std::int64_t Money() const { return money_; }
  std::int64_t Expend() const { return expend_; }
  std::int64_t Income() const { return income_; }

 private:
  int tycon_ = 0;
  int state_ = 0;
  std::int64_t money_ = 0;
  std::int64_t expend_ = 0;
  std::int64_t income_ = 0;
};
