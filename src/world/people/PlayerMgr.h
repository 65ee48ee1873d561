// The registry of every player of the world by id: links a player to his club and
// country when he is added, unlinks him when he is removed, advances every player's
// state each day and removes the retired, and grows the players without a club monthly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/UnitMgr.h"
#include "world/people/PlayerData.h"

// The players grouped by their age on one day, each group ordered by ability (then by
// registry order), so a search for the players within an ability band at each age
// reads only those players instead of walking the world.
struct PlayerAges {
  struct Entry {
    int ca = 0;              // the player's whole ability
    std::uint32_t pos = 0;   // his place in the registry's order
    int id = 0;
  };
  struct Group {
    int age = 0;
    std::vector<Entry> by_ca;
  };
  std::vector<Group> groups;  // in order of first appearance in the registry
  std::vector<int> ids;       // every id, in registry order (pos indexes it)
};

// Every player's club and price by his place in the registry's order (as in PlayerAges),
// with his id beside them.
struct PlayerTrades {
  struct Entry {
    int club = 0;
    int price = 0;
    int id = 0;
  };
  std::vector<Entry> at;
};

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
  void Remove(int id) override;
  void Reset() override;

  // The registry by age on the day. Kept between calls and made again only when the
  // day, the registry or any player's ability or birth date has changed since, so it always matches
  // the players as they are.
  const PlayerAges& Ages(int today) const;
  // Clubs and prices by place, kept the same way until the registry or any player's
  // club or price changes.
  const PlayerTrades& Trades() const;

 private:
  void Changed() { ++changes_; }

  std::uint64_t changes_ = 0;
  mutable PlayerAges ages_;
  mutable bool ages_made_ = false;
  mutable int ages_day_ = 0;
  mutable std::uint64_t ages_changes_ = 0;
  mutable std::uint64_t ages_abilities_ = 0;
  mutable std::size_t ages_size_ = 0;
  mutable PlayerTrades trades_;
  mutable bool trades_made_ = false;
  mutable std::uint64_t trades_changes_ = 0;
  mutable std::uint64_t trades_players_ = 0;
  mutable std::size_t trades_size_ = 0;
};
