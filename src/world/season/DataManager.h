// The save slots: owns the one game root, the slot summaries and the save key, and is
// the only way games are created, loaded, saved and cleared. Every file goes through
// the encrypted text files: "Datas/brief" for the summaries, "Datas/chief_<n>" for the
// game of slot n. Saves replace files whole, so an interrupted save leaves the previous
// one readable; a load reads and checks the whole game apart from the root first, so a
// failed one leaves the root exactly as it was. The game files are the truth: each holds
// its date, slot and country, and the summaries are checked against them and rebuilt
// from them when they cannot be read.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Files.h"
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
  Damaged,  // the file is unreadable or not a whole sound game (LastError says why);
            // the root is unchanged and the file kept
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

  // One writer of the saves at a time: takes the lock of the save folder, held until
  // Unlock or the manager's end (or the process's: a killed holder never leaves it
  // taken), and sweeps the temporary files a killed writer left. False when another
  // process holds it (busy is then true) or the folder cannot be used; error says why.
  bool Lock(std::string* error, bool* busy = nullptr);
  void Unlock();

  // Whether the slot has a game file (whatever its summary says).
  static bool HasChief(int slot);
  // Why the last load, creation or save failed, with the system's reason where there
  // is one.
  const std::string& LastError() const { return last_error_; }

  // Summaries, checked against the game files: a summary whose game file is missing
  // reads as an empty slot, one that disagrees with its game file takes the file's
  // date, rank and country (both logged). Without a summary file they are rebuilt from
  // the game files. False when the file was damaged or of the wrong shape: it is then
  // kept aside as "brief.txt.bad" (".bad.1" and on when that is taken), logged, and the
  // summaries are rebuilt from the game files.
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

  // Checks a decoded game before it may replace the root: a member missing or of the
  // wrong kind, a bad date, an event queue that is not one, a registry unit that is not
  // an object or whose own id is not its key, or a player's country that the document
  // does not hold make it unusable. Empty when sound, else why not.
  static std::string CheckChief(const JsonObject& doc);

 private:
  std::string ReadBriefs(const std::string& text);
  void KeepBriefAside(const std::string& why);
  void RebuildBriefs();
  void MatchBriefs();
  bool RefreshBrief();
  BriefData MarkBrief();
  void RestoreBrief(const BriefData& before);
  void Fail(std::string why);
  JsonObjectPtr PackBriefs() const;
  bool Write(std::string_view name, const std::string& text);
  bool UsableTable(const JsonObject& table);

  std::string key_;
  std::unique_ptr<ChiefData> chief_;
  // Moves on with every game loaded or created, so a save running over frames sees
  // that the root now holds another game.
  int generation_ = 0;
  std::string last_error_;
  engine::FileLock lock_;
  // Held through pointers: a summary handed out stays put when others are added.
  OrderedMap<int, std::unique_ptr<BriefData>> briefs_;
};
