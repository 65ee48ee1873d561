// The save slots: owns the one game root, the slot summaries and the save key, and is
// the only way games are created, loaded, saved and cleared. Every file goes through
// the encrypted text files: "Datas/brief" for the summaries, "Datas/chief_<n>" for the
// game of slot n. Saves replace files whole, so an interrupted save leaves the previous
// one readable; a failed load leaves the root exactly as it was.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/Json.h"
#include "framework/Ordered.h"
#include "framework/SingleObject.h"
#include "world/season/BriefData.h"

class ChiefData;

// What became of a game load.
enum class SlotLoad {
  Ok,       // the root holds the slot's game
  Missing,  // the slot has no game file; the root is unchanged
  Damaged,  // the file is unreadable or not a whole game; unchanged, the file kept
  Refused,  // the slot number lies outside the slots
};

class DataManager : public SingleObject<DataManager> {
 public:
  // Told whether the work succeeded (a load: the root holds the game; a save: both
  // files were written).
  using Done = std::function<void(bool ok)>;

  // The process-wide manager uses the build's save key; tests make their own with
  // a key of their choosing.
  DataManager();
  explicit DataManager(std::string key);
  ~DataManager();
  DataManager(const DataManager&) = delete;
  DataManager& operator=(const DataManager&) = delete;

  const std::string& Key() const { return key_; }
  ChiefData& Chief() const { return *chief_; }
  const OrderedMap<int, std::unique_ptr<BriefData>>& Briefs() const { return briefs_; }

  // The slot's summary (made empty on first ask), or null outside the slots.
  BriefData* GetBrief(int slot);

  // Summaries. False when the file was damaged: it is then kept aside as
  // "brief.txt.bad", logged, and every slot reads as empty.
  bool SyncLoad();
  engine::RoutineHandle AsyncLoad(engine::Component& host, Done done);
  engine::Routine LoadBrief(Done done);
  bool LoadBrief();

  // Games.
  SlotLoad SyncLoad(int slot);
  engine::RoutineHandle AsyncLoad(int slot, engine::Component& host, Done done);
  engine::Routine LoadChief(int slot, Done done);
  SlotLoad LoadChief(int slot);

  // A new game from "index", "cntry" and "time", saved at once. False when the
  // table is unusable (nothing changes then) or the save failed.
  bool SyncCreate(const JsonObject& table);
  engine::RoutineHandle AsyncCreate(const JsonObject& table, engine::Component& host, Done done);
  engine::Routine CreateChief(const JsonObject& table, Done done);
  bool CreateChief(const JsonObject& table);

  // Saves the root into its slot: the summaries first, then the game. A failed write
  // is logged and reported; the files already on disk stay whole.
  bool SyncSave();
  engine::RoutineHandle AsyncSave(engine::Component& host, Done done);
  engine::Routine SaveChief(Done done);
  bool SaveChief();

  // Writes the summaries.
  bool SaveBrief();
  engine::Routine SaveBrief(Done done);

  // Clears a slot's summary (its lock stays; the game file stays on disk until the
  // next game saved there replaces it). SyncDelete also writes the summaries; false
  // for a slot outside the slots or a failed write.
  bool SyncDelete(int slot);
  void DelBrief(int slot);

  static std::string ChiefName(int slot) { return "Datas/chief_" + std::to_string(slot); }
  static constexpr std::string_view kBriefName = "Datas/brief";

  // Checks a decoded game before it may replace the root: a bad date, an event
  // queue that is not one, or a player's country that the document does not hold
  // make it unusable. Empty when sound, else why not.
  static std::string CheckChief(const JsonObject& doc);

 private:
  bool ReadBriefs(const std::string& text);
  void KeepBriefAside(const std::string& why);
  bool RefreshBrief();
  JsonObjectPtr PackBriefs() const;
  bool Write(std::string_view name, const std::string& text);
  bool UsableTable(const JsonObject& table) const;

  std::string key_;
  std::unique_ptr<ChiefData> chief_;
  // Held through pointers: a summary handed out stays put when others are added.
  OrderedMap<int, std::unique_ptr<BriefData>> briefs_;
};
