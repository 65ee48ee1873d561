/*
 * Plays a match of 90 minutes between two sides and hands the outcome to the derived fight.
 * SetSide supplies teams and names, Begin copies their strengths and draws who starts with the
 * ball, and the minutes then count control, shots and goals. OverStep closes the match: it is
 * called with 0 after the last minute and then with the number of each shoot-out round until it
 * returns false. The silent run and the commented run share these rules, and the commented one can
 * turn silent midway.
 */
#include "world/match/FightData.h"

#include <cstdint>
#include <limits>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/match/GroupData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchTool.h"
#include "world/match/StepData.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace {

// The upper bound of a draw, a + b × ratio; saturates instead of overflowing.
int Bound(int a, int b, int ratio) {
  // An attack of 60 against a defence of 40 at ratio 3 gives 60 + 40 × 3 = 180.
  std::int64_t v = static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b) * ratio;
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

std::string Text(std::string_view key) { return LanguageTool::Get(key); }

}  // namespace

// The strengths are copied once, so later changes to a team do not touch a running match; a
// missing team leaves its side's values as they are. Goals, shots and control are not zeroed, so a
// second run on the same object would add to the first.
void FightData::Begin(int corou) {
  point_flag = false;
  corou_flag = corou;
  if (team1) {
    side1_attack = team1->GetAttack();
    side1_defend = team1->GetDefend();
  }
  if (team2) {
    side2_attack = team2->GetAttack();
    side2_defend = team2->GetDefend();
  }
  // Draws of 0 to 49 give the ball to side 1 and 50 to 99 to side 2.
  holder_ = GameTool::Random(0, 100) / 50 + 1;
  static const ConstIntRef kShootRatio("FightShootRatio");
  static const ConstIntRef kGoalRatio("FightGoalRatio");
  shoot_ratio_ = kShootRatio.Get();
  goal_ratio_ = kGoalRatio.Get();
}

// Plays one minute for the side with the ball: keep it, get a shot away, score. Each stage draws
// only if the one before succeeded, so a minute uses one to three draws; SilentMinutes relies on
// that count and order.
template <bool kLines>
void FightData::Minute(Lines* out) {
  const bool one = holder_ == 1;
  // References to the fields of the side with the ball, so one body serves both sides.
  int& ctrl = one ? side1_ctrl : side2_ctrl;
  int& shoot = one ? side1_shoot : side2_shoot;
  int& goal = one ? side1_goal : side2_goal;
  const int attack = one ? side1_attack : side2_attack;
  const int defend = one ? side2_defend : side1_defend;
  ++ctrl;
  if constexpr (kLines) {
    if (out) out->push_back((one ? side1_name : side2_name) + Text("AttackDesc"));
  }
  // The draw stays below the bound, so attack 60 against defence 40 keeps the ball in 60 cases of
  // 100. Higher ratios in the later stages widen the range and lower the chance.
  if (GameTool::Random(0, Bound(attack, defend, 1)) >= attack) {
    holder_ = one ? 2 : 1;
    if constexpr (kLines) {
      if (out) out->push_back((one ? side2_name : side1_name) + Text("FightDesc8"));
    }
    return;
  }
  // A failed attack does not cost the ball: the holder stays the same, as after a shot or a goal.
  if (GameTool::Random(0, Bound(attack, defend, shoot_ratio_)) >= attack) return;
  ++shoot;
  if constexpr (kLines) {
    if (out) out->push_back(Text("FightDesc4"));
  }
  if (GameTool::Random(0, Bound(attack, defend, goal_ratio_)) < attack) {
    ++goal;
    if constexpr (kLines) {
      if (out) {
        out->push_back(Text("FightDesc5"));
        out->push_back((one ? side1_name : side2_name) + Text("FightDesc7"));
      }
    }
  } else if constexpr (kLines) {
    if (out) out->push_back(Text("FightDesc6"));
  }
}

