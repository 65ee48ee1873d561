// The process-wide owner of the configuration tables. The loading screen starts the
// load task once at start-up; it reads one table per frame and files every row into
// the public containers below, which the rest of the game then reads directly.
#pragma once

#include <cstddef>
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

// A constant of the "const_int" table for the code that reads it often: it remembers
// where the constant sits in the process-wide tables and reads it there after checking
// that the name still sits in that place (the tables can be loaded again or changed),
// so a read costs no lookup by name. A constant the tables lack reads as 0.
class ConstIntRef {
 public:
  explicit constexpr ConstIntRef(std::string_view name) : name_(name) {}
  int Get() const;

 private:
  std::string_view name_;
  mutable std::size_t at_ = static_cast<std::size_t>(-1);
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

  OrderedMap<std::string, int> ConstInts;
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
