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

// Every player by his place in the registry's order on one day, what a transfer search
// reads of him, each in its own array so that a pass over the world reads only memory
// in a row: club, price, id, whole ability, and his age as a place in ages (the ages
// met, in order of first appearance).
struct PlayerTrades {
  std::vector<int> clubs;
  std::vector<int> prices;
  std::vector<int> ids;
  std::vector<int> cas;
  std::vector<std::uint16_t> age_at;
  std::vector<int> ages;
  // The places ordered by age (as in ages), then ability, then place: the players of
  // ages[a] are by_age[age_start[a]] to by_age[age_start[a + 1]], so a search for an
  // ability band at each age reads only the players within it.
  std::vector<std::uint32_t> by_age;
  std::vector<std::uint32_t> age_start;
};

// The players whose ability lies within a band over an ability limit at their age
// (from the limit to width above it), in registry order, with club, price and id as in
// PlayerTrades: what a club whose limits these are looks at when its window opens.
// Only the first size of each list belong to the band: the lists keep the length they
// grew to, so that a band made again in the same memory clears nothing.
struct PlayerBand {
  std::vector<int> clubs;
  std::vector<int> prices;
  std::vector<int> ids;
  std::size_t size = 0;
};

class PlayerMgr : public UnitMgr<ChiefData, PlayerData> {
 public:
  explicit PlayerMgr(ChiefData* main) : UnitMgr<ChiefData, PlayerData>(main) {}
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  // The day of every player in registry order (see PassFigureDay). On the days on which
  // every player's step only counts a day, as kept by the registry (see Quiet), the count
  // is all that is done.
  void NextDay() override;
  void NextMonth() override;
  // A player's state was set outside the day's pass: the days on which every step only
  // counts are held to what his new state allows.
  void StateMoved(const PlayerData& player);
  // Stores the player under his id (replacing any player of that id) and attaches him.
  PlayerData* Add(std::unique_ptr<PlayerData> data);
  // Detaches the player of that id and drops him.
  void Del(int id);
  void Remove(int id) override;
  void Reset() override;
  // The player of that id, or null, through a table by id that follows the registry:
  // the many look-ups of a day take a probe or two in it.
  PlayerData* GetData(int id) const override { return Find(id); }
  // Asks ahead for the memory that Find(id) reads first, so that a loop over many ids
  // can have their look-ups come in together.
  void PrefetchFind(int id) const {
    if (!index_made_ || index_size_ != datas.Size()) return;
    if (dense_on_) {
      if (const std::uint64_t k = DensePlace(id); k < dense_.size()) __builtin_prefetch(dense_.data() + k);
    } else {
      __builtin_prefetch(index_.data() + IndexSlot(id, index_shift_));
    }
  }
  // The same without the virtual call, for loops over many ids.
  PlayerData* Find(int id) const {
    if (!index_made_ || index_size_ != datas.Size()) [[unlikely]] MakeIndex();
    if (dense_on_) {
      const std::uint64_t k = DensePlace(id);
      return k < dense_.size() ? dense_[k] : nullptr;
    }
    return index_[IndexFind(id)].unit;
  }

  // Find for each of n ids, written to out: one check of the table for the whole list.
  void FindAll(const int* ids, std::size_t n, const PlayerData** out) const;

  // The registry's players as a transfer search reads them on the day. Kept between
  // calls and made again only when the day, the registry or any player's ability,
  // birth date, club or price has changed since, so it always matches the players.
  const PlayerTrades& Trades(int today) const;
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

  // Places in a table from the lowest id held, while the ids held fill enough of their
  // range (the usual case, as ids are given out in a row): a look-up is then one read,
  // and a list of ids in order reads the table in order.
  std::uint64_t DensePlace(int id) const {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(id) - dense_base_);
  }
  bool DenseFits(std::int64_t span) const { return span <= 4 * static_cast<std::int64_t>(index_count_) + 64; }
  void MakeDense() const;
  mutable std::vector<PlayerData*> dense_;
  mutable std::int64_t dense_base_ = 0;
  mutable bool dense_on_ = false;
  mutable std::vector<Slot> index_;  // open addressing, a power of two in size
  mutable int index_shift_ = 0;
  mutable std::size_t index_count_ = 0;
  mutable bool index_made_ = false;
  // The registry's size the table was last brought up to; any other is a change it
  // missed, and the table is made again.
  mutable std::size_t index_size_ = 0;
  mutable PlayerTrades trades_;
  mutable bool trades_made_ = false;
  mutable int trades_day_ = 0;
  mutable std::uint64_t trades_changes_ = 0;
  mutable std::uint64_t trades_abilities_ = 0;
  mutable std::uint64_t trades_players_ = 0;
  mutable std::size_t trades_size_ = 0;
  mutable std::uint64_t trades_made_count_ = 0;
  // When the abilities were counted into their (age, ability), sort_counts_[k] is where
  // the (k + 1)-th of them starts in by_age (ability from trades_low_, trades_range_ of
  // them in each age).
  mutable std::vector<std::uint32_t> sort_counts_;
  mutable bool trades_counted_ = false;
  mutable int trades_low_ = 0;
  mutable std::size_t trades_range_ = 0;
  struct KeptBand {
    std::vector<int> lims;  // by place in the ages of Trades
    int width = 0;
    // The limits the band was made for, so that a club of the same standard finds it
    // without working out the limit at every age.
    FigureTool::Limit limit{0.0f};
    PlayerBand band;
  };
  // The bands kept for the Trades made trades_made_count_-th (the first bands_used_;
  // the others keep their memory for the next day's).
  mutable std::vector<KeptBand> bands_;
  mutable std::size_t bands_used_ = 0;
  mutable std::uint64_t bands_of_ = 0;

  // What the last full pass found of the days ahead: over how many passes every
  // player's step (by his state and the state table below) only counts a day, and the
  // earliest birth in the registry, to tell a day on which someone comes past the age.
  // Held for the registry as it was then (any add or removal asks for a full pass);
  // a state set since lowers the days (StateMoved), each counting pass uses one.
  struct Quiet {
    bool held = false;
    std::uint64_t changes = 0;
    std::size_t size = 0;
    std::int64_t days = 0;
    int oldest_birth = 0;
    std::int64_t below[FigureDay::kPlayerBuckets] = {};
  };
  // The passes from the next one over which a player of that packed state only counts a
  // day, by a table of FigureDay::player_below.
  static std::int64_t CountingDays(int state, const std::int64_t* below);
  void KeepQuiet(const FigureDay& day);
  // The earliest birth among the players.
  int OldestBirth() const;
  Quiet quiet_;
};
