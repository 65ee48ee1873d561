// The competition rules shared by every competition: the strategy table, the table
// order and aggregate tie test, and the rating changes of national teams.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/Ordered.h"

class CntryData;
class GroupUnit;
class InviteFightData;
class MatchData;
class MatchFightData;
class MatchStgy;
class StepData;
struct MatchStep;

namespace MatchTool {

// Strategy name → its shared, stateless strategy.
extern OrderedMap<std::string, std::shared_ptr<MatchStgy>> stgys;

// Rebuilds the strategy table from the competition rows.
void Init();
// The strategy of that name, or null.
std::shared_ptr<MatchStgy> MakeStgy(const std::string& name);
void StartHandle(MatchData& match);
void StepHandle(MatchData& match, StepData& step);

// Negative when a ranks above b; never 0 for two different teams.
int CompareUnit2(const GroupUnit& a, const GroupUnit& b, const MatchStep& row);
// 0 when the two are level on aggregate.
int CompareUnit1(const GroupUnit& a, const GroupUnit& b, const MatchStep& row);

// Expected result of a side rated own against other.
float Expect(int own, int other);
// A side's rating change for result w (1 win, 0.5 draw, 0 loss) and factor k.
int Change(float w, float expect, float k);
// Rating changes of both sides, from their ratings before either is applied: side 1
// and side 2 results from goals and shoot-out goals.
std::array<int, 2> Changes(int score1, int score2, int goal1, int goal2, int point1, int point2, float k);

void CalcScore(MatchFightData& fight);
void CalcScore(InviteFightData& fight);
// c1's friendly rating change for a win, a draw and a loss against c2.
std::array<int, 3> EstScore(const CntryData& c1, const CntryData& c2);

}  // namespace MatchTool
