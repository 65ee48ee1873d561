// A friendly of the player's senior national team on screen: the live match viewer
// of the competitions, with the friendly's rating change at its end and no shoot-out.
// However the viewer is left, also before its first line, the friendly is played and
// its rating change applied exactly once.
#pragma once

#include <memory>
#include <string>

#include "screens/match/FightSession.h"
#include "screens/match/MatchFight.h"
#include "world/match/FightData.h"

class InviteData;

// A friendly between two countries' teams of one kind; side 1 is the player's country.
class InviteSession : public FightSession {
 public:
  InviteSession(InviteData& invite, int side1, int side2, int team_kind);

  FightData& Fight() override { return *fight_; }
  std::string Title() const override;
  InviteFightData& Friendly() { return *fight_; }

 protected:
  void OnSettle() override;

 private:
  std::unique_ptr<InviteFightData> fight_;
};

class InviteFight : public MatchFight {
 public:
  static FormControl* Build(engine::Object* parent);

  // Set when the parameter "flag" is above 1: the friendly then makes a news entry.
  bool flag = false;

 protected:
  void OnOpen() override;
};
