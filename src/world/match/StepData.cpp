/*
 * Builds, loads and saves a stage. A new one gets its groups from AddGroup and its full dates from
 * AddDate, after which DealDate must run once, since it cuts the dates down to month-days. A
 * loaded one is taken as saved, and IsSound tells whether its index and group numbers fit.
 */
#include "world/match/StepData.h"

#include <algorithm>

#include "framework/DataTool.h"
#include "framework/JsonOut.h"

void StepData::Init(int step) {
  step_ = step;
  index_ = 0;
  dates_.clear();
  groups_.clear();
}

void StepData::Init(const JsonObject* table) {
  dates_.clear();
  groups_.clear();
  DataTool::Parse(table, "step", step_, 0);
  DataTool::Parse(table, "index", index_, 0);
  DataTool::Parse(table, "dates", &dates_);
  if (!table) return;
  if (const JsonValue* groups = table->Find("groups"); groups && groups->IsArray()) {
    for (const JsonValue& item : *groups->ArrayPtr()) {
      GroupData group;
      group.Init(item.ObjectPtr());
      groups_.push_back(std::move(group));
    }
  }
}

JsonObjectPtr StepData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void StepData::PackTo(W& w) const {
  // A member put in the lambda must also stand among the values after it, or a change to it alone
  // would leave the kept text in use.
  head_run_.Write(
      w,
      [this](auto& members) {
        members.Put("step", step_);
        members.Put("index", index_);
        DataTool::EncodeTo(members, "dates", dates_);
      },
      step_, index_, dates_);
  w.List("groups", [this](auto& items) {
    for (const GroupData& group : groups_) Json::AddPack(items, group);
  });
}
template void StepData::PackTo(Json::TreeWriter&) const;
template void StepData::PackTo(Json::TextWriter&) const;

// The reference holds only until the next AddGroup, which may move the groups.
GroupData& StepData::AddGroup(int ident, std::vector<int> ids, int loop) {
  GroupData& group = groups_.emplace_back();
  group.Init(ident, ids, loop);
  return group;
}

void StepData::DealDate() {
  // The sort needs the years: 11220 and 20110 become 1220 and 110 in playing order, while a second
  // call would put 110 first.
  std::stable_sort(dates_.begin(), dates_.end());
  for (int& date : dates_) date %= 10000;
}

GroupData* StepData::Group(int ident) {
  if (ident < 1 || ident > static_cast<int>(groups_.size())) return nullptr;
  return &groups_[static_cast<std::size_t>(ident - 1)];
}

bool StepData::IsSound() const {
  // An index equal to the number of dates is sound: that stage is over.
  if (index_ < 0 || index_ > static_cast<int>(dates_.size())) return false;
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    if (groups_[i].Ident() != static_cast<int>(i) + 1) return false;
  }
  return true;
}
