// The teams of one club or country by team kind. It creates them from the team-kind
// rows, chooses every team's starters and substitutes from the owner's players, keeps
// which team took each player, rebuilds the template players and removes departing
// players from the line-ups. Saved under its owner's key "team".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Ordered.h"
#include "framework/UnitMgr.h"
#include "world/team/TeamData.h"

class TeamMgr final : public UnitMgr<ChiefData, TeamData> {
 public:
  explicit TeamMgr(ChiefData* main) : UnitMgr<ChiefData, TeamData>(main) {}

  // One team per team-kind row of that owner kind (1 club, 2 national) whose load is
  // above 0, each with the default formation and no coach.
  void Init(int main);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  // The text of the pack (the object, braces included) as the text writer writes it,
  // brought up to date; valid until the next write.
  std::string_view Written() const;
  void Reset() override;

  // Squad refresh of every team in registry order; every selected player is taken out
  // of the list, so each player is in at most one team of the owner. The templates are
  // left for Refresh(std_player), which the owners call next.
  void Refresh(std::vector<PlayerData*>& list);
  // Selection for one team from the list.
  void Refresh(TeamData& team, std::vector<PlayerData*>& list);
  // Template players of every team at that player standard.
  void Refresh(float std_player);
  // The kind of the team whose line-up holds the player, or -1.
  int GetTeam(int player) const;
  void ClearData();
  void DelPlayer(int player);

  const OrderedMap<int, int>& Players() const { return players_; }

 private:
  // The values a team's pack is written from, as they were at the last text write.
  struct SavedTeam {
    int key = 0;
    int kind = 0;
    int forma = 0;
    std::vector<std::pair<int, int>> mains;
    std::vector<std::pair<int, int>> subs;
  };
  // Whether every team holds the values saved_ holds, in the same order.
  bool SavedCurrent() const;

  OrderedMap<int, int> players_;
  // The text of the pack when it was last written straight, with the values of the teams
  // it was written from: squads are picked a few times a season and saved every
  // month, so a save compares them and writes the text again only after a change.
  mutable std::vector<SavedTeam> saved_;
  mutable std::string saved_text_;
  mutable bool saved_kept_ = false;
};
