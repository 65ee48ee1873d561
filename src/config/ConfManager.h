// The process-wide owner of the configuration tables. The loading screen starts the
// load task once at start-up; it reads one table per frame and files every row into
// the public containers below, which the rest of the game then reads directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/AssistTip.h"
#include "config/AwardItem.h"
#include "config/CityItem.h"
#include "config/ClubItem.h"
#include "config/CntryItem.h"
#include "config/ContItem.h"
#include "config/FieldItem.h"
#include "config/FigureKind.h"
#include "config/FormaItem.h"
#include "config/LangInfo.h"
#include "config/MatchItem.h"
#include "config/MediaItem.h"
#include "config/PlayerPlace.h"
#include "config/SponsItem.h"
#include "config/TimingKind.h"
#include "config/TyconItem.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/Json.h"
#include "framework/Ordered.h"
#include "framework/SingleObject.h"

class ConfManager;

// Receives one element of a table: a decoded object (never null when called by LoadConf).
using OnConfLoad = std::function<void(const JsonObject*)>;

// The load task: a step function that loads the table of its next step on each call.
// Steps 0 to 63 each load one table and ask for another call one frame later; step 64
// runs the end action (when given) and ends the task. Step() answers whether the task
// wants to be called again.
class ConfLoadTask {
 public:
  static constexpr int kStepCount = 65;

  ConfLoadTask(ConfManager& manager, std::function<void()> end);
  bool Step();
  bool Done() const { return next_ >= kStepCount; }
  int next_step() const { return next_; }

 private:
  ConfManager* manager_;
  std::function<void()> end_;
  int next_ = 0;
};

// The "const_int" table: an ordered map that takes a new stamp, unique in the process,
// whenever it may change its layout (a store, an erasure, a clear, a whole new table),
// so a handle that remembers where a constant sits knows from the stamp alone that the
// place still holds it. Keys cannot be changed in place: its walks and positions are
// read-only.
class ConstIntTable : public OrderedMap<std::string, int> {
  using Base = OrderedMap<std::string, int>;

 public:
  ConstIntTable() = default;
  ConstIntTable(std::initializer_list<Entry> init) : Base(init) {}
  ConstIntTable(const ConstIntTable& o) : Base(o) {}
  ConstIntTable(ConstIntTable&& o) noexcept : Base(std::move(o)) { o.Restamp(); }
  ConstIntTable& operator=(const ConstIntTable& o) {
    Base::operator=(o);
    Restamp();
    return *this;
  }
  ConstIntTable& operator=(ConstIntTable&& o) noexcept {
    Base::operator=(std::move(o));
    Restamp();
    o.Restamp();
    return *this;
  }

  int& Set(const std::string& k, int v) {
    Restamp();
    return Base::Set(k, v);
  }
  int& operator[](const std::string& k) {
    Restamp();
    return Base::operator[](k);
  }
  bool Erase(const std::string& k) {
    Restamp();
    return Base::Erase(k);
  }
  bool erase(const std::string& k) { return Erase(k); }
  void Clear() {
    Restamp();
    Base::Clear();
  }
  void clear() { Clear(); }

  const Entry& At(std::size_t i) const { return Base::At(i); }
  const_iterator begin() const { return Base::begin(); }
  const_iterator end() const { return Base::end(); }

  std::uint64_t Stamp() const { return stamp_; }

 private:
  static std::uint64_t NextStamp();
  void Restamp() { stamp_ = NextStamp(); }

  std::uint64_t stamp_ = NextStamp();
};

// A constant of the "const_int" table for the code that reads it often: it remembers
// where the constant sits in the process-wide table and the table's stamp then, and
// looks the name up again only when the table has changed since (it can be loaded
// again or changed), so a read costs no lookup by name. A constant the table lacks
// reads as 0.
class ConstIntRef {
 public:
  explicit constexpr ConstIntRef(std::string_view name) : name_(name) {}
  int Get() const;

 private:
  static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
  void Resolve(const ConstIntTable& table) const;

  std::string_view name_;
  mutable std::uint64_t stamp_ = 0;  // no table has stamp 0
  mutable std::size_t at_ = kMissing;
};

class ConfManager : public SingleObject<ConfManager> {
 public:
  // Problems met while loading (a missing table, a table that is not an array, a bad
  // row), one line each; cleared when a load task starts.
  struct LoadProblem {
    std::string table;  // resource path, e.g. "Config/const_int"
    std::string key;    // row key when known, else empty
    std::string what;
  };

  // Starts the load task on the host component: the first step (the named constants)
  // runs at once, inside this call; the engine then steps the task once per frame,
  // and the end action runs once, 64 frames after the start.
  engine::RoutineHandle AsyncLoad(engine::Component& host, std::function<void()> end);
  // The load task as a routine that waits one frame after each table.
  engine::Routine LoadConfs(std::function<void()> end);
  // The same steps as a plain step function, for hosts that are not engine components.
  ConfLoadTask MakeLoadTask(std::function<void()> end);
  // Runs every step at once (the data check and tools, where no frames exist).
  void LoadAll();

  // Reads the text resource of the path as a JSON array and passes each object element
  // to the handler. A missing resource or one that is not an array is logged at error
  // level with its path and loads nothing; an element that is not an object is
  // skipped with a warning (it would otherwise land as a default row under key 0).
  void LoadConf(std::string_view path, const OnConfLoad& handler);

