#include "world/people/CoachMgr.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/GameToolSave.h"
#include "framework/SlicedWork.h"
#include "world/ChiefData.h"

void CoachMgr::Init() { Reset(); }

void CoachMgr::Init(const JsonObject* table) {
  if (!table) return;
  Reset();
  ChiefData* root = Main();
  GameTool::Decode(table, "datas", [root] { return std::make_unique<CoachData>(root); }, &datas);
  Changed();
}

JsonObjectPtr CoachMgr::Pack() const {
  auto table = JsonObject::Make();
  GameTool::Encode(table.get(), "datas", datas);
  return table;
}

CoachData* CoachMgr::Add(std::unique_ptr<CoachData> data) {
  if (!data) return nullptr;
  CoachData* unit = data.get();
  Changed();
  datas.Set(unit->ID(), std::move(data));
  unit->AttachData();
  return unit;
}

void CoachMgr::Del(int id) {
  auto* slot = datas.Find(id);
  if (!slot) return;
  // Kept alive until detached: detaching still reads the person.
  std::unique_ptr<CoachData> unit = std::move(*slot);
  Changed();
  datas.Erase(id);
  if (unit) unit->DetachData();
}

void CoachMgr::Remove(int id) {
  Changed();
  UnitMgr<ChiefData, CoachData>::Remove(id);
}

void CoachMgr::Reset() {
  Changed();
  UnitMgr<ChiefData, CoachData>::Reset();
}

const CoachRoster& CoachMgr::Roster() const {
  if (roster_made_ && roster_changes_ == changes_ && roster_abilities_ == CoachData::AbilityChanges() &&
      roster_posts_ == TeachData::Changes() && roster_size_ == datas.Size()) {
    return roster_;
  }
  if (roster_made_ && roster_changes_ == changes_ && roster_abilities_ == CoachData::AbilityChanges() &&
      roster_size_ == datas.Size()) {
    // Only posts have changed: the coaches, their abilities and so their order are the
    // same, and each entry takes its coach's post again.
    for (CoachRoster::Entry& entry : roster_.at) entry.ident = entry.coach->TeachData().Ident();
    roster_posts_ = TeachData::Changes();
    return roster_;
  }
  roster_.at.clear();
  roster_.at.reserve(datas.Size());
  for (const auto& [id, coach] : datas) {
    if (coach) roster_.at.push_back(CoachRoster::Entry{id, coach->TeachData().Ident(), coach->CA(), coach.get()});
  }
  roster_.by_ca.clear();
  roster_.by_ca.reserve(roster_.at.size());
  for (std::size_t i = 0; i < roster_.at.size(); ++i) {
    roster_.by_ca.push_back(CoachRoster::Rank{roster_.at[i].ca, static_cast<std::uint32_t>(i)});
  }
  std::sort(roster_.by_ca.begin(), roster_.by_ca.end(), [](const CoachRoster::Rank& a, const CoachRoster::Rank& b) {
    return a.ca != b.ca ? a.ca < b.ca : a.pos < b.pos;
  });
  roster_made_ = true;
  roster_changes_ = changes_;
  roster_abilities_ = CoachData::AbilityChanges();
  roster_posts_ = TeachData::Changes();
  roster_size_ = datas.Size();
  ++roster_made_count_;
  return roster_;
}

