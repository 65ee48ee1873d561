/*
 * Plays single matches directly on the fight classes and checks their scores, commentary and the
 * results booked on the two group units. PlainFight fixes the strengths and ends in one line, so
 * seeded runs can be compared silent, spoken and closed part-way. ProbeFight opens up the end step
 * of a competition match, which ShootOutTest repeats until it returns false. That fixture keeps
 * one stage and two units, which take the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchWorld.h"
#include "world/match/FightData.h"
#include "world/match/GroupData.h"
#include "world/match/MatchTool.h"
#include "world/match/StepData.h"

namespace {

// A match between fixed strengths whose end is a single line.
class PlainFight : public FightData {
 public:
  PlainFight(int a1, int d1, int a2, int d2) {
    side1_attack = a1, side1_defend = d1, side2_attack = a2, side2_defend = d2;
    side1_name = "H", side2_name = "A";
  }

 protected:
  bool OverStep(int, Lines* out) override {
    if (out) out->push_back("end");
    return false;
  }
};

// A competition match whose end can be stepped from the test.
class ProbeFight : public MatchFightData {
 public:
  using MatchFightData::MatchFightData;
  using MatchFightData::OverStep;
};

struct Outcome {
  int g1, g2, c1, c2, s1, s2;
  bool operator==(const Outcome&) const = default;
};

Outcome Of(const FightData& f) {
  // The order must follow the fields of Outcome: all six are int, so a swapped pair would still
  // compile.
  return {f.side1_goal, f.side2_goal, f.side1_ctrl, f.side2_ctrl, f.side1_shoot, f.side2_shoot};
}

class FightTest : public ::testing::Test {
 protected:
  MatchWorld world;
};

TEST_F(FightTest, CommentaryNeverChangesTheResultAndPossessionAddsUpTo90) {
  const int strengths[][4] = {{60, 50, 55, 45}, {10, 90, 80, 20}, {0, 0, 0, 0}, {1000, 1, 1, 1000}};
  for (const auto& s : strengths) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      // A match uses up random numbers, so each of the three runs is seeded again to draw the same
      // ones.
      GameTool::SetSeed(seed);
      PlainFight silent(s[0], s[1], s[2], s[3]);
      silent.Start();
      EXPECT_EQ(silent.side1_ctrl + silent.side2_ctrl, 90);
      EXPECT_EQ(silent.marvel, silent.TotalGoal());

      GameTool::SetSeed(seed);
      PlainFight spoken(s[0], s[1], s[2], s[3]);
      std::vector<std::string> lines;
      for (const std::string& line : spoken.Start(FightCorouOpen)) lines.push_back(line);
      EXPECT_EQ(Of(spoken), Of(silent));
      // The opening, at least one line for each of the 90 minutes and the end make 92.
      ASSERT_GE(lines.size(), 92u);
      EXPECT_EQ(lines.front(), "FightDesc3");
      EXPECT_EQ(lines.back(), "end");

      // Closing the commentary part-way: the next pull finishes the match silently.
      GameTool::SetSeed(seed);
      PlainFight closed(s[0], s[1], s[2], s[3]);
      LineSeq seq = closed.Start(FightCorouOpen);
      // Twenty lines are well short of the 92, so the match is still being played when the flag
      // changes.
      for (int i = 0; i < 20 && seq.Next(); ++i) {
      }
      closed.corou_flag = FightCorouClose;
      EXPECT_FALSE(seq.Next());
      EXPECT_EQ(Of(closed), Of(silent));
    }
  }
}

TEST_F(FightTest, AttackOfZeroLosesTheBallAtOnce) {
  // Keeping the ball needs a draw below the attack, which 0 never allows. A defend of 0 as well
  // leaves the draw an empty range, 0 to 0.
  for (int defend : {0, 40}) {
    GameTool::SetSeed(11);
    PlainFight fight(0, 50, 50, defend);
    std::vector<std::string> lines;
    for (const std::string& line : fight.Start(FightCorouOpen)) lines.push_back(line);
    EXPECT_EQ(fight.side1_shoot, 0);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i] == "HAttackDesc") EXPECT_EQ(lines[i + 1], "AFightDesc8");
    }
  }
}

class ShootOutTest : public FightTest {
 protected:
  ShootOutTest() {
    MatchWorld::Item(900, MatchMainClub, MatchKindCup, 101);
    row = &MatchWorld::Step(900, 1, 1, 1);
    row->is_point = 1;
    match = &world.MakeMatch(900);
    step.Init(1);
    step.AddDate(301);  // one matchday: the one being played is the last
    host.Init(1);
    away.Init(2);
  }

  // Plays the end of a drawn match with kicks that always or never score.
  ProbeFight& Draw(bool host_scores, bool away_scores) {
    // OverStep books the result on the units, so without a fresh start a second call would show
    // two draws.
    host.Init(1);
    away.Init(2);
    fight = std::make_unique<ProbeFight>(*match, step, host, away);
    // The host's kicks set side1_attack against side2_defend: 10 against 0 always scores and 0
    // against 10 never does. The away side's kicks use the other pair.
    fight->side1_attack = host_scores ? 10 : 0;
    fight->side2_defend = host_scores ? 0 : 10;
    fight->side2_attack = away_scores ? 10 : 0;
    fight->side1_defend = away_scores ? 0 : 10;
    fight->side1_goal = fight->side2_goal = 1;
    rounds = 0;
    for (int k = 0; k < 100; ++k) {
      std::vector<std::string> lines;
      const bool more = fight->OverStep(k, &lines);
      for (const auto& line : lines) rounds += line == "FightDesc11";
      if (!more) break;
    }
    return *fight;
  }

  MatchStep* row = nullptr;
  MatchData* match = nullptr;
  StepData step;
  GroupUnit host;
  GroupUnit away;
  std::unique_ptr<ProbeFight> fight;
  int rounds = 0;
};

TEST_F(ShootOutTest, StopsAsSoonAsTheRoundsLeftCannotCatchUp) {
  struct Case {
    bool host_scores, away_scores;
    int rounds, p1, p2;
  };
  // In a shoot-out of five rounds, 2–0 after two can still be caught with three left, but 3–0
  // after three cannot with two left.
  for (const Case c : {Case{true, false, 3, 3, 0}, Case{false, true, 3, 0, 3}}) {
    ProbeFight& f = Draw(c.host_scores, c.away_scores);
    EXPECT_TRUE(f.point_flag);
    EXPECT_EQ(rounds, c.rounds);
    EXPECT_EQ(f.side1_point, c.p1);
    EXPECT_EQ(f.side2_point, c.p2);
    EXPECT_EQ(host.point, c.p1);
    EXPECT_EQ(away.point, c.p2);
    EXPECT_EQ(host.draw, 1);
  }
}

TEST_F(ShootOutTest, SuddenDeathEndsWithACoinTossInRoundTwenty) {
  for (bool both : {true, false}) {
    ProbeFight& f = Draw(both, both);
    EXPECT_EQ(rounds, 20);
    EXPECT_EQ(std::abs(f.side1_point - f.side2_point), 1);
    // Nineteen level rounds give 19–19 or 0–0, and the toss in round 20 adds one point: 39 or 1.
    EXPECT_EQ(f.side1_point + f.side2_point, both ? 39 : 1);
  }
}

TEST_F(ShootOutTest, OnlyTheLastMatchdayOfATieLevelOnAggregateHasOne) {
  // First leg: 1 beats 2 at home 2–1. Return leg: 2 wins 1–0 at home.
  GroupUnit a, b;
  // Each side has 2 goals over both legs: 2 + 0 for the first and 1 + 1 for the second.
  a.Init(1), b.Init(2);
  a.AddHostWin(2, 1), b.AddAwayFail(1, 2);
  b.AddHostWin(1, 0), a.AddAwayFail(0, 1);
  StepData two;
  two.Init(1);
  two.AddDate(301), two.AddDate(308);
  MatchStep rule;
  rule.is_point = 1;
  EXPECT_FALSE(MatchFightData::NeedPoint(two, &rule, b, a));  // index 0: not the last matchday
  two.Advance();
  EXPECT_TRUE(MatchFightData::NeedPoint(two, &rule, b, a));
  rule.is_away = 1;  // 2 scored an away goal, 1 none
  EXPECT_FALSE(MatchFightData::NeedPoint(two, &rule, b, a));
  rule.is_away = 0, rule.is_point = 0;
  EXPECT_FALSE(MatchFightData::NeedPoint(two, &rule, b, a));
}

TEST_F(ShootOutTest, AWinIsBookedWithoutShootOut) {
  fight = std::make_unique<ProbeFight>(*match, step, host, away);
  fight->side1_goal = 3;
  fight->side2_goal = 1;
  // At 3–1 one step is enough: it books the win and the goals, and works without a list for lines.
  EXPECT_FALSE(fight->OverStep(0, nullptr));
  EXPECT_FALSE(fight->point_flag);
  EXPECT_EQ(host.win, 1);
  EXPECT_EQ(away.fail, 1);
  EXPECT_EQ(host.host_goal, 3);
  EXPECT_EQ(host.host_lost, 1);
  EXPECT_EQ(away.away_goal, 1);
  EXPECT_EQ(away.away_lost, 3);
}

}  // namespace
