// The person base shared by players, coaches and referees: identity, home, birth date,
// current and potential ability, ambition, a state number, the person's own news,
// award and placing records, and the impact and level derived from ability and
// honours. Each kind fills in attaching, fostering, ability and property access.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/JsonOut.h"
#include "framework/Ordered.h"
#include "framework/SlicedWork.h"
#include "framework/UnitData.h"
#include "world/NumTool.h"
#include "world/record/NoteData.h"
#include "world/record/RecordList.h"
#include "world/record/WAwardData.h"
#include "world/record/WPrizeData.h"
#include "world/record/RecordMap.h"

class ChiefData;
class CityData;
class CntryData;
struct FigureKind;
struct PlayerState;
struct CoachState;

// Person kinds, the keys of the person-kind rows.
enum FigureKindEnum { FigureKindNone = 0, FigureKindPlayer = 1, FigureKindCoach = 2, FigureKindJudge = 3 };

// What a person's day step reads of the calendar and of his kind's rows, looked up once
// for a registry's whole pass.
struct FigureDay {
  int today = 0;
  const FigureKind* kind = nullptr;  // null when the tables lack the row
  // The latest birth date of those older than the kind's over age today (AgeAt of it
  // > over_age exactly when a birth is at most this); the lowest value without the row.
  std::int64_t over_birth = INT64_MIN;
  // The state rows of the kind (players' or coaches') by state number, for the numbers
  // below kStates (null where the table lacks the row); others are looked up.
  static constexpr int kStates = 4;
  const PlayerState* player_states[kStates] = {};
  const CoachState* coach_states[kStates] = {};
  int one_year = 0;  // the days of a year (coaches' posts)
  // By state number, the count from which the day step has more to do than to count a
  // day: a player's packed state, a coach's days at his post (by being posted, 1 or 2).
  // Below it the step only counts; the largest value when nothing ever follows.
  std::int64_t due[kStates] = {INT64_MAX, INT64_MAX, INT64_MAX, INT64_MAX};
  // For a player whose packed state s is taken for an unsigned u = s + 1, the bound
  // under which u is a count-only day, by u / PlayerStateStd: due for the states 1 to
  // kStates - 1, and the lowest value for the retired (0) and every other, so that one
  // comparison tells the usual day (a negative or saturated s also falls out of it).
  static constexpr int kPlayerBuckets = 43;  // 2^32 / PlayerStateStd, rounded up
  std::int64_t player_below[kPlayerBuckets] = {};
  // For a coach whose days at his post d are taken for an unsigned u = d + 1, the bound
  // under which u is a count-only day, unposted ([0]) and posted ([1]): due, but never
  // above the largest int, so that a saturated count falls out of it too.
  std::int64_t coach_below[2] = {INT64_MIN, INT64_MIN};

  static FigureDay Of(const ChiefData& root, int kind);
  bool Over(int birth) const { return birth <= over_birth; }
  // The latest birth date whose age on the date is above the given age.
  static std::int64_t OverBirth(int date, int age);
};

// What a person's day step leaves to do after DayCount (see PassFigureDay): nothing
// (he only counted a day and has not retired), a look at whether he retired, or DayDue
// and then that look.
enum class DayLeft { kNone, kRetired, kDue };

// The rest of a people registry's day (see PassFigureDay) over a copy of the ids of
// those left, ids[0] at place from of the walk: each person's step, a dropped one
// skipped, the ids of those it retired added to gone.
template <typename T, typename Retired>
void PassFigureDayOver(OrderedMap<int, std::unique_ptr<T>>& datas, const std::vector<int>& ids, std::size_t from,
                       const FigureDay& day, Retired retired, std::vector<int>& gone) {
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const std::unique_ptr<T>* slot = datas.FindNear(from + k, ids[k]);
    T* unit = slot ? slot->get() : nullptr;
    if (!unit) continue;
    if (unit->DayCount(day) == DayLeft::kDue) unit->DayDue(day);
    if (retired(*unit)) [[unlikely]] gone.push_back(ids[k]);
    SlicedWork::Yield();
  }
}

// A people registry's day: every person's day step in registry order, as over a copy of
// the ids taken before the walk (a step may add or drop people: a dropped one is
// skipped, an added one waits for the next day), each found where the walk expects him
// unless someone before him was dropped; a day played in slices may stop between two
// people. Answers the ids of those the step retired, for the registry to remove after
// the walk. `changes` is the registry's count of adds and removals.
//
// A person's step is T::DayCount, which does all of it on most days, then T::DayDue if
// DayCount leaves it (its effects reach beyond him). Until a DayDue changes the
// registry, everyone is still where the copy of the ids would find him, so the walk
// reads the registry in place and copies the ids of those left only before a DayDue,
// for the case it changes the registry. A day in slices (where the walk may stop
// between people) keeps the copy all along.
template <typename T, typename Retired>
std::vector<int> PassFigureDay(OrderedMap<int, std::unique_ptr<T>>& datas, const std::uint64_t& changes,
                               const FigureDay& day, Retired retired) {
  std::vector<int> gone;
  const std::size_t n = datas.Size();
  std::vector<int> ids;
  std::size_t from = 0;  // the place in the walk of ids[0]
  if (SlicedWork::Sliced()) {
    ids = datas.Keys();
  } else {
    const std::uint64_t before = changes;
    const auto first = datas.begin();
    const auto last = first + static_cast<std::ptrdiff_t>(n);
    std::size_t i = n;
    for (auto at = first; at != last; ++at) {
      T* unit = at->second.get();
      if (!unit) [[unlikely]] continue;
      const DayLeft left = unit->DayCount(day);
      if (left == DayLeft::kNone) [[likely]] continue;
      const int id = at->first;
      if (left == DayLeft::kRetired) {
        if (retired(*unit)) gone.push_back(id);
        continue;
      }
      ids.resize(static_cast<std::size_t>(last - at) - 1);
      for (std::size_t k = 0; k < ids.size(); ++k) ids[k] = at[static_cast<std::ptrdiff_t>(k + 1)].first;
      unit->DayDue(day);
      if (retired(*unit)) gone.push_back(id);
      if (changes != before || datas.Size() != n) {
        i = static_cast<std::size_t>(at - first);
        break;
      }
    }
    if (i >= n) return gone;
    from = i + 1;
  }
  PassFigureDayOver(datas, ids, from, day, retired, gone);
  return gone;
}