const CoachBand& CoachMgr::Band(int lim, int width) const {
  const CoachRoster& roster = Roster();
  if (bands_of_ != roster_made_count_) {
    bands_used_ = 0;
    bands_of_ = roster_made_count_;
  }
  auto owners = [&roster](KeptBand& kept) {
    for (std::size_t i = 0; i < kept.pos.size(); ++i) kept.band.idents[i] = roster.at[kept.pos[i]].ident;
    kept.posts = TeachData::Changes();
  };
  for (std::size_t b = 0; b < bands_used_; ++b) {
    KeptBand& kept = bands_[b];
    if (kept.lim != lim || kept.width != width) continue;
    if (kept.posts != TeachData::Changes()) owners(kept);
    return kept.band;
  }
  // A day sees a few limits; an odd day with many keeps the memory bounded.
  if (bands_used_ >= 64) bands_used_ = 0;
  if (bands_used_ == bands_.size()) bands_.emplace_back();
  KeptBand& kept = bands_[bands_used_++];
  kept.lim = lim;
  kept.width = width;
  kept.pos.clear();
  if (width >= 0) {
    const std::int64_t top = static_cast<std::int64_t>(lim) + width;
    auto it = std::lower_bound(roster.by_ca.begin(), roster.by_ca.end(), lim,
                               [](const CoachRoster::Rank& r, int ca) { return r.ca < ca; });
    for (; it != roster.by_ca.end() && it->ca <= top; ++it) kept.pos.push_back(it->pos);
    std::sort(kept.pos.begin(), kept.pos.end());
  }
  const std::size_t n = kept.pos.size();
  kept.band.idents.resize(n);
  kept.band.ids.resize(n);
  kept.band.coaches.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    const CoachRoster::Entry& entry = roster.at[kept.pos[i]];
    kept.band.ids[i] = entry.id;
    kept.band.coaches[i] = entry.coach;
  }
  owners(kept);
  return kept.band;
}

const std::vector<CoachData*>& CoachMgr::Unposted() const {
  const bool same = unposted_made_ && unposted_changes_ == changes_ && unposted_size_ == datas.Size();
  if (same && unposted_posts_ == TeachData::Changes()) return unposted_;
  // Posts taken up since leave the kept candidates a few too many, which the list below
  // leaves out; a post given up sends the walk over every coach again.
  if (!same || unposted_freed_ != TeachData::Freed()) {
    free_candidates_.clear();
    for (const auto& [id, coach] : datas) {
      if (coach && coach->TeachData().Main() == TeamMainNone) free_candidates_.push_back(coach.get());
    }
    unposted_freed_ = TeachData::Freed();
  }
  unposted_.clear();
  for (CoachData* coach : free_candidates_) {
    if (coach->TeachData().Main() == TeamMainNone) unposted_.push_back(coach);
  }
  unposted_made_ = true;
  unposted_changes_ = changes_;
  unposted_posts_ = TeachData::Changes();
  unposted_size_ = datas.Size();
  return unposted_;
}

const std::vector<CoachData*>& CoachMgr::LongPosted(int days) const {
  TeachData::WatchLong(days);
  if (long_made_ && long_changes_ == changes_ && TeachData::LongHolds(long_mark_) && long_size_ == datas.Size()) {
    return long_posted_;
  }
  long_posted_.clear();
  for (const auto& [id, coach] : datas) {
    if (coach && coach->TeachData().IsLong()) long_posted_.push_back(coach.get());
  }
  long_made_ = true;
  long_changes_ = changes_;
  long_mark_ = TeachData::LongMark();
  long_size_ = datas.Size();
  return long_posted_;
}

void CoachMgr::NextMonth() {
  static_assert(std::is_same_v<decltype(&CoachData::NextMonth), void (UnitData<ChiefData>::*)()>,
                "a coach's own month step would be skipped");
}

std::int64_t CoachMgr::FreshDays() const {
  // A post from nought is stepped first when its count reaches the least bound.
  const std::int64_t least =
      std::min({schedule_.below[0], schedule_.below[1], static_cast<std::int64_t>(schedule_.long_days)});
  return least > 1 ? least - 1 : 0;
}

void CoachMgr::KeepSchedule(const FigureDay& day) {
  Schedule& s = schedule_;
  s.held = true;
  s.changes = changes_;
  s.size = datas.Size();
  s.posts = TeachData::Changes();
  s.sets = TeachData::Sets();
  s.moves = CoachData::Moves();
  s.long_days = TeachData::LongDays();
  s.below[0] = day.coach_below[0];
  s.below[1] = day.coach_below[1];
  s.until = std::numeric_limits<std::int64_t>::max();
  s.oldest_birth = std::numeric_limits<int>::max();
  s.step_at.resize(datas.Size());
  std::size_t k = 0;
  for (const auto& [id, coach] : datas) {
    s.step_at[k++] = coach ? s.pass + 1 + coach->CountingDays(day) : 0;
    if (coach) s.oldest_birth = std::min(s.oldest_birth, coach->Birth());
  }
}