// The silent minutes make the same draws as Minute, in the same order, but without a
// branch on their outcomes, which no predictor can guess: a minute looks at the next
// three outputs of the generator, works out with flags how many of them the rules use
// (one when the ball is lost, two when the attack comes to nothing, else three) and
// consumes only those. Where that cannot be exact — fewer than three outputs left in the
// generator's block, a draw the rejection step would repeat, or a range of 0 or less,
// which draws nothing — the minute is played by Minute itself.
void FightData::SilentMinutes(int first) {
  auto span = [](int bound) { return static_cast<std::uint64_t>(bound); };
  // These tables are indexed by the side with the ball, 0 or 1, which is holder_ - 1.
  const int attack[2] = {side1_attack, side2_attack};
  const std::uint64_t lose[2] = {span(Bound(side1_attack, side2_defend, 1)),
                                 span(Bound(side2_attack, side1_defend, 1))};
  const std::uint64_t miss[2] = {span(Bound(side1_attack, side2_defend, shoot_ratio_)),
                                 span(Bound(side2_attack, side1_defend, shoot_ratio_))};
  const std::uint64_t save[2] = {span(Bound(side1_attack, side2_defend, goal_ratio_)),
                                 span(Bound(side2_attack, side1_defend, goal_ratio_))};
  // Positive ranges below 2^31 and attacks of 0 or more only (the casts above and below
  // would turn anything else huge).
  bool exact = side1_attack >= 0 && side2_attack >= 0;
  // One unsuitable range on either side sends all the silent minutes through Minute.
  for (int h = 0; h < 2; ++h) {
    for (std::uint64_t n : {lose[h], miss[h], save[h]}) exact = exact && n > 0 && n <= 0x7FFFFFFFu;
  }
  auto& gen = GameTool::random_detail::Engine();
  int ctrl[2] = {side1_ctrl, side2_ctrl};
  int shoot[2] = {side1_shoot, side2_shoot};
  int goal[2] = {side1_goal, side2_goal};
  int h = holder_ - 1;
  for (int minute = first; minute <= 90; ++minute) {
    if (exact && gen.Ahead() >= 3) {
      std::uint64_t low0, low1, low2;
      const std::uint64_t keep_draw = GameTool::random_detail::MulHigh(gen.Peek(0), lose[h], &low0);
      const std::uint64_t shot_draw = GameTool::random_detail::MulHigh(gen.Peek(1), miss[h], &low1);
      const std::uint64_t goal_draw = GameTool::random_detail::MulHigh(gen.Peek(2), save[h], &low2);
      // All three draws are tested, even those the minute may not use. Nothing has been consumed
      // yet, so handing the minute to Minute costs time but does not change the result. The single
      // bars avoid a branch per test.
      if (((low0 < lose[h]) | (low1 < miss[h]) | (low2 < save[h])) == 0) [[likely]] {
        const auto a = static_cast<std::uint64_t>(attack[h]);
        // Each flag includes the one before. With attack 60, defence 40 and a shoot ratio of 3,
        // draws of 30, 70 and 10 keep the ball but give no shot; the 10 does not count as a goal,
        // and its output is left for the next minute.
        const int keeps = keep_draw < a;
        const int shoots = keeps & (shot_draw < a);
        const int scores = shoots & (goal_draw < a);
        ++ctrl[h];
        shoot[h] += shoots;
        goal[h] += scores;
        gen.Skip(1 + keeps + shoots);
        // Keeping the ball leaves h alone; losing it flips 0 and 1.
        h ^= keeps ^ 1;
        continue;
      }
    }
    // Minute works on the fields, so the local counters and the holder are written out before the
    // call and read back after it.
    side1_ctrl = ctrl[0], side2_ctrl = ctrl[1];
    side1_shoot = shoot[0], side2_shoot = shoot[1];
    side1_goal = goal[0], side2_goal = goal[1];
    holder_ = h + 1;
    Minute<false>(nullptr);
    ctrl[0] = side1_ctrl, ctrl[1] = side2_ctrl;
    shoot[0] = side1_shoot, shoot[1] = side2_shoot;
    goal[0] = side1_goal, goal[1] = side2_goal;
    h = holder_ - 1;
  }
  side1_ctrl = ctrl[0], side2_ctrl = ctrl[1];
  side1_shoot = shoot[0], side2_shoot = shoot[1];
  side1_goal = goal[0], side2_goal = goal[1];
  holder_ = h + 1;
}

