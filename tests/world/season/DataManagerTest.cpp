#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SeasonWorld.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/GameToolFiles.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/union/CntryData.h"

namespace fs = std::filesystem;

namespace {

std::string GameText(const ChiefData& root) { return Json::Write(JsonValue(root.Pack())); }

std::string FileOf(const std::string& name, const std::string& key) {
  FileText file = GameTool::LoadFile(name, key);
  return file.Ok() ? file.text : std::string();
}

void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string ReadRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int BriefTime(int slot) {
  JsonObjectPtr doc = Json::ParseObject(FileOf("Datas/brief", SeasonWorld::kKey));
  if (!doc) return -1;
  const JsonValue* briefs = doc->Find("briefs");
  const JsonValue* brief = briefs && briefs->ObjectPtr() ? briefs->ObjectPtr()->Find(std::to_string(slot)) : nullptr;
  const JsonValue* time = brief && brief->ObjectPtr() ? brief->ObjectPtr()->Find("time") : nullptr;
  return time ? static_cast<int>(time->AsInt()) : -1;
}

}  // namespace

class DataManagerTest : public ::testing::Test {
 protected:
  SeasonWorld world;
  engine::LogCapture log;
};

TEST_F(DataManagerTest, FreshSlotsAreEmptyUnlockedBelowTheUnlockCountAndNoneOutside) {
  DataManager dm(SeasonWorld::kKey);
  EXPECT_EQ(dm.GetBrief(-1), nullptr);
  EXPECT_EQ(dm.GetBrief(6), nullptr);
  for (int slot = 0; slot < 6; ++slot) {
    BriefData* brief = dm.GetBrief(slot);
    ASSERT_NE(brief, nullptr);
    EXPECT_EQ(brief->Index(), slot);
    EXPECT_EQ(brief->Unlock(), slot < 3 ? 1 : 0) << slot;
    EXPECT_TRUE(brief->Empty());
  }
  // The same summary comes back, and asking writes nothing.
  EXPECT_EQ(dm.GetBrief(2), dm.GetBrief(2));
  EXPECT_FALSE(fs::exists(world.Path("Datas/brief.txt")));
}

TEST_F(DataManagerTest, UnlockAndClearSurviveARestartAndClearingKeepsTheGameFile) {
  {
    DataManager dm(SeasonWorld::kKey);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(1)));
    dm.GetBrief(4)->Unlock(1);
    ASSERT_TRUE(dm.SaveBrief());
  }
  {
    DataManager dm(SeasonWorld::kKey);
    ASSERT_TRUE(dm.SyncLoad());
    EXPECT_EQ(dm.GetBrief(4)->Unlock(), 1);
    EXPECT_EQ(dm.GetBrief(5)->Unlock(), 0);
    BriefData* used = dm.GetBrief(1);
    EXPECT_EQ(used->Cntry(), SeasonWorld::kMaster);
    EXPECT_EQ(used->Time(), SeasonWorld::kStart);
    EXPECT_GT(used->Stamp(), 0);
    ASSERT_TRUE(dm.SyncDelete(1));
    EXPECT_FALSE(dm.SyncDelete(6));
  }
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncLoad());
  const BriefData* cleared = dm.GetBrief(1);
  EXPECT_EQ(cleared->Cntry(), 0);
  EXPECT_EQ(cleared->Time(), 0);
  EXPECT_EQ(cleared->Rank(), 0);
  EXPECT_EQ(cleared->Stamp(), 0);
  EXPECT_EQ(cleared->Unlock(), 1);
  EXPECT_TRUE(fs::exists(world.Path("Datas/chief_1.txt")));
}

TEST_F(DataManagerTest, SaveLoadSaveGivesTheSameDocumentByteForByte) {
  std::string first;
  {
    DataManager dm(SeasonWorld::kKey);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(2)));
    // A few days of play so the document holds more than a fresh game.
    for (int i = 0; i < 40; ++i) dm.Chief().TimeMgr()->Work();
    ASSERT_TRUE(dm.SyncSave());
    first = FileOf("Datas/chief_2", SeasonWorld::kKey);
    ASSERT_FALSE(first.empty());
  }
  DataManager dm(SeasonWorld::kKey);
  ASSERT_EQ(dm.SyncLoad(2), SlotLoad::Ok);
  ASSERT_NE(dm.Chief().Master(), nullptr);
  EXPECT_EQ(dm.Chief().Index(), 2);
  ASSERT_TRUE(dm.SyncSave());
  EXPECT_EQ(FileOf("Datas/chief_2", SeasonWorld::kKey), first);
}