class FigureData : public UnitData<ChiefData> {
 public:
  FigureData(ChiefData* main, int type);
  ~FigureData() override = default;

  // Identity of a new person; the kind's own Init calls it after Reset. Writes the
  // birth note dated at birth.
  void Init(int id, int pa, std::string name, int icon, int city, int cntry, int birth, float ambit);
  void Init(const JsonObject* table) override;
  void Reset() override;

  virtual void AttachData() = 0;
  virtual void DetachData() = 0;
  virtual void DealFoster() = 0;
  // Sum of the placing scores dated on or after the date.
  virtual int CalcScore(int date) const;
  virtual void CalcImpact(bool init);
  virtual void CalcAbility() = 0;
  virtual float GetProp(int key) const = 0;
  virtual void AddProp(int key, float value) = 0;

  int ID() const { return id_; }
  int PA() const { return pa_; }
  int CA() const;
  float RawCA() const { return ca_; }
  const std::string& Name() const { return name_; }
  int Type() const { return type_; }
  int Icon() const { return icon_; }
  int City() const { return city_; }
  int Cntry() const { return cntry_; }
  int Birth() const { return birth_; }
  int State() const { return state_; }
  int Level() const { return level_; }
  int Impact() const { return impact_; }
  int Ambit() const;
  float RawAmbit() const { return ambit_; }
  int Age() const;
  // Age on a given date; Age() is this at today.
  static int AgeAt(int birth, int date) {
    return NumTool::SatInt((static_cast<std::int64_t>(date) - birth - 1) / 10000 + 1);
  }
  ::CityData* CityData() const;
  ::CntryData* CntryData() const;
  bool OfMaster() const;

  const std::vector<NoteData>& Notes() const { return notes_.items(); }
  const RecordMap<WAwardData>& Awards() const { return awards_; }
  const RecordMap<WPrizeData>& Prizes() const { return prizes_; }

  void AppendNote(std::string desc, std::vector<std::string> args);
  void AppendNote(int time, std::string desc, std::vector<std::string> args);
  void AppendAward(int id, int date, int rank, int impact);
  void AppendPrize(int id, int date, int rank, int score, int impact);

  // The language key of this person's kind row, put in front of his news.
  std::string KindName() const;
  // The calendar's current date.
  int Today() const;

 protected:
  // The members from "id" to "ambit" as a kind keeps them: each kept as text (a kind
  // whose ability and state change in some months only), or all but the ability and
  // the state (a kind whose state counts the days, whose ability grows month by month).
  using KeptHead = Json::MemberRun<int, float, int, std::string, int, int, int, int, int, float>;
  using DayHead = Json::MemberRun<int, int, std::string, int, int, int, int, float>;
  template <typename W>
  void PackHead(W& w, const KeptHead& run) const;
  template <typename W>
  void PackHead(W& w, const DayHead& run) const;
  // The news, awards and placings, after the head.
  template <typename W>
  void PackRecords(W& w) const;

  // The game news of this person with the kind name and his name in front of args;
  // only for a person of the player's country.
  void MasterNote(const std::string& desc, std::vector<std::string> args);
  // Logs a link of this person to an id that names nothing (a damaged save); the link
  // is skipped. Only the first of each kind of link is logged, so a broken document
  // does not flood the log.
  void NoteDangling(const char* link, int target) const;

  int id_ = 0;
  float ca_ = 0.0f;
  // Beside the ability: a transfer weighing reads both of many people.
  int state_ = 0;
  int pa_ = 0;
  std::string name_;
  int type_ = 0;
  int icon_ = 0;
  int city_ = 0;
  int cntry_ = 0;
  int birth_ = 0;
  int level_ = 0;
  int impact_ = 0;
  float ambit_ = 0.0f;
  RecordList<NoteData> notes_;
  RecordMap<WAwardData> awards_;
  RecordMap<WPrizeData> prizes_;

 private:
  // The impacts of all his awards and placings, summed again only after they changed
  // (they change here alone), since ability changes ask for the impact month by month.
  std::int64_t HonourImpact();
  std::int64_t honour_impact_ = 0;
  bool honour_known_ = false;
};
