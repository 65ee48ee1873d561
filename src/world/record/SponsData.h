// One sponsorship a country association has signed: the sponsor row, the money it
// brought and the date (yyyymmdd) on which it runs out.
#pragma once

#include <cstdint>

#include "framework/SaveData.h"

class SponsData final : public SaveData {
 public:
  void Init(int id, std::int64_t fee, int date) {
    id_ = id;
    fee_ = fee;
    date_ = date;
  }
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  int ID() const { return id_; }
  std::int64_t Fee() const { return fee_; }
  int Date() const { return date_; }

 private:
  int id_ = 0;
  std::int64_t fee_ = 0;
  int date_ = 0;
};
