// The registry of every player of the world by id: links a player to his club and
// country when he is added, unlinks him when he is removed, advances every player's
// state each day and removes the retired, and grows the players without a club monthly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/UnitMgr.h"
#include "world/people/FigureTool.h"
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

// The players whose ability lies within a band over an ability limit at their age
// (from the limit to width above it), in registry order, with club, price and id as in
// PlayerTrades, each in its own array (read in vector lanes): what a club whose limits
// these are looks at when its window opens.
struct PlayerBand {
  std::vector<int> clubs;
  std::vector<int> prices;
  std::vector<int> ids;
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
  // The player of that id, or null, through a table by id that follows the registry:
  // the many look-ups of a day take a probe or two in it.
  PlayerData* GetData(int id) const override { return Find(id); }
  // The same without the virtual call, for loops over many ids.
  PlayerData* Find(int id) const {
    if (!index_made_ || index_size_ != datas.Size()) [[unlikely]] MakeIndex();
    return index_[IndexFind(id)].unit;
  }

  // The registry by age on the day. Kept between calls and made again only when the
  // day, the registry or any player's ability or birth date has changed since, so it always matches
  // the players as they are.
  const PlayerAges& Ages(int today) const;
  // Clubs and prices by place, kept the same way until the registry or any player's
  // club or price changes.
  const PlayerTrades& Trades() const;
  // The band over the limits by age on the day. Kept for each set of limits until the
  // day, the registry or any player's ability, birth date, club or price changes, so
  // clubs with the same limits (those of one standard) share one list. Valid until the
  // next call.
  const PlayerBand& Band(int today, const FigureTool::Limit& limit, int width) const;

 private:
  void Changed() { ++changes_; }

  std::uint64_t changes_ = 0;
  struct Slot {
    int id = 0;
    PlayerData* unit = nullptr;  // null: an empty slot
  };
  void MakeIndex() const;
  void IndexPut(int id, PlayerData* unit);
  void IndexDrop(int id);
  static std::size_t IndexSlot(int id, int shift) {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(id)) * 0x9E3779B97F4A7C15ULL) >>
                                    shift);
  }
  // The slot holding the id, else the empty slot that ends its probe.
  std::size_t IndexFind(int id) const {
    const std::size_t mask = index_.size() - 1;
    std::size_t at = IndexSlot(id, index_shift_);
    while (index_[at].unit && index_[at].id != id) at = (at + 1) & mask;
    return at;
  }

  mutable std::vector<Slot> index_;  // open addressing, a power of two in size
  mutable int index_shift_ = 0;
  mutable std::size_t index_count_ = 0;
  mutable bool index_made_ = false;
  // The registry's size the table was last brought up to; any other is a change it
  // missed, and the table is made again.
  mutable std::size_t index_size_ = 0;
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
  struct KeptBand {
    std::vector<int> lims;  // by age group of Ages
    int width = 0;
    PlayerBand band;
  };
  mutable std::vector<KeptBand> bands_;
  mutable int bands_day_ = 0;
  mutable std::uint64_t bands_changes_ = 0;
  mutable std::uint64_t bands_abilities_ = 0;
  mutable std::uint64_t bands_trades_ = 0;
  mutable std::size_t bands_size_ = 0;
};
