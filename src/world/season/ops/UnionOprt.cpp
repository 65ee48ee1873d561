/*
 * Prices and applies the changes a country can make to its continent, its values and its people,
 * competitions and teams. Each paid operation works out its cost from a config row or a power
 * curve, compares it with the country's balance, and reaches Pay and the change itself only after
 * the last check has passed. The Upd functions store a value without charging, so a caller that
 * wants it paid for must do that first, as UpEnvir and UpStandard do.
 */
#include "world/season/ops/UnionOprt.h"

#include <cmath>
#include <string>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/match/MatchData.h"
#include "world/people/CoachData.h"
#include "world/people/FigureData.h"
#include "world/people/PlayerData.h"
#include "world/team/TeamData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

namespace {

const FigureKind* KindRow(int kind) { return ConfManager::Instance().FigureKinds.Find(kind); }

// Costs come in as positive numbers and are booked as negative amounts. No balance is checked
// here: the caller must have compared both first.
void Pay(CntryData& cntry, std::int64_t money, int power) {
  if (power != 0) cntry.AddPower(-power);
  if (money != 0) cntry.AddMoney(-money);
}

// Writes the rise or fall news of a country value: [kind name, country name, value].
void ValueNote(CntryData& cntry, bool rise, const char* up, const char* down, int value) {
  cntry.Main()->AppendNote(&cntry, rise ? up : down, {cntry.KindName(), cntry.Name(), std::to_string(value)});
}

}  // namespace

// A continent without a config row costs nothing to join.
ErrorType UnionOprt::JoinUnion(CntryData& cntry, ContData& cont) {
  const ContItem* row = cont.Conf();
  const std::int64_t money = row ? row->join_money : 0;
  const int power = row ? row->join_power : 0;
  if (cntry.Money() < money) return ErrorType::NoMoney;
  if (cntry.Power() < power) return ErrorType::NoPower;
  Pay(cntry, money, power);
  // The old continent must lose the id before the new one gains it. In the reverse order, joining
  // the continent the country is already in would delete the id just added.
  if (cntry.ContUnion() > 0) {
    if (ContData* old = cntry.Main()->ContMgr().GetData(cntry.ContUnion())) old->MemberSet().Del(cntry.ID());
  }
  cont.MemberSet().Add(cntry.ID());
  cntry.ContUnion(cont.ID());
  // Called once the member set and the country's own id agree, so whatever it sets off sees the
  // new membership.
  cntry.Main()->DoUnionChange(&cont);
  return ErrorType::Success;
}

// For a given ability the money grows with the eighth power of the potential and the power with
// its cube; both are linear in the ability. Potential 100 and ability 50 give 10^9 * 0.5, about
// 500 million money, and 10^4 * 0.5 = 5000 power.
void UnionOprt::PlayerNatise(int pa, int ca, std::int64_t& money, int& power) {
  const float fpa = static_cast<float>(pa);
  const float fca = static_cast<float>(ca);
  // Without a potential the ability ratio has no meaning (0 / 0); such a player costs nothing.
  if (pa <= 0) {
    money = 0;
    power = 0;
    return;
  }
  money = NumTool::ToLong(powf(fpa / 10.0f, 9.0f) * fca / fpa);
  power = NumTool::ToInt(powf(fpa / 10.0f, 4.0f) * fca / fpa);
}

ErrorType UnionOprt::DealNatise(CntryData& cntry, PlayerData& player) {
  std::int64_t money = 0;
  int power = 0;
  PlayerNatise(player.PA(), player.CA(), money, power);
  if (cntry.Money() < money) return ErrorType::NoMoney;
  if (cntry.Power() < power) return ErrorType::NoPower;
  Pay(cntry, money, power);
  player.UpdCntry(&cntry);
  return ErrorType::Success;
}

// The cost is (std / 10) raised to the kind's exponent: with an exponent of 2, a standard of 50
// costs 25. At a standard of 10 it is 1 whatever the exponent.
bool UnionOprt::FigureFoster(int kind, int std, int& power) {
  power = 0;
  if (std >= 100) return false;
  const FigureKind* row = KindRow(kind);
  if (!row) {
    engine::Log::Error("figure_kind " + std::to_string(kind) + " is missing; training costs nothing");
    return true;
  }
  power = NumTool::ToInt(powf(static_cast<float>(std) / 10.0f, row->std_ratio3));
  return true;
}

ErrorType UnionOprt::DealFoster(CntryData& cntry, FigureData& figure) {
  int power = 0;
  FigureFoster(figure.Type(), figure.CA(), power);
  if (cntry.Power() < power) return ErrorType::NoPower;
  Pay(cntry, 0, power);
  figure.DealFoster();
  return ErrorType::Success;
}