TEST_F(DataManagerTest, UnusableNewGameTablesChangeNothing) {
  DataManager dm(SeasonWorld::kKey);
  const std::string before = GameText(dm.Chief());
  const JsonObject tables[] = {SeasonWorld::NewGame(6), SeasonWorld::NewGame(-1), SeasonWorld::NewGame(0, 999),
                               SeasonWorld::NewGame(0, SeasonWorld::kMaster, 20251301)};
  for (const auto& table : tables) EXPECT_FALSE(dm.SyncCreate(table));
  EXPECT_EQ(GameText(dm.Chief()), before);
  EXPECT_FALSE(fs::exists(world.Path("Datas/chief_0.txt")));
}

TEST_F(DataManagerTest, DamagedGameFilesAreReportedKeptAndLeaveTheRootUntouched) {
  DataManager writer(SeasonWorld::kKey);
  ASSERT_TRUE(writer.SyncCreate(SeasonWorld::NewGame(0)));
  const std::string good = FileOf("Datas/chief_0", SeasonWorld::kKey);
  const std::string good_raw = ReadRaw(world.Path("Datas/chief_0.txt"));

  auto without = [&](const std::string& key) {
    JsonObjectPtr doc = Json::ParseObject(good);
    doc->Erase(key);
    return Json::Write(JsonValue(doc));
  };
  auto with = [&](const std::string& key, JsonValue value) {
    JsonObjectPtr doc = Json::ParseObject(good);
    doc->Set(key, std::move(value));
    return Json::Write(JsonValue(doc));
  };
  struct Case {
    const char* what;
    std::string plain;       // encrypted with the test key when raw is empty
    std::string raw;         // written as it is
    std::string other_key;   // encrypted with this key instead
  };
  auto bad_events = JsonObject::Make();
  bad_events->Set("uses", 5);
  const std::vector<Case> cases = {
      {"truncated file", "", good_raw.substr(0, good_raw.size() / 2), ""},
      {"not the envelope", "", "this is not base64 at all!", ""},
      {"another key", good, "", "otherkeyotherkeyotherkeyotherkey"},
      {"not JSON", "{\"time\": 2025", "", ""},
      {"JSON but no object", "[1, 2, 3]", "", ""},
      {"a member missing", without("club"), "", ""},
      {"no calendar day", with("time", 20250230), "", ""},
      {"event queue not a list", with("event", JsonValue(bad_events)), "", ""},
      {"player's country absent", with("chose", 555), "", ""},
  };

  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(3, 102)));
  const std::string before = GameText(dm.Chief());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = world.Path("Datas/chief_0.txt");
    if (!c.raw.empty()) {
      WriteRaw(path, c.raw);
    } else {
      ASSERT_TRUE(GameTool::SaveFile("Datas/chief_0", c.other_key.empty() ? SeasonWorld::kKey : c.other_key, c.plain));
    }
    const std::string on_disk = ReadRaw(path);
    EXPECT_EQ(dm.SyncLoad(0), SlotLoad::Damaged);
    EXPECT_EQ(GameText(dm.Chief()), before);
    EXPECT_EQ(ReadRaw(path), on_disk);
  }
  EXPECT_EQ(dm.SyncLoad(5), SlotLoad::Missing);
  EXPECT_EQ(dm.SyncLoad(6), SlotLoad::Refused);
  EXPECT_EQ(dm.SyncLoad(-1), SlotLoad::Refused);
  EXPECT_EQ(GameText(dm.Chief()), before);
}

