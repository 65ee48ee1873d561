// The record an association keeps of one award it gives: one entry per ceremony that
// had winners, with the year and the winners' ids, first place first.
#pragma once

#include <string>
#include <vector>

#include "config/AwardItem.h"
#include "framework/SaveData.h"
#include "world/record/RecordList.h"

class GAwardInfo final : public SaveData {
 public:
  void Init(int date, const std::vector<int>& datas) {
    date_ = date;
    datas_ = datas;
  }
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  int Date() const { return date_; }
  const std::vector<int>& Datas() const { return datas_; }

 private:
  int date_ = 0;
  std::vector<int> datas_;
};

class GAwardData final : public SaveData {
 public:
  void Init(int id) {
    infos_.Clear();
    id_ = id;
  }
  void Add(int date, const std::vector<int>& datas);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  int ID() const { return id_; }
  const std::vector<GAwardInfo>& Infos() const { return infos_.items(); }
  const AwardItem* Conf() const;
  std::string Name() const;
  int Kind() const;
  int Date() const;

 private:
  int id_ = 0;
  RecordList<GAwardInfo> infos_;
};