ErrorType UnionOprt::DealSpread(CntryData& cntry, MatchData& match, int& add) {
  add = 0;
  // Both Limit refusals come before the payment, so a competition that cannot be promoted takes no
  // money.
  if (!match.CanSpread()) return ErrorType::Limit;
  const MatchLevel* row = ConfManager::Instance().MatchLevels.Find(match.Level());
  if (!row) {
    engine::Log::Error("competition " + std::to_string(match.ID()) + " has no level row " +
                       std::to_string(match.Level()) + "; it cannot be promoted");
    return ErrorType::Limit;
  }
  if (cntry.Money() < row->spread_cost) return ErrorType::NoMoney;
  Pay(cntry, row->spread_cost, 0);
  const int gain = row->spread_add.size() >= 2 ? GameTool::Random(row->spread_add[0], row->spread_add[1]) : 0;
  // The gain is measured around the update instead of taken from the draw: if a draw of 8 moved
  // the impact only from 95 to 100, add is 5.
  const int before = match.Impact();
  match.UpdImpact(gain);
  add = match.Impact() - before;
  return ErrorType::Success;
}

// A missing row refuses here, while FigureFoster lets the step through at no cost; UpStandard
// turns the refusal into Limit.
bool UnionOprt::FigureUpCost(int kind, int std, std::int64_t& money, int& power) {
  money = 0;
  power = 0;
  if (std >= 100) return false;
  const FigureKind* row = KindRow(kind);
  if (!row) {
    engine::Log::Error("figure_kind " + std::to_string(kind) + " is missing; its standard cannot be raised");
    return false;
  }
  const float base = static_cast<float>(std) / 10.0f;
  money = NumTool::ToLong(powf(base, row->std_ratio1));
  power = NumTool::ToInt(powf(base, row->std_ratio2));
  return true;
}

ErrorType UnionOprt::UpEnvir(CntryData& cntry) {
  const CntryEnvir* row = ConfManager::Instance().CntryEnvirs.Find(cntry.EnvIndex());
  // The rows form a chain: up_next is the index of the next row, and a negative one ends it. The
  // price is read from the row being left, not the one reached.
  if (!row || row->up_next < 0) return ErrorType::Limit;
  if (cntry.Power() < row->cost_power) return ErrorType::NoPower;
  Pay(cntry, 0, row->cost_power);
  UpdEnvir(cntry, row->up_next);
  return ErrorType::Success;
}

ErrorType UnionOprt::UpStandard(CntryData& cntry, int kind) {
  int current = 0;
  switch (kind) {
    case FigureKindPlayer: current = cntry.StdPlayer(); break;
    case FigureKindCoach: current = cntry.StdCoach(); break;
    case FigureKindJudge: current = cntry.StdJudge(); break;
    default: return ErrorType::Limit;
  }
  std::int64_t money = 0;
  int power = 0;
  // The price is that of the value to be reached. From 98 it asks for 99 and can go on; from 99 it
  // asks for 100, which FigureUpCost refuses, so 99 is the highest standard reached this way.
  if (!FigureUpCost(kind, current + 1, money, power)) return ErrorType::Limit;
  if (cntry.Money() < money) return ErrorType::NoMoney;
  if (cntry.Power() < power) return ErrorType::NoPower;
  Pay(cntry, money, power);
  switch (kind) {
    case FigureKindPlayer: UpdPlayer(cntry, current + 1); break;
    case FigureKindCoach: UpdCoach(cntry, current + 1); break;
    // Only the referee kind can arrive here, as the first switch has turned away unknown kinds.
    default: UpdJudge(cntry, current + 1); break;
  }
  return ErrorType::Success;
}

void UnionOprt::UpdEnvir(CntryData& cntry, int value) {
  // The news goes out before the store, because rise or fall is judged against the value still
  // held. The other Upd functions keep the same order.
  ValueNote(cntry, value > cntry.EnvIndex(), "GameNote3003", "GameNote3004", value);
  cntry.EnvIndex(value);
  if (cntry.IsMaster()) cntry.Main()->DoEnvirChange(value);
}

void UnionOprt::UpdPlayer(CntryData& cntry, int value) {
  ValueNote(cntry, value > cntry.StdPlayer(), "GameNote3005", "GameNote3006", value);
  cntry.StdPlayer(value);
  // Runs after the store, so any use it makes of the player standard sees the new value.
  cntry.CalcImpact(false);
}

void UnionOprt::UpdCoach(CntryData& cntry, int value) {
  ValueNote(cntry, value > cntry.StdCoach(), "GameNote3007", "GameNote3008", value);
  cntry.StdCoach(value);
}

void UnionOprt::UpdJudge(CntryData& cntry, int value) {
  ValueNote(cntry, value > cntry.StdJudge(), "GameNote3009", "GameNote3010", value);
  cntry.StdJudge(value);
}

// std_coach is a factor on the country's player standard: 0.5 with a standard of 80 asks for 40.
// An unknown kind gives 0.
int UnionOprt::CoackLimit(const CntryData& cntry, int kind) {
  const TeamKind* row = ConfManager::Instance().TeamKind1s.Find(kind);
  if (!row) return 0;
  return NumTool::ToInt(row->std_coach * static_cast<float>(cntry.StdPlayer()));
}

void UnionOprt::SignCoach(CntryData& cntry, CoachData& coach, TeamData& team) {
  team.Coach(coach.ID());
  // The team takes over the coach's formation, and TeamUpdate follows once both are set.
  team.Forma(coach.Forma());
  cntry.TeamUpdate();
  cntry.Main()->AppendNote(&cntry, "GameNote3011", {cntry.KindName(), cntry.Name(), coach.Name(), team.KindName()});
}