TEST_F(DataManagerTest, DamagedSummariesAreKeptAsideAndEverySlotReadsEmpty) {
  {
    DataManager dm(SeasonWorld::kKey);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(0)));
  }
  const std::string brief = world.Path("Datas/brief.txt");
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"garbage", "%%%%"},
      {"truncated", ReadRaw(brief).substr(0, 10)},
  };
  const std::string good = ReadRaw(brief);
  for (const auto& [what, bytes] : cases) {
    SCOPED_TRACE(what);
    WriteRaw(brief, bytes);
    DataManager dm(SeasonWorld::kKey);
    EXPECT_FALSE(dm.SyncLoad());
    EXPECT_TRUE(dm.Briefs().Empty());
    EXPECT_TRUE(dm.GetBrief(0)->Empty());
    EXPECT_FALSE(fs::exists(brief));
    EXPECT_EQ(ReadRaw(brief + ".bad"), bytes);
  }
  // Another key or a document that is not an object: the same.
  ASSERT_TRUE(GameTool::SaveFile("Datas/brief", SeasonWorld::kKey, "[]"));
  DataManager dm(SeasonWorld::kKey);
  EXPECT_FALSE(dm.SyncLoad());
  EXPECT_TRUE(fs::exists(brief + ".bad"));
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(DataManagerTest, RoutineSavesTheSummaryFirstOneStepPerFrameAndAnInterruptedSaveKeepsTheOldGame) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(2)));
  const std::string old_game = FileOf("Datas/chief_2", SeasonWorld::kKey);
  for (int i = 0; i < 3; ++i) dm.Chief().TimeMgr()->Work();
  const std::string new_game = GameText(dm.Chief());
  ASSERT_NE(new_game, old_game);

  // Killed before the game file is written: the previous game still loads.
  std::vector<bool> ends;
  engine::RoutineHandle run = dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
  eng.Steps(3, 0.016f);
  EXPECT_EQ(BriefTime(2), 20250113);
  EXPECT_EQ(FileOf("Datas/chief_2", SeasonWorld::kKey), old_game);
  host->StopRoutine(run);
  EXPECT_TRUE(ends.empty());
  {
    DataManager reader(SeasonWorld::kKey);
    EXPECT_EQ(reader.SyncLoad(2), SlotLoad::Ok);
    EXPECT_EQ(GameText(reader.Chief()), old_game);
  }

  // Run to the end: the game file follows, and the completion reports success.
  dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
  eng.Steps(10, 0.016f);
  ASSERT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(FileOf("Datas/chief_2", SeasonWorld::kKey), new_game);
}

TEST_F(DataManagerTest, AFailedWriteIsReportedAndStillCompletes) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(0)));
  // A folder where the game file should go makes the rename fail.
  fs::remove(world.Path("Datas/chief_0.txt"));
  fs::create_directories(world.Path("Datas/chief_0.txt/blocker"));
  EXPECT_FALSE(dm.SyncSave());
  std::vector<bool> ends;
  dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
  eng.Steps(10, 0.016f);
  EXPECT_EQ(ends, std::vector<bool>{false});
  EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(DataManagerTest, SteppedSaveWritesTheSameFileAsTheOneGoSave) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(1)));
  for (int i = 0; i < 40; ++i) dm.Chief().TimeMgr()->Work();
  ASSERT_GT(dm.Chief().PlayerMgr().Datas().Size(), 0u);
  ASSERT_GT(dm.Chief().CoachMgr().Datas().Size(), 0u);
  ASSERT_GT(dm.Chief().JudgeMgr().Datas().Size(), 0u);

  ASSERT_TRUE(dm.SyncSave());
  const std::string path = world.Path("Datas/chief_1.txt");
  const std::string one_go = ReadRaw(path);
  fs::remove(path);

  std::vector<bool> ends;
  dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
  for (int frame = 0; frame < 200 && ends.empty(); ++frame) eng.Steps(1, 0.016f);
  ASSERT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(ReadRaw(path), one_go);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

TEST_F(DataManagerTest, ASteppedSaveIsAbandonedWhenTheGameMovesOnAndKeepsTheOldFile) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(2)));
  const std::string path = world.Path("Datas/chief_2.txt");
  const std::string old_raw = ReadRaw(path);

  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"a day passes", [&] { dm.Chief().TimeMgr()->Work(); }},
      {"the slot changes", [&] { dm.Chief().Index(3); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<bool> ends;
    dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
    // The summaries take the first frames; change the game once the routine is past them.
    eng.Steps(3, 0.016f);
    c.change();
    for (int frame = 0; frame < 200 && ends.empty(); ++frame) eng.Steps(1, 0.016f);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(ReadRaw(path), old_raw);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    EXPECT_FALSE(fs::exists(world.Path("Datas/chief_3.txt")));
  }
  EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
}