void FightData::Start() {
  Begin(FightCorouNone);
  SilentMinutes(1);
  marvel = TotalGoal();
  for (int k = 0; OverStep(k, nullptr); ++k) {
  }
}

// Has to be read to its end: a match left waiting at a line has neither played its remaining
// minutes nor booked its result.
LineSeq FightData::Start(int corou) {
  Begin(corou);
  Lines lines;
  if (Lined()) co_yield Text("FightDesc3");
  for (int minute = 1; minute <= 90; ++minute) {
    if (Lined()) {
      lines.clear();
      // The whole minute is played before its first line is handed out, so closing the commentary
      // drops text only, and the silent run resumes with the next minute.
      Minute<true>(&lines);
      for (std::string& line : lines) {
        // The viewer may close the commentary between two lines.
        if (!Lined()) break;
        co_yield std::move(line);
      }
    } else {
      // Closed commentary never opens again: the rest of the match runs at once.
      SilentMinutes(minute);
      break;
    }
  }
  marvel = TotalGoal();
  LineSeq over = Over();
  while (over.Next()) co_yield over.Current();
}

LineSeq FightData::Over() {
  Lines lines;
  for (int k = 0;; ++k) {
    lines.clear();
    // Without a reader the steps still run and count, but build no text.
    const bool more = OverStep(k, Lined() ? &lines : nullptr);
    for (std::string& line : lines) {
      if (!Lined()) break;
      co_yield std::move(line);
    }
    if (!more) break;
  }
}

void FightData::PointRound(int round, Lines* out) {
  const int ratio = ConfManager::Instance().GetConstInt("FightPointRatio");
  if (out) out->push_back(DescribeTool::Format(Text("FightDesc11"), {std::to_string(round)}));
  bool hit1 = false;
  bool hit2 = false;
  if (round < 20) {
    // Here the defence is the part that misses: defence 40, attack 60 and ratio 3 give a range of
    // 220, of which the 180 values from 40 upwards score.
    hit1 = GameTool::Random(0, Bound(side2_defend, side1_attack, ratio)) >= side2_defend;
    hit2 = GameTool::Random(0, Bound(side1_defend, side2_attack, ratio)) >= side1_defend;
  } else {
    // The last round is a coin toss, so a shoot-out never ends level.
    hit1 = GameTool::Random(0, 100) < 50;
    hit2 = !hit1;
  }
  if (hit1) ++side1_point;
  if (hit2) ++side2_point;
  if (out) {
    out->push_back(side1_name + Text("ShootDesc"));
    out->push_back(Text(hit1 ? "FightDesc5" : "FightDesc6"));
    out->push_back(side2_name + Text("ShootDesc"));
    out->push_back(Text(hit2 ? "FightDesc5" : "FightDesc6"));
    out->push_back(Text("FightDesc12") + std::to_string(side1_point) + ":" + std::to_string(side2_point));
  }
}

