// The registry of every coach of the world by id. Each day it advances every coach
// in registry order and then removes those who retired, detaching them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/UnitMgr.h"
#include "world/people/CoachData.h"

// Every coach in the registry's order with what a search over all of them reads first:
// the owner of his post and his whole ability.
struct CoachRoster {
  struct Entry {
    int id = 0;
    int ident = 0;
    int ca = 0;
    CoachData* coach = nullptr;
  };
  std::vector<Entry> at;
  // The places in at ordered by ability (then by place), so that a search for the
  // coaches within an ability band reads only those.
  struct Rank {
    int ca = 0;
    std::uint32_t pos = 0;
  };
  std::vector<Rank> by_ca;
};

// The coaches whose ability lies within a band (from a limit to width above it), in
// roster order, each with the owner of his post and his id as in CoachRoster: what a
// club wanting a coach whose limit this is looks at when its window opens.
struct CoachBand {
  std::vector<int> idents;
  std::vector<int> ids;
  std::vector<CoachData*> coaches;
};

class CoachMgr : public UnitMgr<ChiefData, CoachData> {
 public:
  explicit CoachMgr(ChiefData* main) : UnitMgr<ChiefData, CoachData>(main) {}
  // A new game: empty; the coaches are generated afterwards.
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  // The day of every coach in registry order (see PassFigureDay). Between full passes the
  // registry keeps, for each coach, the pass from which his step may do more than count a
  // day (see Schedule): a pass then counts the days of the others and steps only those.
  void NextDay() override;
  // A coach has no month step of his own: the month passes over nobody.
  void NextMonth() override;
  // Stores the coach under his id (replacing any coach of that id) and attaches him.
  CoachData* Add(std::unique_ptr<CoachData> data);
  // Detaches the coach of that id and drops him.
  void Del(int id);
  void Remove(int id) override;
  void Reset() override;

  // The roster, kept between calls and made again only when the registry, any coach's
  // ability or any post has changed since, so it always matches the coaches as they are.
  const CoachRoster& Roster() const;
  // The band over the limit in the roster. Kept for each limit and width until the roster
  // is made again (the owners of posts are read again when a post has changed), so clubs
  // with the same limit share one list. Valid until the next call.
  const CoachBand& Band(int lim, int width) const;
  // The coaches without a post, in registry order: kept between calls and made again
  // only when the registry or any post has changed since.
  const std::vector<CoachData*>& Unposted() const;
  // Every coach whose post has lasted at least that many days, in registry order, with
  // perhaps some whose post has been renewed or given up since: those who ask check
  // each. Kept between calls and made again only when a post has become long (see
  // TeachData) or the registry has changed since, so a search for long posts, which
  // most days finds none, need not read every coach.
  const std::vector<CoachData*>& LongPosted(int days) const;

 private:
  void Changed() { ++changes_; }

  std::uint64_t changes_ = 0;

  // What the last full pass found of the passes ahead, for the registry as it was then
  // (any add or removal asks for a full pass): by place in the registry, the first pass
  // on which each coach's step may do more than count (CoachData::CountingDays); the
  // earliest birth, to tell a day on which someone comes past the age; the day's bounds
  // and the watched length of posts it was made with. A post taken up since counts
  // from nought, so it needs no step before the bounds' least count from there: the
  // schedule holds up to that many passes after the first such post it has not seen
  // (a renewal, from nought too, only comes later than the schedule expects).
  struct Schedule {
    bool held = false;
    std::uint64_t changes = 0;
    std::size_t size = 0;
    std::int64_t pass = 0;  // the passes made
    std::int64_t until = 0;  // the first pass it no longer holds for
    std::uint64_t posts = 0;  // TeachData::Changes() when last looked at
    // Day counts set by hand or copied, and steps or identities given outside the pass
    // since: any asks for a full pass.
    std::uint64_t sets = 0;
    std::uint64_t moves = 0;
    int long_days = 0;
    std::int64_t below[2] = {};
    int oldest_birth = 0;
    std::vector<std::int64_t> step_at;
  };
  void KeepSchedule(const FigureDay& day);
  bool ScheduleHolds(const FigureDay& day);
  // The passes a post taken up today counts only, by the bounds of the schedule.
  std::int64_t FreshDays() const;
  Schedule schedule_;

  mutable CoachRoster roster_;
  mutable bool roster_made_ = false;
  mutable std::uint64_t roster_changes_ = 0;
  mutable std::uint64_t roster_abilities_ = 0;
  mutable std::uint64_t roster_posts_ = 0;
  mutable std::size_t roster_size_ = 0;
  // How many times the roster has been made, for the bands kept over it.
  mutable std::uint64_t roster_made_count_ = 0;
  struct KeptBand {
    int lim = 0;
    int width = 0;
    std::uint64_t posts = 0;          // TeachData::Changes() when the owners were read
    std::vector<std::uint32_t> pos;   // the places in the roster
    CoachBand band;
  };
  // The bands kept for the roster made roster_made_count_-th (the first bands_used_;
  // the others keep their memory for the next roster's).
  mutable std::vector<KeptBand> bands_;
  mutable std::size_t bands_used_ = 0;
  mutable std::uint64_t bands_of_ = 0;
  mutable std::vector<CoachData*> unposted_;
  mutable bool unposted_made_ = false;
  mutable std::uint64_t unposted_changes_ = 0;
  mutable std::uint64_t unposted_posts_ = 0;
  mutable std::size_t unposted_size_ = 0;
  mutable std::uint64_t unposted_freed_ = 0;
  // Every coach without a post when the registry was last walked for them, in its order.
  mutable std::vector<CoachData*> free_candidates_;
  mutable std::vector<CoachData*> long_posted_;
  mutable bool long_made_ = false;
  mutable std::uint64_t long_changes_ = 0;
  mutable std::uint64_t long_mark_ = 0;
  mutable std::size_t long_size_ = 0;
};
