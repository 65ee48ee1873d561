// The results history of one competition: one finishing order per finished edition
// (or per group of its final stage), winner first, dated by the edition's year.
#pragma once

#include <string>
#include <vector>

#include "config/MatchItem.h"
#include "framework/SaveData.h"
#include "world/record/RecordList.h"

class GPrizeInfo final : public SaveData {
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

class GPrizeData final : public SaveData {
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

  // The last recorded order, or none.
  const GPrizeInfo* Last() const { return infos_.empty() ? nullptr : &infos_.back(); }
  // Every order of the last recorded year, the last recorded first.
  std::vector<const GPrizeInfo*> Lasts() const;

  int ID() const { return id_; }
  const std::vector<GPrizeInfo>& Infos() const { return infos_.items(); }
  const MatchItem* Conf() const;
  std::string Name() const;
  int Kind() const;

 private:
  int id_ = 0;
  RecordList<GPrizeInfo> infos_;
};