// Needs team_kind to be set already. An id that is not found leaves the team and name unchanged.
// The impacts of both sides add up in import, one call after the other.
void FightData::SetSide(ChiefData& chief, int side, int id, bool club) {
  TeamData*& team = side == 1 ? team1 : team2;
  std::string& name = side == 1 ? side1_name : side2_name;
  if (club) {
    if (ClubData* data = chief.ClubMgr().GetData(id)) {
      import = NumTool::SatInt(static_cast<std::int64_t>(import) + data->Impact());
      team = data->TeamMgr().GetData(team_kind);
      name = DescribeTool::GetNameDesc(data->Name());
    }
  } else if (CntryData* data = chief.CntryMgr().GetData(id)) {
    import = NumTool::SatInt(static_cast<std::int64_t>(import) + data->Impact());
    team = data->TeamMgr().GetData(team_kind);
    name = LanguageTool::Get(data->Name());
  }
}

// Keeps pointers to the match, the step and both units, so all of them must outlive the fight.
MatchFightData::MatchFightData(MatchData& match, StepData& step, GroupUnit& side1, GroupUnit& side2)
    : match(&match), step(&step), side1(&side1), side2(&side2) {
  team_kind = match.TeamKind();
  row_ = match.StepRow(step.Step());
  const bool club = match.MainEnum() == MatchMainClub;
  SetSide(*match.Main(), 1, side1.id, club);
  SetSide(*match.Main(), 2, side2.id, club);
}

bool MatchFightData::NeedPoint(const StepData& step, const MatchStep* row, const GroupUnit& side1,
                               const GroupUnit& side2) {
  return row && step.IsLast() && row->is_point > 0 && MatchTool::CompareUnit1(side1, side2, *row) == 0;
}

bool MatchFightData::OverStep(int k, Lines* out) {
  GroupUnit& h = *side1;
  GroupUnit& a = *side2;
  auto finish = [&] {
    h.point = side1_point;
    a.point = side2_point;
    if (out) out->push_back(Text("FightDesc13"));
    return false;
  };
  // Step 0 adds the result to both units, so it must run exactly once per match. Side 1 is booked
  // as the host and side 2 as the visitor.
  if (k == 0) {
    if (side1_goal > side2_goal) {
      ++h.win;
      ++a.fail;
    } else if (side1_goal < side2_goal) {
      ++h.fail;
      ++a.win;
    } else {
      ++h.draw;
      ++a.draw;
    }
    h.host_goal += side1_goal;
    h.host_lost += side2_goal;
    a.away_goal += side2_goal;
    a.away_lost += side1_goal;
    // Asked after the booking, so the comparison sees this match included in the units. Without a
    // shoot-out their point fields are left untouched.
    if (!NeedPoint(*step, row_, h, a)) {
      if (out) out->push_back(Text("FightDesc13"));
      return false;
    }
    point_flag = true;
    side1_point = 0;
    side2_point = 0;
    if (out) {
      out->push_back(Text("FightDesc9"));
      out->push_back(Text("FightDesc10"));
    }
    return true;
  }
  PointRound(k, out);
  const int diff = side1_point > side2_point ? side1_point - side2_point : side2_point - side1_point;
  // Within the first five rounds a lead larger than the rounds left decides. After round 3 a 3:0
  // ends it, as 2 < 3, while a 2:0 goes on, as 2 < 2 is false.
  if (k < 5) return 5 - k < diff ? finish() : true;
  // From round 5 on any lead ends it. Round 20 always does, since PointRound lets exactly one side
  // score there.
  if (k < 20 && diff == 0) return true;
  return finish();
}

InviteFightData::InviteFightData(InviteData& invite, int side1, int kind1, int side2, int kind2, int team_kind)
    : invite(&invite), side1(side1), kind1(kind1), side2(side2), kind2(kind2) {
  this->team_kind = team_kind;
  ChiefData& chief = *invite.Main();
  // A kind of 1 looks the id up among the clubs, any other kind among the countries.
  SetSide(chief, 1, side1, kind1 == 1);
  SetSide(chief, 2, side2, kind2 == 1);
}

// Ends at the first call: an invited match has no shoot-out, and its result is not booked into any
// unit here.
bool InviteFightData::OverStep(int, Lines* out) {
  if (out) out->push_back(Text("FightDesc13"));
  return false;
}