bool CoachMgr::ScheduleHolds(const FigureDay& day) {
  Schedule& s = schedule_;
  if (!s.held || SlicedWork::Sliced() || s.changes != changes_ || s.size != datas.Size() ||
      s.sets != TeachData::Sets() || s.moves != CoachData::Moves() || s.long_days != TeachData::LongDays() ||
      s.below[0] != day.coach_below[0] || s.below[1] != day.coach_below[1]) {
    return false;
  }
  if (s.posts != TeachData::Changes()) {
    // Posts taken up since the last pass: none needs a step for the fresh count's days.
    s.until = std::min(s.until, s.pass + FreshDays());
    s.posts = TeachData::Changes();
  }
  return s.pass < s.until && !day.Over(s.oldest_birth);
}

namespace {

// Counts the day of each coach from place k on whose step the schedule knows only counts,
// up to the first that needs his step (or a place without a coach); gives that place, or
// n. Apart, so that the loop keeps its few values in registers.
template <typename Entry>
[[gnu::noinline]] std::size_t CountUntilStep(Entry* entries, const std::int64_t* step_at, std::size_t k,
                                             std::size_t n, std::int64_t pass) {
  for (; k < n; ++k) {
    CoachData* unit = entries[k].second.get();
    if (!unit || step_at[k] <= pass) break;
    unit->CountDay();
  }
  return k;
}

}  // namespace

void CoachMgr::NextDay() {
  const FigureDay day = FigureDay::Of(*Main(), FigureKindCoach);
  auto retired = [](const CoachData& unit) { return unit.StateEnum() == CoachStateRetire; };
  if (!ScheduleHolds(day)) {
    const std::vector<int> gone = PassFigureDay(datas, changes_, day, retired);
    for (int id : gone) Del(id);
    ++schedule_.pass;
    // A day in slices may stop between coaches: it keeps to the full pass.
    if (SlicedWork::Sliced()) {
      schedule_.held = false;
    } else {
      KeepSchedule(day);
    }
    return;
  }
  // The pass counts the days of those the schedule knows only count, and steps the
  // others as PassFigureDay does, in registry order.
  const std::int64_t pass = ++schedule_.pass;
  std::vector<int> gone;
  const std::uint64_t before = changes_;
  const std::size_t n = datas.Size();
  const auto first = datas.begin();
  std::int64_t* const step_at = schedule_.step_at.data();
  for (std::size_t k = 0; k < n; ++k) {
    k = CountUntilStep(std::to_address(first), step_at, k, n, pass);
    if (k >= n) break;
    CoachData* unit = first[static_cast<std::ptrdiff_t>(k)].second.get();
    if (!unit) [[unlikely]] continue;
    const int id = first[static_cast<std::ptrdiff_t>(k)].first;
    const DayLeft left = unit->DayCount(day);
    if (left == DayLeft::kDue) {
      // A step that changes the registry leaves the rest to the walk over their ids.
      std::vector<int> ids(n - k - 1);
      for (std::size_t j = 0; j < ids.size(); ++j) ids[j] = first[static_cast<std::ptrdiff_t>(k + 1 + j)].first;
      unit->DayDue(day);
      if (retired(*unit)) gone.push_back(id);
      if (changes_ != before || datas.Size() != n) {
        PassFigureDayOver(datas, ids, k + 1, day, retired, gone);
        schedule_.held = false;
        break;
      }
    } else if (left == DayLeft::kRetired) {
      if (retired(*unit)) gone.push_back(id);
    }
    step_at[k] = pass + 1 + unit->CountingDays(day);
  }
  for (int id : gone) Del(id);
  if (!schedule_.held || changes_ != before) KeepSchedule(day);
}
