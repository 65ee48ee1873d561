// A national coach's contract as the player signs it: the break fee owed to his present
// employer, the first year's wage, and their sum, all in 64 bits so that a large fee
// and wage neither wrap past the money check nor show a negative cost. A team standard
// that gives no wage divisor makes the coach not hireable for that team.
#pragma once

#include <cstdint>

#include "config/ErrorType.h"

class CntryData;
class CoachData;
class TeamData;

struct CoachDeal {
  bool hireable = false;
  std::int64_t fee = 0;
  std::int64_t wage = 0;
  std::int64_t Total() const { return fee + wage; }

  // The terms of hiring the coach for the association's team of that kind.
  static CoachDeal Terms(const CoachData& coach, const CntryData& cntry, int team_kind);
  // Hires him: the former employer gets the fee and loses him, the association pays fee
  // and wage, he takes up the post and the team his formation. Refused (NoMoney, nothing
  // changed) when the money does not cover the sum or he is not hireable.
  static ErrorType Employ(CoachData& coach, CntryData& cntry, TeamData& team);
};
