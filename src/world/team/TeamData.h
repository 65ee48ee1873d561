// One team of a club or of a country association: its formation, its coach, its
// line-up of starters and substitutes (by line-up key 100 × slot + position) and one
// template player per position of the formation. It answers its attack and defence
// strength; its registry chooses the line-up.
#pragma once

#include <string>
#include <vector>

#include "framework/IdentSet.h"
#include "framework/Ordered.h"
#include "framework/UnitData.h"
#include "world/people/PlayerTemp.h"

class ChiefData;
class CoachData;
class PlayerData;
struct FormaItem;
struct TeamKind;

// Team kinds with a meaning of their own; the age-limited kinds are their age limits.
enum TeamKindEnum { TeamKindSenior = 1, TeamKindFirst = 2 };

class TeamData final : public UnitData<ChiefData> {
 public:
  explicit TeamData(ChiefData* main);

  void Init(int kind, int forma);
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  template <typename W>
  void PackTo(W& w) const;
  // Empties the line-up and the templates; kind, formation and coach stay.
  void Reset() override;
  // Empties the line-up alone, for a new pick before the templates are drawn again.
  void ClearLineUp();

  bool HasMain(int key) const { return mains_.Has(key); }
  bool HasSub(int key) const { return subs_.Has(key); }
  void SetMain(int key, int player);
  void SetSub(int key, int player);
  int GetAttack() const;
  int GetDefend() const;
  // The coach leaves his post; the line-up is emptied (the id set stays).
  void ClearData();
  void DelPlayer(int player);
  // Draws the template players again for the owner's player standard.
  void UpdateTemp(float std_player);

  int Kind() const { return kind_; }
  int Forma() const { return forma_; }
  void Forma(int value) { forma_ = value; }
  int Coach() const { return coach_; }
  void Coach(int value) { coach_ = value; }
  const IdentSet& PlayerSet() const { return players_; }
  const OrderedMap<int, int>& Mains() const { return mains_; }
  const OrderedMap<int, int>& Subs() const { return subs_; }
  const OrderedMap<int, PlayerTemp>& Temps() const { return temps_; }
  std::string KindName() const;
  const TeamKind* KindRow() const;
  const FormaItem* FormaRow() const;
  std::vector<PlayerData*> Players() const;
  // Line-up key → player, null for an id the player registry no longer holds.
  OrderedMap<int, PlayerData*> MainPlayers() const;
  OrderedMap<int, PlayerData*> SubPlayers() const;

  // Declared last: the name is also the name of the class it returns.
  ::CoachData* CoachData() const;

 private:
  float Strength(bool attack) const;

  int kind_ = 0;
  int forma_ = 0;
  int coach_ = 0;
  IdentSet players_;
  OrderedMap<int, int> mains_;
  OrderedMap<int, int> subs_;
  OrderedMap<int, PlayerTemp> temps_;
};
