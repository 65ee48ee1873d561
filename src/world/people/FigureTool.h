// Creation of players, coaches and referees with random names, icons, home cities,
// birth dates, potentials, ambitions and properties; the ability a club expects of a
// player of some age; and the comparisons of people for the yearly awards.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/Ordered.h"

class CntryData;
class CoachData;
class FigureData;
class JudgeData;
class PlayerData;

// The four properties of a new person, indexed by property key 1 to 4 (0 unused).
using FigureProps = std::array<float, 5>;

struct FigureTool {
  // Packing of a state or injury number: kind × Std + days.
  static constexpr int PlayerStateStd = 100000000;
  static constexpr int PlayerInjuryStd = 100000000;
  static constexpr int CoachStateStd = 100000000;

  static int PlayerLimit(float std, int age);
  // PlayerLimit at one standard for many ages, the tables read once.
  class Limit {
   public:
    explicit Limit(float std);
    int At(int age) const;
    // Equal limits give the same limit at every age.
    friend bool operator==(const Limit&, const Limit&) = default;

   private:
    float std_;
    int peak_ = 0;
    int start_ = 0;
    float ratio_ = 0.0f;
    float mean_ = 0.0f;
  };
  // Positive when b ranks above a.
  static int ComparePlayer(const FigureData& a, const FigureData& b, int date);
  static int CompareCoach(const FigureData& a, const FigureData& b, int date);
  static int CompareJudge(const FigureData& a, const FigureData& b, int date);

  // New people bound to the country's game root, registered nowhere yet.
  static std::unique_ptr<PlayerData> CreatePlayer(CntryData& cntry, int other, int age);
  static std::unique_ptr<PlayerData> CreatePlayer(CntryData& cntry, int other, int age, int place);
  static std::unique_ptr<CoachData> CreateCoach(CntryData& cntry, int age);
  static std::unique_ptr<JudgeData> CreateJudge(CntryData& cntry, int age);
  static std::string RandomName(const CntryData& cntry);
  static int RandomIcon();

  // Spends ca ability points on properties 1 to 4 of props, one weighted draw per point
  // over grow's keys in its order; a drawn property rises by 1 / its calc weight, and
  // one that would pass 100 (or has no positive calc weight) is left out from then on.
  static FigureProps SpendPoints(const OrderedMap<int, int>& grow, const OrderedMap<int, float>& calc, int ca,
                                 FigureProps props);
  static FigureProps PlayerProps(int place, int ca);
  static FigureProps CoachProps(int kind, int ca);
  static FigureProps JudgeProps(int kind, int ca);

  // A property key drawn by the weights, a property of the person at 100 or more
  // weighing 0; 0 when nothing can be drawn.
  static int DrawProp(const FigureData& figure, const OrderedMap<int, int>& weights);
  static int DrawProp(const PlayerData& figure, const OrderedMap<int, int>& weights);
  static int DrawProp(const CoachData& figure, const OrderedMap<int, int>& weights);
  static int DrawProp(const JudgeData& figure, const OrderedMap<int, int>& weights);
};
