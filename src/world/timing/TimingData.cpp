/*
 * Runs the timed offers through cooling, shown and accepted states. TimingMgr counts down to a
 * draw among the cooling offers; the drawn one fills its arguments in DrawArgs, and SetState later
 * reads the same arguments to grant what was offered. Leaving the shown state makes the manager
 * draw a new countdown, which is how the next offer gets started. Every completed state change
 * ends in a notification to the owner.
 */
#include "world/timing/TimingData.h"

#include <limits>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "config/SponsItem.h"
#include "framework/DataTool.h"
#include "framework/GameToolRandom.h"
#include "framework/GameToolSave.h"
#include "world/ChiefData.h"
#include "world/season/SponsTool.h"
#include "world/union/CntryData.h"

void TimingData::Reset() {
  state_ = TimingStateLast;
  day_ = 0;
  arg_key_ = 0;
  arg_num_ = 0;
}

void TimingData::Init(int kind) {
  Reset();
  // Reset has left the state at Last, so the following SetState does not count as leaving the
  // shown state and draws no countdown.
  kind_ = kind;
  SetState(TimingStateCool);
}

// The fields are set directly and not through SetState, so loading an accepted offer neither
// grants it a second time nor announces it.
void TimingData::Init(const JsonObject* table) {
  Reset();
  kind_ = 0;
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

bool TimingData::CanShow() const {
  if (kind_ != TimingKindSpons) return true;
  const CntryData* master = Main()->Master();
  // A sponsorship is offered only when one can be drawn, so a shown offer always
  // names a sponsor.
  return master && SponsTool::CanSpons(*master) && SponsTool::RandomSpons(*master) != nullptr;
}

// The meaning of arg_key_ depends on the kind: the multiplier for work, 1 for money or 2 for power
// in funding, and the sponsor's id in sponsorship. SetState and ShowDesc read it by the same rule.
bool TimingData::DrawArgs() {
  const auto& conf = ConfManager::Instance();
  CntryData* master = Main()->Master();
  switch (kind_) {
    case TimingKindWork:
      // The upper bound of Random is exclusive, so a WorkMulWeight of 30 gives the multiplier 3
      // for draws 0 to 29 and 2 for draws 30 to 99.
      arg_key_ = GameTool::Random(0, 100) < conf.GetConstInt("WorkMulWeight") ? 3 : 2;
      arg_num_ = 0;
      return true;
    case TimingKindSupot:
      if (!master) return false;
      if (GameTool::Random(0, 100) < conf.GetConstInt("CntryResWeight")) {
        arg_key_ = 2;
        arg_num_ = SponsTool::SupotPower(*master);
      } else {
        arg_key_ = 1;
        arg_num_ = SponsTool::SupotMoney(*master);
      }
      return true;
    case TimingKindSpons: {
      if (!master) return false;
      // This is a draw of its own, separate from the one CanShow made, so it needs its own test
      // for null.
      const SponsItem* row = SponsTool::RandomSpons(*master);
      if (!row) return false;
      arg_key_ = row->id;
      arg_num_ = SponsTool::SponsMoney(*master, *row);
      return true;
    }
    default:
      return false;
  }
}

void TimingData::SetState(int state) {
  // The test must come before state_ is overwritten, as it looks at the state being left.
  if (state_ == TimingStateShow) Main()->TimingMgr().Refresh();
  state_ = state;
  const TimingKind* row = Conf();
  if (state == TimingStateCool) {
    arg_num_ = 0;
    arg_key_ = 0;
    day_ = kCoolDay;
  } else if (state == TimingStateLast) {
    // The arguments stay as they are in this state: the grants below use them now, and WorkMul
    // reads the multiplier until the offer ends.
    day_ = row ? row->span_day : 0;
    if (CntryData* master = Main()->Master()) {
      if (kind_ == TimingKindSupot && arg_key_ == 2) {
        master->AddPower(static_cast<int>(arg_num_));
      } else if (kind_ == TimingKindSupot && arg_key_ == 1) {
        master->AddMoney(arg_num_);
      } else if (kind_ == TimingKindSpons) {
        SponsTool::AddSpons(*master, arg_key_, arg_num_);
      }
    }
  } else if (state == TimingStateShow) {
    day_ = row ? row->show_day : 0;
    if (!DrawArgs()) {
      // Nothing to offer after all: cool down again and start a new countdown.
      SetState(TimingStateCool);
      return;
    }
  }
  Main()->DoTimingChange(this);
}

std::string TimingData::ShowDesc() const {
  const TimingKind* row = Conf();
  if (!row) return std::string();
  const std::string text = LanguageTool::Get(row->show_desc);
  if (state_ != TimingStateShow) return text;
  const CntryData* master = Main()->Master();
  const int ascii = master ? master->Ascii() : 0;
  // Past the largest unit word the amount keeps that word, as every amount on screen.
  auto amount = [&] {
    if (auto text = DescribeTool::AddUnitDesc(arg_num_, ascii, 2)) return *text;
    return DescribeTool::AddUnitDesc(arg_num_, ascii, 2, 4).value_or(std::to_string(arg_num_));
  };
  switch (kind_) {
    case TimingKindSpons: {
      const SponsItem* spons = ConfManager::Instance().SponsItem1s.Find(arg_key_);
      // A sponsor id without a configuration row gives an empty name, and the amount is still
      // filled in.
      return DescribeTool::Format(text, {spons ? DescribeTool::GetNameDesc(spons->name) : std::string(), amount()});
    }
    case TimingKindSupot:
      return DescribeTool::Format(text, {amount(), LanguageTool::Get(arg_key_ == 2 ? "PowerDesc" : "MoneyDesc")});
    case TimingKindWork:
      return DescribeTool::Format(text, {std::to_string(arg_key_)});
    default:
      return text;
  }
}

std::string TimingData::ShowOprt() const {
  const TimingKind* row = Conf();
  return row ? LanguageTool::Get(row->show_oprt) : std::string();
}

std::string TimingData::EndDesc() const {
  const TimingKind* row = Conf();
  return row ? LanguageTool::Get(row->end_desc) : std::string();
}

void TimingData::NextDay() {
  // The cooldown counts down too, from its start at the int maximum; a loaded value at
  // the int minimum stays there.
  if (day_ > std::numeric_limits<int>::min()) --day_;
  // An offer with a day count of 3 ends on the third call. A missing kind row gives a count of 0,
  // which ends the offer on the first call.
  if (day_ <= 0 && (state_ == TimingStateShow || state_ == TimingStateLast)) SetState(TimingStateCool);
}

void TimingMgr::Init() {
  Reset();
  for (const auto& [kind, row] : ConfManager::Instance().TimingKinds) {
    auto unit = std::make_unique<TimingData>(Main());
    TimingData* held = unit.get();
    // The offer is stored before its Init because Init announces it, and by then the registry
    // should already hold it. Moving the pointer does not move the offer, so held stays valid.
    Datas().Set(kind, std::move(unit));
    held->Init(kind);
  }
  Refresh();
}

void TimingMgr::Refresh() {
  const auto& conf = ConfManager::Instance();
  // The added 1 makes the upper setting reachable: settings 5 and 8 call Random(5, 9), which gives
  // 5 to 8.
  cd_ = GameTool::Random(conf.GetConstInt("TimingColdDw"), conf.GetConstInt("TimingColdUp") + 1);
}

void TimingMgr::Init(const JsonObject* table) {
  Reset();
  cd_ = 0;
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

void TimingMgr::NextDay() {
  UnitMgr<ChiefData, TimingData>::NextDay();
  if (cd_ > std::numeric_limits<int>::min()) --cd_;
  // Only exactly 0 starts a draw. While an offer is shown the counter runs on below 0, so no
  // second offer appears until leaving the shown state sets it anew.
  if (cd_ != 0) return;
  std::vector<TimingData*> offers;
  for (auto& [kind, offer] : Datas()) offers.push_back(offer.get());
  // Equal weights give each cooling offer that can be shown the same chance, and weight 0 keeps
  // the others out.
  GameWeightEvent<TimingData*> calc = [](TimingData* t) {
    return t->State() == TimingStateCool && t->CanShow() ? 1 : 0;
  };
  if (TimingData* drawn = GameTool::Random(offers, calc)) {
    drawn->SetState(TimingStateShow);
  } else {
    // With nothing to draw, the counter would otherwise run below 0 and no further draw would
    // come.
    Refresh();
  }
}

int TimingMgr::WorkMul() const {
  const TimingData* work = GetData(TimingKindWork);
  // A multiplier that is drawn but not yet accepted has no effect. The test for more than 1 keeps
  // a loaded 0 from wiping out the gain.
  return work && work->State() == TimingStateLast && work->ArgsKey() > 1 ? work->ArgsKey() : 1;
}
