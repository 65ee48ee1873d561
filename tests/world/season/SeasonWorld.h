// The fixture of the save-slot and season tests: the hand-made table set with six
// slots of which three start unlocked, three offer kinds, a storage root of its own,
// a test key and a fixed seed.
#pragma once

#include <memory>
#include <string>

#include "../../config/ConfTestSupport.h"
#include "config/ConfManager.h"
#include "engine/Files.h"
#include "framework/GameToolRandom.h"
#include "framework/Json.h"
#include "testing/TempDir.h"
#include "world/ChiefData.h"
#include "world/season/DataManager.h"

class SeasonWorld {
 public:
  static constexpr int kStart = 20250110;
  static constexpr int kMaster = 101;
  static constexpr const char* kKey = "testkeytestkeytestkeytestkey0123";

  SeasonWorld() : scope_(TestDataSet("world_min")) {
    auto& conf = ConfManager::Instance();
    conf.LoadAll();
    conf.ConstInts.Set("ArchiveTotalCount", 6);
    conf.ConstInts.Set("ArchiveUnlockCount", 3);
    AddTimingKinds();
    engine::Storage::SetRoot(dir_.path());
    GameTool::SetSeed(11);
  }
  ~SeasonWorld() { engine::Storage::SetRoot(engine::Storage::DefaultRoot()); }

  static void AddTimingKinds() {
    auto& kinds = ConfManager::Instance().TimingKinds;
    for (int kind = 1; kind <= 3; ++kind) {
      TimingKind row;
      row.kind = kind;
      row.show_day = 3;
      row.span_day = 5;
      kinds.Set(kind, row);
    }
  }

  static JsonObject NewGame(int slot, int cntry = kMaster, int time = kStart) {
    JsonObject table;
    table.Set("index", slot);
    table.Set("cntry", cntry);
    table.Set("time", time);
    return table;
  }

  std::string Path(const std::string& name) const { return dir_.path() + name; }

 private:
  ResourceFolderScope scope_;
  testing_support::TempDir dir_;
};
