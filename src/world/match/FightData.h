// One simulated match, minute by minute from the two teams' attack and defence. The
// same simulation runs silently or as a lazily pulled stream of commentary lines;
// every draw happens in every mode, so the mode never changes a result. A competition
// match books its result into the group table and may end in a penalty shoot-out; a
// friendly only closes its commentary.
#pragma once

#include <string>
#include <vector>

#include "world/match/LineSeq.h"

class ChiefData;
class GroupUnit;
class InviteData;
class MatchData;
class StepData;
class TeamData;
struct MatchStep;

enum FightCorouEnum { FightCorouNone = 0, FightCorouClose = 1, FightCorouOpen = 2 };

class FightData {
 public:
  virtual ~FightData() = default;
  FightData(const FightData&) = delete;
  FightData& operator=(const FightData&) = delete;

  // The match as commentary: each pull runs the simulation up to the next line. Lines
  // are produced only while corou_flag is 2; setting it to 1 lets the next pull run the
  // rest of the match at once.
  LineSeq Start(int corou);
  // The whole match at once, without commentary.
  void Start();
  // The end of the match as a line sequence (lines only while corou_flag is 2).
  LineSeq Over();
  int TotalGoal() const { return side1_goal + side2_goal; }

  TeamData* team1 = nullptr;
  TeamData* team2 = nullptr;
  int import = 0;
  int marvel = 0;
  int team_kind = 0;
  std::string side1_name;
  std::string side2_name;
  int side1_goal = 0;
  int side2_goal = 0;
  int side1_ctrl = 0;
  int side2_ctrl = 0;
  int side1_shoot = 0;
  int side2_shoot = 0;
  int side1_point = 0;
  int side2_point = 0;
  // Read from the teams at the start; a side without a team keeps what it holds.
  int side1_attack = 0;
  int side2_attack = 0;
  int side1_defend = 0;
  int side2_defend = 0;
  bool point_flag = false;
  int corou_flag = FightCorouNone;

 protected:
  FightData() = default;
  using Lines = std::vector<std::string>;

  // Step k (from 0) of the end; lines go to out unless it is null. False after the last.
  virtual bool OverStep(int k, Lines* out) = 0;

  // One shoot-out round with its lines.
  void PointRound(int round, Lines* out);
  // Sets up a club (kind 1) or a country side from the registries.
  void SetSide(ChiefData& chief, int side, int id, bool club);
  bool Lined() const { return corou_flag == FightCorouOpen; }

 private:
  void Begin(int corou);
  template <bool kLines>
  void Minute(Lines* out);
  // Minutes first to 90 without lines.
  void SilentMinutes(int first);

  int holder_ = 1;
  int shoot_ratio_ = 0;
  int goal_ratio_ = 0;
};

// A match of a competition stage between two table entries of one group.
class MatchFightData : public FightData {
 public:
  MatchFightData(MatchData& match, StepData& step, GroupUnit& side1, GroupUnit& side2);

  // Whether the match ends with a shoot-out: on the stage's last matchday, when the
  // stage plays them and the two entries are level on aggregate.
  static bool NeedPoint(const StepData& step, const MatchStep* row, const GroupUnit& side1, const GroupUnit& side2);

  MatchData* match;
  StepData* step;
  GroupUnit* side1;
  GroupUnit* side2;

 protected:
  bool OverStep(int k, Lines* out) override;

 private:
  const MatchStep* row_ = nullptr;
};

// A friendly between two sides, each a club (kind 1) or a country (any other kind).
class InviteFightData : public FightData {
 public:
  InviteFightData(InviteData& invite, int side1, int kind1, int side2, int kind2, int team_kind);

  InviteData* invite;
  int side1;
  int kind1;
  int side2;
  int kind2;

 protected:
  bool OverStep(int k, Lines* out) override;
};
