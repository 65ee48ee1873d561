// How a competition picks its entrants (one strategy per kind of competition) and
// the one draw that deals a stage into groups and dates its matchdays.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/IdentSet.h"

class MatchData;
class StepData;
struct MatchItem;
struct MatchStep;

class MatchStgy {
 public:
  virtual ~MatchStgy() = default;
  // Fills the new edition's entrants and sets the competition's score.
  virtual void StartHandle(MatchData& match) = 0;
  // Deals the stage into groups and gives it its matchday dates.
  virtual void StepHandle(MatchData& match, StepData& step);

  // The generated matchday dates (yyyymmdd, unsorted) for count matchdays drawn on
  // today (yyyymmdd), within the edition of the competition row.
  static std::vector<int> MakeDates(int today, const MatchStep& row, const MatchItem& item, int count,
                                    const std::function<bool(int)>& check);
  // yyyymmdd plus days (either sign).
  static int AddDays(int date, int days);
  // 0 Sunday to 6 Saturday.
  static int WeekDay(int date);

 public:
  // Entrants join in the order given; their player standards feed the score.
  struct Joiner {
    MatchData& match;
    std::int64_t sum = 0;
    int count = 0;
    void Join(int id, int std_player);
    // Sets the score from the entrants' average standard (unchanged with none).
    void Finish();
  };
};

#define TOLMAR_MATCH_STGY(Name)                   \
  class Name : public MatchStgy {                 \
   public:                                        \
    void StartHandle(MatchData& match) override;  \
  };

TOLMAR_MATCH_STGY(WorldCntryCup1Stgy)
TOLMAR_MATCH_STGY(WorldCntryCup2Stgy)
TOLMAR_MATCH_STGY(WorldClubCupStgy)
TOLMAR_MATCH_STGY(ContCntryCupStgy)
TOLMAR_MATCH_STGY(ContCntryPreStgy)
TOLMAR_MATCH_STGY(ContClubCupStgy)
TOLMAR_MATCH_STGY(CntryClubLeagStgy)
TOLMAR_MATCH_STGY(CntryClubCupStgy)

#undef TOLMAR_MATCH_STGY
