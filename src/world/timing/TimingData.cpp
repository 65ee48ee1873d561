#include "world/timing/TimingData.h"

#include <limits>

#include "config/ConfManager.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/GameToolSave.h"
#include "world/ChiefData.h"

void TimingData::Init(int kind) {
  kind_ = kind;
  state_ = TimingStateCool;
  day_ = std::numeric_limits<int>::max();
  arg_key_ = 0;
  arg_num_ = 0;
}

void TimingData::Init(const JsonObject* table) {
  DataTool::Parse(table, "kind", kind_, 0);
  DataTool::Parse(table, "state", state_, 0);
  DataTool::Parse(table, "day", day_, 0);
  DataTool::Parse(table, "arg_key", arg_key_, 0);
  DataTool::Parse(table, "arg_num", arg_num_, std::int64_t{0});
}

JsonObjectPtr TimingData::Pack() const {
  auto table = JsonObject::Make();
  table->Set("kind", kind_);
  table->Set("state", state_);
  table->Set("day", day_);
  table->Set("arg_key", arg_key_);
  table->Set("arg_num", arg_num_);
  return table;
}

const TimingKind* TimingData::Conf() const { return ConfManager::Instance().TimingKinds.Find(kind_); }

void TimingMgr::Init() {
  Reset();
  auto& conf = ConfManager::Instance();
  for (const auto& [kind, row] : conf.TimingKinds) {
    auto unit = std::make_unique<TimingData>(Main());
    unit->Init(kind);
    Datas().Set(kind, std::move(unit));
  }
  cd_ = GameTool::Random(conf.GetConstInt("TimingColdDw"), conf.GetConstInt("TimingColdUp") + 1);
}

void TimingMgr::Init(const JsonObject* table) {
  Reset();
  DataTool::Parse(table, "cd", cd_, 0);
  ChiefData* main = Main();
  GameTool::Decode(table, "datas", [main] { return std::make_unique<TimingData>(main); }, &Datas());
}

JsonObjectPtr TimingMgr::Pack() const {
  auto table = JsonObject::Make();
  table->Set("cd", cd_);
  GameTool::Encode(table.get(), "datas", Datas());
  return table;
}
