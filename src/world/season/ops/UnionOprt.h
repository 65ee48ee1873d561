// The operations on a country association: joining a continent, naturalising a
// player, training a person, promoting a competition, raising the environment and the
// development standards, and signing a national coach. An operation the player can be
// refused returns its ErrorType code and, when refused, changes nothing; the player's
// screens and the computer-run countries call the same functions.
#pragma once

#include <cstdint>

#include "config/ErrorType.h"

class CntryData;
class CoachData;
class ContData;
class FigureData;
class MatchData;
class PlayerData;
class TeamData;

struct UnionOprt {
  static ErrorType JoinUnion(CntryData& cntry, ContData& cont);

  // Money and power a player of that potential and ability costs to naturalise.
  static void PlayerNatise(int pa, int ca, std::int64_t& money, int& power);
  static ErrorType DealNatise(CntryData& cntry, PlayerData& player);

  // Power one training step costs at that standard; false at 100 or above (cost 0).
  static bool FigureFoster(int kind, int std, int& power);
  static ErrorType DealFoster(CntryData& cntry, FigureData& figure);

  // Raises the competition's impact by a drawn amount; add is the real gain.
  static ErrorType DealSpread(CntryData& cntry, MatchData& match, int& add);

  // Cost of raising a standard to std (the value the upgrade would reach); false at
  // 100 or above (costs 0).
  static bool FigureUpCost(int kind, int std, std::int64_t& money, int& power);
  // The environment one step up; refused with Limit at the top.
  static ErrorType UpEnvir(CntryData& cntry);
  // The player (1), coach (2) or referee (3) standard one step up; Limit at 100.
  static ErrorType UpStandard(CntryData& cntry, int kind);

  static void UpdEnvir(CntryData& cntry, int value);
  static void UpdPlayer(CntryData& cntry, int value);
  static void UpdCoach(CntryData& cntry, int value);
  static void UpdJudge(CntryData& cntry, int value);

  // The least current ability a coach needs for the national team of that kind.
  static int CoackLimit(const CntryData& cntry, int kind);
  // Makes the coach the national team's coach; paying him and his post are the caller's.
  static void SignCoach(CntryData& cntry, CoachData& coach, TeamData& team);
};
