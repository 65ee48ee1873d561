// The registry of every player of the world by id: links a player to his club and
// country when he is added, unlinks him when he is removed, advances every player's
// state each day and removes the retired, and grows the players without a club monthly.
#pragma once

#include <memory>

#include "framework/UnitMgr.h"
#include "world/people/PlayerData.h"

class PlayerMgr : public UnitMgr<ChiefData, PlayerData> {
 public:
  explicit PlayerMgr(ChiefData* main) : UnitMgr<ChiefData, PlayerData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void NextDay() override;
  void NextMonth() override;
  // Stores the player under his id (replacing any player of that id) and attaches him.
  PlayerData* Add(std::unique_ptr<PlayerData> data);
  // Detaches the player of that id and drops him.
  void Del(int id);
};
