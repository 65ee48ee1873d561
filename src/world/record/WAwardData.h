// The honour record a winner (a person or a club) keeps of one award: one entry per
// win with its date, place and the impact the win brought.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "config/AwardItem.h"
#include "framework/SaveData.h"
#include "world/record/RecordList.h"

class WAwardInfo final : public SaveData {
 public:
  void Init(int date, int rank, int impact) {
    date_ = date;
    rank_ = rank;
    impact_ = impact;
  }
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  int Date() const { return date_; }
  int Rank() const { return rank_; }
  int Impact() const { return impact_; }

 private:
  int date_ = 0;
  int rank_ = 0;
  int impact_ = 0;
};

class WAwardData final : public SaveData {
 public:
  void Init(int id, int date, int rank, int impact);
  void Add(int date, int rank, int impact);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  int ID() const { return id_; }
  const std::vector<WAwardInfo>& Infos() const { return infos_.items(); }
  // Where a walk over the wins dated on or after date may start: the first of them when
  // the wins are in date order (as a game appends them), else 0. Every win before it is
  // dated earlier.
  std::size_t From(int date) const {
    return RecordTool::FromDate(infos_.items(), in_order_, date);
  }
  // The award row, looked up by id; none when the tables no longer hold it.
  const AwardItem* Conf() const;
  std::string Name() const;
  int Kind() const;
  int Date() const;

 private:
  int id_ = 0;
  RecordList<WAwardInfo> infos_;
  bool in_order_ = true;  // the wins' dates never fall
};