  int GetConstInt(std::string_view key) const;
  std::string GetConstStr(std::string_view key) const;

  const std::vector<LoadProblem>& load_problems() const { return load_problems_; }

  // Runs step n of the load table (0 to 63); exposed for the task.
  void RunStep(int n);
  void AddLoadProblem(std::string_view table, std::string key, std::string what);

  ConstIntTable ConstInts;
  OrderedMap<std::string, std::string> ConstStrs;
  OrderedMap<int, AcsiiInfo> AcsiiInfos;
  OrderedMap<std::string, LangInfo> LangInfos;
  OrderedMap<std::string, FormInfo> FormInfos;
  OrderedMap<int, ContItem> ContItems;
  OrderedMap<int, AreaItem> AreaItems;
  OrderedMap<int, CntryKind> CntryKinds;
  OrderedMap<int, CntryEnvir> CntryEnvirs;
  OrderedMap<int, CntryLevel> CntryLevels;
  OrderedMap<int, CntryPolicy> CntryPolicy1s;
  OrderedMap<int, OrderedMap<int, CntryPolicy>> CntryPolicy2s;
  OrderedMap<int, CntryItem> CntryItems;
  OrderedMap<int, CntryOprt> CntryOprts;
  std::vector<CntryRand> CntryRands;
  OrderedMap<int, UnionLevel> UnionLevels;
  OrderedMap<int, UnionItem> UnionItems;
  OrderedMap<int, CityLevel> CityLevels;
  OrderedMap<int, CityPolicy> CityPolicys;
  OrderedMap<int, CityItem> CityItems;
  std::vector<std::string> ClubNames;
  OrderedMap<int, ClubKind> ClubKinds;
  OrderedMap<int, ClubLevel> ClubLevels;
  OrderedMap<int, ClubState> ClubStates;
  OrderedMap<int, ClubItem> ClubItems;
  OrderedMap<int, FieldMain> FieldMains;
  OrderedMap<int, FieldState> FieldStates;
  OrderedMap<int, FieldItem> FieldItems;
  OrderedMap<int, MatchKind> MatchKinds;
  OrderedMap<int, MatchMain> MatchMains;
  OrderedMap<int, MatchLevel> MatchLevels;
  OrderedMap<int, MatchItem> MatchItems;
  OrderedMap<int, OrderedMap<int, MatchStep>> MatchSteps;
  std::vector<MatchDate> MatchDates;
  OrderedMap<int, MediaLevel> MediaLevels;
  OrderedMap<int, MediaItem> MediaItems;
  OrderedMap<int, AwardKind> AwardKinds;
  OrderedMap<int, AwardItem> AwardItem1s;
  OrderedMap<int, std::vector<AwardItem>> AwardItem2s;
  OrderedMap<int, OrderedMap<int, AwardRank>> AwardRanks;
  OrderedMap<int, OrderedMap<int, PrizeRank>> PrizeRanks;
  OrderedMap<int, SponsLevel> SponsLevels;
  OrderedMap<int, SponsItem> SponsItem1s;
  OrderedMap<int, std::vector<SponsItem>> SponsItem2s;
  OrderedMap<int, RelayLevel> RelayLevels;
  OrderedMap<int, RelayItem> RelayItem1s;
  OrderedMap<int, std::vector<RelayItem>> RelayItem2s;
  OrderedMap<int, TyconLevel> TyconLevels;
  OrderedMap<int, TyconState> TyconStates;
  OrderedMap<int, TyconItem> TyconItems;
  OrderedMap<int, OrderedMap<int, std::vector<FigureName>>> FigureNames;
  OrderedMap<int, FigureKind> FigureKinds;
  OrderedMap<int, FigureLevel> FigureLevels;
  OrderedMap<int, PlayerProp> PlayerProps;
  OrderedMap<int, PlayerPlace> PlayerPlaces;
  OrderedMap<int, PlayerState> PlayerStates;
  OrderedMap<int, PlayerInjury> PlayerInjurys;
  OrderedMap<int, CoachProp> CoachProps;
  OrderedMap<int, CoachKind> CoachKinds;
  OrderedMap<int, CoachState> CoachStates;
  OrderedMap<int, JudgeProp> JudgeProps;
  OrderedMap<int, JudgeKind> JudgeKinds;
  OrderedMap<int, FormaItem> FormaItems;
  OrderedMap<int, TeamKind> TeamKind1s;
  OrderedMap<int, std::vector<TeamKind>> TeamKind2s;
  OrderedMap<int, TimingKind> TimingKinds;
  std::vector<AssistTip> AssistTips;
  OrderedMap<int, OrderedMap<int, AssistTalk>> AssistTalks;

  // The resource names of the load steps 0 to 63, in step order (form_info twice).
  static const std::vector<std::string_view>& StepTables();

 private:
  std::vector<LoadProblem> load_problems_;
};

inline int ConstIntRef::Get() const {
  const ConstIntTable& table = ConfManager::Instance().ConstInts;
  if (stamp_ != table.Stamp()) Resolve(table);
  return at_ == kMissing ? 0 : table.At(at_).second;
}
