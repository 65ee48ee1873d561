/*
 * Looks up the strategy a competition names and hands it the start of an edition or the deal of a
 * stage, orders teams in a table, and moves the ratings of national teams. Init has to run first,
 * since both handlers find their strategy in the table it fills. For ratings, a finished fight
 * goes through CalcScore to Changes, which compares each side's result with its expected one; the
 * differences are then added to the two countries.
 */
#include "world/match/MatchTool.h"

#include <cmath>

#include "config/ConfManager.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/match/FightData.h"
#include "world/match/GroupData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchStgy.h"
#include "world/union/CntryData.h"

namespace MatchTool {

OrderedMap<std::string, std::shared_ptr<MatchStgy>> stgys;

// A new strategy must be listed here as well as declared: an unknown name gives null, Init then
// leaves it out of the table, and its competitions get neither entrants nor groups.
std::shared_ptr<MatchStgy> MakeStgy(const std::string& name) {
  if (name == "WorldCntryCup1Stgy") return std::make_shared<WorldCntryCup1Stgy>();
  if (name == "WorldCntryCup2Stgy") return std::make_shared<WorldCntryCup2Stgy>();
  if (name == "WorldClubCupStgy") return std::make_shared<WorldClubCupStgy>();
  if (name == "ContCntryCupStgy") return std::make_shared<ContCntryCupStgy>();
  if (name == "ContCntryPreStgy") return std::make_shared<ContCntryPreStgy>();
  if (name == "ContClubCupStgy") return std::make_shared<ContClubCupStgy>();
  if (name == "CntryClubLeagStgy") return std::make_shared<CntryClubLeagStgy>();
  if (name == "CntryClubCupStgy") return std::make_shared<CntryClubCupStgy>();
  return nullptr;
}

void Init() {
  stgys.Clear();
  for (const auto& [id, row] : ConfManager::Instance().MatchItems) {
    // Rows that name the same strategy share one instance.
    if (row.stgy.empty() || stgys.Has(row.stgy)) continue;
    if (auto stgy = MakeStgy(row.stgy)) stgys.Set(row.stgy, std::move(stgy));
  }
}

void StartHandle(MatchData& match) {
  if (const auto* stgy = stgys.Find(match.Stgy())) (*stgy)->StartHandle(match);
}

void StepHandle(MatchData& match, StepData& step) {
  if (const auto* stgy = stgys.Find(match.Stgy())) (*stgy)->StepHandle(match, step);
}

// Compares points, goal difference and goals, then away goals and shoot-out goals if the row
// counts them, and last the lower id. Each difference is b minus a: at equal points, a goal
// difference of 3 for a and 5 for b gives 2, which puts b ahead.
int CompareUnit2(const GroupUnit& a, const GroupUnit& b, const MatchStep& row) {
  if (int d = b.Score() - a.Score()) return d;
  if (int d = (b.Goal() - b.Lost()) - (a.Goal() - a.Lost())) return d;
  if (int d = b.Goal() - a.Goal()) return d;
  if (row.is_away > 0) {
    if (int d = b.away_goal - a.away_goal) return d;
  }
  if (row.is_point > 0) {
    if (int d = b.point - a.point) return d;
  }
  return a.id < b.id ? -1 : (a.id > b.id ? 1 : 0);
}

// Unlike the table order this can end level, as neither shoot-out goals nor ids are consulted.
int CompareUnit1(const GroupUnit& a, const GroupUnit& b, const MatchStep& row) {
  if (b.Goal() != a.Goal()) return b.Goal() - a.Goal();
  if (row.is_away > 0) return b.away_goal - a.away_goal;
  return 0;
}

// Equal ratings give 0.5, and a lead of 600 gives 1 / (0.1 + 1), about 0.91. The values for the
// two sides add up to 1.
float Expect(int own, int other) {
  // The difference in float: scores read from a game file may lie far apart.
  return 1.0f / (powf(10.0f, (static_cast<float>(other) - static_cast<float>(own)) / 600.0f) + 1.0f);
}

int Change(float w, float expect, float k) { return NumTool::ToInt((w - expect) * k); }

std::array<int, 2> Changes(int score1, int score2, int goal1, int goal2, int point1, int point2, float k) {
  float w1 = 0.5f;
  float w2 = 0.5f;
  if (goal1 > goal2) {
    w1 = 1.0f, w2 = 0.0f;
  } else if (goal1 < goal2) {
    w1 = 0.0f, w2 = 1.0f;
  } else if (point1 > point2) {
    // After a shoot-out the winner counts 0.75 while the loser keeps the 0.5 of a draw. With equal
    // ratings and k = 40 that is +10 and 0, so the two changes need not cancel out.
    w1 = 0.75f;
  } else if (point2 > point1) {
    w2 = 0.75f;
  }
  return {Change(w1, Expect(score1, score2), k), Change(w2, Expect(score2, score1), k)};
}

void CalcScore(MatchFightData& fight) {
  MatchData& match = *fight.match;
  if (match.MainEnum() != MatchMainCntry) return;
  const MatchStep* row = match.StepRow(fight.step->Step());
  if (!row) return;
  ChiefData& chief = *match.Main();
  CntryData* c1 = chief.CntryMgr().GetData(fight.side1->id);
  CntryData* c2 = chief.CntryMgr().GetData(fight.side2->id);
  if (!c1 || !c2) return;
  const auto ch = Changes(c1->Score(), c2->Score(), fight.side1_goal, fight.side2_goal, fight.side1_point,
                          fight.side2_point, static_cast<float>(row->score_ratio));
  // A loss of rating is applied only in stages whose row has neg_score set; elsewhere a beaten
  // side simply keeps its rating.
  if (ch[0] > 0 || row->neg_score > 0) c1->AddScore(ch[0]);
  if (ch[1] > 0 || row->neg_score > 0) c2->AddScore(ch[1]);
}

void CalcScore(InviteFightData& fight) {
  // Only a meeting of two sides of kind 2, whose ids are looked up as countries, is rated.
  if (fight.kind1 != 2 || fight.kind2 != 2) return;
  ChiefData& chief = *fight.invite->Main();
  CntryData* c1 = chief.CntryMgr().GetData(fight.side1);
  CntryData* c2 = chief.CntryMgr().GetData(fight.side2);
  if (!c1 || !c2) return;
  const float k = static_cast<float>(ConfManager::Instance().GetConstInt("InviteScoreRatio"));
  const auto ch = Changes(c1->Score(), c2->Score(), fight.side1_goal, fight.side2_goal, fight.side1_point,
                          fight.side2_point, k);
  // Here losses always apply, with no switch as in competition stages.
  c1->AddScore(ch[0]);
  c2->AddScore(ch[1]);
}

std::array<int, 3> EstScore(const CntryData& c1, const CntryData& c2) {
  const float k = static_cast<float>(ConfManager::Instance().GetConstInt("InviteScoreRatio"));
  // Uses the same factor and expectation as a played friendly, so the figures match what CalcScore
  // would add, except for the 0.75 of a shoot-out win.
  const float we = Expect(c1.Score(), c2.Score());
  return {Change(1.0f, we, k), Change(0.5f, we, k), Change(0.0f, we, k)};
}

}  // namespace MatchTool
