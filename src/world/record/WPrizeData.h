// The placings of one holder (a country, a club or a person) in one competition.
// Countries date their placings by year, clubs and people by full date.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "config/MatchItem.h"
#include "framework/SaveData.h"
#include "world/record/RecordList.h"

class WPrizeInfo final : public SaveData {
 public:
  void Init(int date, int rank, int score, int impact) {
    date_ = date;
    rank_ = rank;
    score_ = score;
    impact_ = impact;
  }
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  int Date() const { return date_; }
  int Rank() const { return rank_; }
  int Score() const { return score_; }
  int Impact() const { return impact_; }

 private:
  int date_ = 0;
  int rank_ = 0;
  int score_ = 0;
  int impact_ = 0;
};

class WPrizeData final : public SaveData {
 public:
  void Init(int id, int date, int rank, int score, int impact);
  void Add(int date, int rank, int score, int impact);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  int ID() const { return id_; }
  const std::vector<WPrizeInfo>& Infos() const { return infos_.items(); }
  // Where a walk over the placings dated on or after date may start: the first of them
  // when the placings are in date order (as a game appends them), else 0. Every placing
  // before it is dated earlier.
  std::size_t From(int date) const {
    return RecordTool::FromDate(infos_.items(), in_order_, date);
  }
  const MatchItem* Conf() const;
  std::string Name() const;
  int Kind() const;

 private:
  int id_ = 0;
  RecordList<WPrizeInfo> infos_;
  bool in_order_ = true;  // the placings' dates never fall
};
