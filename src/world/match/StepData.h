// One stage of a competition edition: its number, the position of the next matchday,
// the matchday dates (month-days in playing order) and its groups.
#pragma once

#include <vector>

#include "framework/Json.h"
#include "framework/JsonOut.h"
#include "framework/SaveData.h"
#include "world/match/GroupData.h"

class StepData final : public SaveData {
 public:
  StepData() = default;

  void Init(int step);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;

  GroupData& AddGroup(int ident, std::vector<int> ids, int loop);
  void AddDate(int date) { dates_.push_back(date); }
  // Sorts the dates by their full value, then keeps only the month-days, so dates
  // generated across the new year stay in playing order.
  void DealDate();

  bool IsOver() const { return index_ == static_cast<int>(dates_.size()); }
  bool IsLast() const { return index_ + 1 == static_cast<int>(dates_.size()); }
  // Moves on to the next matchday.
  void Advance() { ++index_; }

  int Step() const { return step_; }
  int Index() const { return index_; }
  const std::vector<int>& Dates() const { return dates_; }
  std::vector<GroupData>& Groups() { return groups_; }
  const std::vector<GroupData>& Groups() const { return groups_; }
  // The group with the ident, or null.
  GroupData* Group(int ident);

  // A loaded stage is usable when its index lies within its dates and its groups are
  // numbered 1, 2, ... in order; anything else is a damaged save.
  bool IsSound() const;

 private:
  int step_ = 0;
  int index_ = 0;
  std::vector<int> dates_;
  std::vector<GroupData> groups_;
  // The saved text of the number, the position and the dates, with the values it was
  // written from (the groups keep their own).
  Json::MemberRun<int, int, std::vector<int>> head_run_;
};
