/*
 * Drives DataManager through real save files and checks what reaches the disk, what comes back,
 * and what survives a failure. A slot's game lives in Datas/chief_N.txt and the summary of the
 * slots in Datas/brief.txt. Tests build a game from a table, play days with Work, save in one go
 * or by frames, then load through a second manager or compare files. The stepped saves need an
 * Engine to run their routine and the shared FileWorker to finish the disk work, so frames and
 * waits alternate. Rejected loads are checked by packing the root to text before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "SeasonWorld.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/GameToolFiles.h"
#include "framework/JsonOut.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/people/PlayerMgr.h"
#include "world/record/WPrizeData.h"
#include "world/union/CntryData.h"

namespace fs = std::filesystem;

namespace {

// Packs the whole root into one string, so a single comparison covers the game's saved state. A
// stepped or one-go save is expected to write this same text as its plain document.
std::string GameText(const ChiefData& root) { return Json::Write(JsonValue(root.Pack())); }

// A file that can't be loaded gives an empty string, just as an empty document would. Callers that
// need the file to be there compare with a known text or check for emptiness first.
std::string FileOf(const std::string& name, const std::string& key) {
  FileText file = GameTool::LoadFile(name, key);
  return file.Ok() ? file.text : std::string();
}

// Goes around the encryption of GameTool::SaveFile, so a test can put down bytes that are no valid
// envelope. The folder must already exist, since ofstream creates none.
void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A file that can't be opened reads as an empty string, so two absent files would compare equal.
std::string ReadRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Frames of a save until it ends (at most 200). No display paces them, so the disk's
// work (the summary's write, the game file's sync and rename) is waited for between
// them, as it would go on between displayed frames.
void RunSave(engine::Engine& eng, const std::vector<bool>& ends) {
  // The vector must be empty on entry, or no frame runs at all. If the save hasn't reported after
  // 200 frames the vector stays empty, and the caller's comparison with one result fails instead
  // of the test hanging.
  for (int frame = 0; frame < 200 && ends.empty(); ++frame) {
    eng.Steps(1, 0.016f);
    engine::FileWorker::Shared().Wait();
  }
}

// Reads the date a slot's summary has on disk, not the one a manager holds in memory. It gives -1
// when the file, the slot or its time can't be found, which no valid date equals.
int BriefTime(int slot) {
  JsonObjectPtr doc = Json::ParseObject(FileOf("Datas/brief", SeasonWorld::kKey));
  if (!doc) return -1;
  const JsonValue* briefs = doc->Find("briefs");
  // Slots are keyed by their decimal number as text, so slot 2 is found under "2". Each step down
  // checks for null because a damaged or cleared summary may lack any of the levels.
  const JsonValue* brief = briefs && briefs->ObjectPtr() ? briefs->ObjectPtr()->Find(std::to_string(slot)) : nullptr;
  const JsonValue* time = brief && brief->ObjectPtr() ? brief->ObjectPtr()->Find("time") : nullptr;
  return time ? static_cast<int>(time->AsInt()) : -1;
}

}  // namespace

// GoogleTest builds a new fixture for each test, so files and captured log lines don't carry over.
// The world is declared first and so outlives the log capture on teardown.
class DataManagerTest : public ::testing::Test {
 protected:
  SeasonWorld world;
  engine::LogCapture log;
};

TEST_F(DataManagerTest, FreshSlotsAreEmptyUnlockedBelowTheUnlockCountAndNoneOutside) {
  DataManager dm(SeasonWorld::kKey);
  // Valid slots run from 0 to 5; one step outside at either end gives null rather than a summary.
  EXPECT_EQ(dm.GetBrief(-1), nullptr);
  EXPECT_EQ(dm.GetBrief(6), nullptr);
  for (int slot = 0; slot < 6; ++slot) {
    BriefData* brief = dm.GetBrief(slot);
    ASSERT_NE(brief, nullptr);
    EXPECT_EQ(brief->Index(), slot);
    // Slots 0 to 2 start unlocked and 3 to 5 locked, and the locked ones still have a summary to
    // ask.
    EXPECT_EQ(brief->Unlock(), slot < 3 ? 1 : 0) << slot;
    EXPECT_TRUE(brief->Empty());
  }
  // The same summary comes back, and asking writes nothing.
  EXPECT_EQ(dm.GetBrief(2), dm.GetBrief(2));
  EXPECT_FALSE(fs::exists(world.Path("Datas/brief.txt")));
}

// Three managers follow one another, so whatever the later ones see must have come through the
// files.
TEST_F(DataManagerTest, UnlockAndClearSurviveARestartAndClearingKeepsTheGameFile) {
  {
    DataManager dm(SeasonWorld::kKey);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(1)));
    // This changes the summary in memory only; SaveBrief below is what carries it to the next
    // manager.
    dm.GetBrief(4)->Unlock(1);
    ASSERT_TRUE(dm.SaveBrief());
  }
  {
    DataManager dm(SeasonWorld::kKey);
    // Without an argument SyncLoad reads the summaries; with a slot number it reads that slot's
    // game and answers with a SlotLoad.
    ASSERT_TRUE(dm.SyncLoad());
    EXPECT_EQ(dm.GetBrief(4)->Unlock(), 1);
    EXPECT_EQ(dm.GetBrief(5)->Unlock(), 0);
    BriefData* used = dm.GetBrief(1);
    EXPECT_EQ(used->Cntry(), SeasonWorld::kMaster);
    EXPECT_EQ(used->Time(), SeasonWorld::kStart);
    EXPECT_GT(used->Stamp(), 0);
    // Clearing resets the slot's summary and leaves its game file alone. The result reaches the
    // disk without a call to SaveBrief, as the third manager shows.
    ASSERT_TRUE(dm.SyncDelete(1));
    EXPECT_FALSE(dm.SyncDelete(6));
  }
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncLoad());
  // Slot 1 stays cleared although its game file still exists: a readable summary that calls a slot
  // empty is believed, and only an unusable or absent one is rebuilt from the game files.
  const BriefData* cleared = dm.GetBrief(1);
  EXPECT_EQ(cleared->Cntry(), 0);
  EXPECT_EQ(cleared->Time(), 0);
  EXPECT_EQ(cleared->Rank(), 0);
  EXPECT_EQ(cleared->Stamp(), 0);
  // Clearing drops the game's details but not the unlock, so the slot can be used again.
  EXPECT_EQ(cleared->Unlock(), 1);
  EXPECT_TRUE(fs::exists(world.Path("Datas/chief_1.txt")));
}

// Comparing the decrypted text catches a member lost or altered while reading, and also one
// written back in another order.
TEST_F(DataManagerTest, SaveLoadSaveGivesTheSameDocumentByteForByte) {
  std::string first;
  {
    DataManager dm(SeasonWorld::kKey);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(2)));
    // A few days of play so the document holds more than a fresh game.
    for (int i = 0; i < 40; ++i) dm.Chief().TimeMgr()->Work();
    ASSERT_TRUE(dm.SyncSave());
    // Taken from the file rather than from memory, so the second manager's save is measured
    // against what it really read.
    first = FileOf("Datas/chief_2", SeasonWorld::kKey);
    ASSERT_FALSE(first.empty());
  }
  DataManager dm(SeasonWorld::kKey);
  ASSERT_EQ(dm.SyncLoad(2), SlotLoad::Ok);
  // The player's country must be resolved again after a load, not just carried as an id.
  ASSERT_NE(dm.Chief().Master(), nullptr);
  EXPECT_EQ(dm.Chief().Index(), 2);
  ASSERT_TRUE(dm.SyncSave());
  EXPECT_EQ(FileOf("Datas/chief_2", SeasonWorld::kKey), first);
}

TEST_F(DataManagerTest, UnusableNewGameTablesChangeNothing) {
  DataManager dm(SeasonWorld::kKey);
  const std::string before = GameText(dm.Chief());
  // One value is wrong in each table: slot 6, slot -1, country 999, and month 13 in 20251301. The
  // last two use the valid slot 0, which is why chief_0.txt is the file checked for below.
  const JsonObject tables[] = {SeasonWorld::NewGame(6), SeasonWorld::NewGame(-1), SeasonWorld::NewGame(0, 999),
                               SeasonWorld::NewGame(0, SeasonWorld::kMaster, 20251301)};
  for (const auto& table : tables) EXPECT_FALSE(dm.SyncCreate(table));
  // A refused table must be turned down before the root is changed, so the old game is still
  // whole.
  EXPECT_EQ(GameText(dm.Chief()), before);
  EXPECT_FALSE(fs::exists(world.Path("Datas/chief_0.txt")));
}

TEST_F(DataManagerTest, DamagedGameFilesAreReportedKeptAndLeaveTheRootUntouched) {
  DataManager writer(SeasonWorld::kKey);
  ASSERT_TRUE(writer.SyncCreate(SeasonWorld::NewGame(0)));
  const std::string good = FileOf("Datas/chief_0", SeasonWorld::kKey);
  const std::string good_raw = ReadRaw(world.Path("Datas/chief_0.txt"));

  // Parses the sound document afresh on each call, so one case's damage doesn't leak into the
  // next.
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
  // A non-empty raw wins over the other fields; otherwise plain is encrypted, with other_key if
  // that is set and the test key if not.
  struct Case {
    const char* what;
    std::string plain;       // encrypted with the test key when raw is empty
    std::string raw;         // written as it is
    std::string other_key;   // encrypted with this key instead
  };
  // An object stands where the queue's list belongs, so the document parses and only the check of
  // its shape can refuse it.
  auto bad_events = JsonObject::Make();
  bad_events->Set("uses", 5);
  // The cases go from the outside in: the envelope, the key, the JSON, then the contents. Two of
  // the last are well-formed values that make no sense: 20250230 is no day of the calendar, and
  // 555 is a country the document doesn't hold.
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
  // The manager holds another game, in slot 3 with country 102, so anything taken over from a
  // damaged slot 0 would show in its text. Writing to chief_0 doesn't disturb that game's own
  // file.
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
    // Read after the damage is written, to prove that the refused load neither repairs nor removes
    // the file.
    const std::string on_disk = ReadRaw(path);
    EXPECT_EQ(dm.SyncLoad(0), SlotLoad::Damaged);
    EXPECT_EQ(GameText(dm.Chief()), before);
    EXPECT_EQ(ReadRaw(path), on_disk);
  }
  // The three refusals differ: slot 5 is valid but has no file, while 6 and -1 are no slots at
  // all.
  EXPECT_EQ(dm.SyncLoad(5), SlotLoad::Missing);
  EXPECT_EQ(dm.SyncLoad(6), SlotLoad::Refused);
  EXPECT_EQ(dm.SyncLoad(-1), SlotLoad::Refused);
  EXPECT_EQ(GameText(dm.Chief()), before);
}

TEST_F(DataManagerTest, DamagedOrMisshapenSummariesAreKeptAsideAndRebuiltFromTheGameFiles) {
  {
    DataManager dm(SeasonWorld::kKey);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(0)));
    // This game differs from slot 0 in country and date, so a rebuild that used defaults or mixed
    // up the files would be noticed.
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(2, 102, 20250301)));
  }
  const std::string brief = world.Path("Datas/brief.txt");
  const std::string good = ReadRaw(brief);
  const std::string game0 = ReadRaw(world.Path("Datas/chief_0.txt"));
  std::string one_changed = good;
  // Swaps in A, or B if A was there, so the text surely changes yet stays within the Base64
  // alphabet. The damage can't be spotted as an illegal character.
  one_changed[4] = one_changed[4] == 'A' ? 'B' : 'A';
  // Writes a properly encrypted summary, so a case built with it and the test key gets past
  // decryption and is judged by its contents.
  auto plain = [](const std::string& text, const char* key = SeasonWorld::kKey) {
    EXPECT_TRUE(GameTool::SaveFile("Datas/brief", key, text));
  };
  struct Case {
    const char* what;
    std::string raw;              // the bytes of the file, when write is none
    std::function<void()> write;  // writes the file
  };
  // The entries capture brief and plain by reference and write only when called. They have to run
  // inside this test, one at a time, since all of them target the same file.
  const std::vector<Case> cases = {
      {"zero length", "", [&] { WriteRaw(brief, ""); }},
      {"truncated", good.substr(0, good.size() / 2), nullptr},
      {"one Base64 character changed", one_changed, nullptr},
      {"another key", "", [&] { plain("{\"briefs\":{}}", "otherkeyotherkeyotherkeyotherkey"); }},
      {"an array", "", [&] { plain("[]"); }},
      {"an empty object", "", [&] { plain("{}"); }},
      {"briefs a list", "", [&] { plain("{\"briefs\":[1,2]}"); }},
      {"a slot out of range", "", [&] { plain("{\"briefs\":{\"9\":{\"index\":9,\"unlock\":1}}}"); }},
      {"a used slot at time 0", "", [&] {
         plain("{\"briefs\":{\"0\":{\"index\":0,\"time\":0,\"rank\":3,\"stamp\":1,\"cntry\":101,\"unlock\":1}}}");
       }},
      {"a rank that is no number", "", [&] { plain("{\"briefs\":{\"0\":{\"rank\":\"high\"}}}"); }},
  };
  // Counts the files already set aside, because each needs a name of its own. The first becomes
  // brief.txt.bad, the second brief.txt.bad.1, and the tenth and last brief.txt.bad.9.
  int kept = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.write) {
      c.write();
    } else {
      WriteRaw(brief, c.raw);
    }
    const std::string bytes = ReadRaw(brief);
    log.Clear();
    DataManager dm(SeasonWorld::kKey);
    // False tells the caller that the summary was damaged, even though the slots are usable after
    // the rebuild.
    EXPECT_FALSE(dm.SyncLoad());
    // The bad file is moved, not copied, and the load writes no new summary in its place.
    EXPECT_FALSE(fs::exists(brief));
    const std::string aside = brief + ".bad" + (kept == 0 ? std::string() : "." + std::to_string(kept));
    ++kept;
    EXPECT_EQ(ReadRaw(aside), bytes);
    EXPECT_TRUE(log.Contains("kept as " + aside));
    // Rebuilt from the game files: each names its own date and country.
    EXPECT_EQ(dm.GetBrief(0)->Cntry(), SeasonWorld::kMaster);
    EXPECT_EQ(dm.GetBrief(0)->Time(), SeasonWorld::kStart);
    EXPECT_GT(dm.GetBrief(0)->Stamp(), 0);
    EXPECT_EQ(dm.GetBrief(2)->Cntry(), 102);
    EXPECT_EQ(dm.GetBrief(2)->Time(), 20250301);
    EXPECT_EQ(dm.GetBrief(2)->Unlock(), 1);
    // Slot 1 has no game file, so the rebuild has nothing to fill it with.
    EXPECT_TRUE(dm.GetBrief(1)->Empty());
    EXPECT_EQ(ReadRaw(world.Path("Datas/chief_0.txt")), game0);
    ASSERT_EQ(dm.SyncLoad(0), SlotLoad::Ok);
    EXPECT_EQ(dm.Chief().Today(), SeasonWorld::kStart);
  }
  // Without any summary file the slots are rebuilt as well, and that is no damage.
  DataManager dm(SeasonWorld::kKey);
  // An absent summary gives true here, where a damaged one gave false above.
  EXPECT_TRUE(dm.SyncLoad());
  EXPECT_EQ(dm.GetBrief(2)->Cntry(), 102);
}

// The summary is written before the game file, so a save that is cut short leaves it ahead of the
// game. Loading the summaries compares the two and lets the game file decide.
TEST_F(DataManagerTest, ASummaryNeverNamesAGameItsFileDoesNotHold) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  {
    DataManager dm(SeasonWorld::kKey);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(2)));
    // A save of a later day killed once the summary is written, before the game file.
    for (int i = 0; i < 3; ++i) dm.Chief().TimeMgr()->Work();
    engine::RoutineHandle save = dm.AsyncSave(*host, nullptr);
    // Three frames are enough to write the summary and too few for the game file. Three days after
    // 20250110 the summary therefore says 20250113.
    eng.Steps(3, 0.016f);
    ASSERT_EQ(BriefTime(2), 20250113);
    host->StopRoutine(save);
    // The first save of a new game killed the same way: the summary names a game that
    // has no file at all.
    engine::RoutineHandle create = dm.AsyncCreate(SeasonWorld::NewGame(1), *host, nullptr);
    eng.Steps(3, 0.016f);
    ASSERT_EQ(BriefTime(1), SeasonWorld::kStart);
    host->StopRoutine(create);
    ASSERT_FALSE(fs::exists(world.Path("Datas/chief_1.txt")));
  }
  log.Clear();
  DataManager dm(SeasonWorld::kKey);
  // A summary that is merely ahead of its game is corrected and logged, and the load still counts
  // as a success, unlike one with damaged contents.
  EXPECT_TRUE(dm.SyncLoad());
  EXPECT_EQ(dm.GetBrief(2)->Time(), SeasonWorld::kStart);
  EXPECT_EQ(dm.GetBrief(2)->Cntry(), SeasonWorld::kMaster);
  EXPECT_TRUE(dm.GetBrief(1)->Empty());
  EXPECT_TRUE(log.Contains("slot 1 names a game whose file is missing"));
  EXPECT_TRUE(log.Contains("slot 2 names 20250113 but its game file holds 20250110"));
  // The empty slot takes a new game at once.
  EXPECT_EQ(dm.SyncLoad(1), SlotLoad::Missing);
  EXPECT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(1)));
}

TEST_F(DataManagerTest, AFailedSaveLeavesTheSummaryNamingTheGameTheFileHolds) {
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(0)));
  // These three days exist only in memory; the file still holds the game of kStart.
  for (int i = 0; i < 3; ++i) dm.Chief().TimeMgr()->Work();
  fs::remove(world.Path("Datas/chief_0.txt"));
  // A folder with something in it can't be replaced by renaming a file over it, so the save gets
  // as far as its last step and fails there.
  fs::create_directories(world.Path("Datas/chief_0.txt/blocker"));
  EXPECT_FALSE(dm.SyncSave());
  // The error names both the file and the step that failed, so a player's report tells what went
  // wrong.
  EXPECT_NE(dm.LastError().find("writing Datas/chief_0 failed"), std::string::npos);
  EXPECT_NE(dm.LastError().find("rename failed"), std::string::npos);
  // The summary in memory goes back to 20250110 rather than staying at 20250113, a date that no
  // file holds.
  EXPECT_EQ(dm.GetBrief(0)->Time(), SeasonWorld::kStart);
}

TEST_F(DataManagerTest, OneManagerAtATimeHoldsTheSaveFolderAndSweepsWhatAKilledWriterLeft) {
  DataManager first(SeasonWorld::kKey);
  ASSERT_TRUE(first.SyncCreate(SeasonWorld::NewGame(0)));
  // This has the shape of a temporary file left by a killed process. Lock is expected to remove it
  // while leaving the real game file next to it.
  WriteRaw(world.Path("Datas/chief_0.txt.tmp.123.0.abcd"), "half a game");
  std::string error;
  bool busy = false;
  ASSERT_TRUE(first.Lock(&error, &busy)) << error;
  EXPECT_FALSE(fs::exists(world.Path("Datas/chief_0.txt.tmp.123.0.abcd")));
  EXPECT_TRUE(fs::exists(world.Path("Datas/chief_0.txt")));
  DataManager second(SeasonWorld::kKey);
  // The lock keeps out a second manager even within the same process. The busy flag sets this
  // refusal apart from a folder that can't be locked for another reason.
  EXPECT_FALSE(second.Lock(&error, &busy));
  EXPECT_TRUE(busy);
  first.Unlock();
  EXPECT_TRUE(second.Lock(&error, &busy)) << error;
}

// One bad unit must refuse the whole game, with a reason that names the registry, rather than load
// the rest without it.
TEST_F(DataManagerTest, AGameWithADamagedUnitInAnyRegistryIsRefusedAndTheRootUntouched) {
  std::string good;
  {
    DataManager writer(SeasonWorld::kKey);
    ASSERT_TRUE(writer.SyncCreate(SeasonWorld::NewGame(0)));
    for (int i = 0; i < 40; ++i) writer.Chief().TimeMgr()->Work();
    ASSERT_TRUE(writer.SyncSave());
    good = FileOf("Datas/chief_0", SeasonWorld::kKey);
  }
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(3, 102)));
  const std::string before = GameText(dm.Chief());

  // The document with one change made inside one registry's units.
  auto damaged = [&](const std::string& member, const std::function<void(JsonObject& units)>& change) {
    JsonObjectPtr doc = Json::ParseObject(good);
    JsonObject* units = doc->Find(member)->ObjectPtr()->Find("datas")->ObjectPtr();
    change(*units);
    return Json::Write(JsonValue(doc));
  };
  // Returns a change for damaged to apply. The value is captured by copy because the returned
  // function outlives this call.
  auto first_becomes = [](JsonValue value) {
    // A registry this small world leaves empty (competitions) gets the one unit.
    return [value](JsonObject& units) { units.Set(units.Empty() ? std::string("1") : units.begin()->first, value); };
  };
  struct Case {
    std::string what;
    std::string text;
    // Matched as a part of LastError, so a case also fails if the game is refused for some other
    // reason.
    std::string why;  // a piece of the reason
  };
  // These three break different rules: a unit must be an object, it must carry the id it is filed
  // under, and the regions it names must exist. In the second, the unit filed under 101 says it is
  // 102.
  std::vector<Case> cases = {
      {"the player's country is the number 5",
       damaged("cntry", [](JsonObject& units) { units.Set(std::to_string(SeasonWorld::kMaster), 5); }),
       "unit 101 of \"cntry\" is not an object"},
      {"a country under another id", damaged("cntry", [](JsonObject& units) {
         units.Find(std::to_string(SeasonWorld::kMaster))->ObjectPtr()->Set("id", 102);
       }), "does not carry its own id 101"},
      {"a country naming a region that does not exist", damaged("cntry", [](JsonObject& units) {
         units.Find("102")->ObjectPtr()->Set("area_union", 99);
       }), "country 102 names 99, which does not exist"},
  };
  for (const char* member :
       {"cont", "area", "cntry", "city", "club", "field", "match", "media", "tycon", "player", "coach", "judge", "timing"}) {
    // The unit's id is left out of the expected text, because the first key differs from registry
    // to registry.
    cases.push_back({std::string(member) + ": a unit is the number 5", damaged(member, first_becomes(JsonValue(5))),
                     "of \"" + std::string(member) + "\" is not an object"});
  }
  const std::string path = world.Path("Datas/chief_0.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(GameTool::SaveFile("Datas/chief_0", SeasonWorld::kKey, c.text));
    const std::string on_disk = ReadRaw(path);
    EXPECT_EQ(dm.SyncLoad(0), SlotLoad::Damaged);
    EXPECT_NE(dm.LastError().find(c.why), std::string::npos) << dm.LastError();
    // Compared inside EXPECT_TRUE, so a mismatch doesn't print two whole game documents.
    EXPECT_TRUE(GameText(dm.Chief()) == before);
    EXPECT_EQ(ReadRaw(path), on_disk);
  }
  // The sound document still loads.
  ASSERT_TRUE(GameTool::SaveFile("Datas/chief_0", SeasonWorld::kKey, good));
  // Loading the sound text into the same manager shows that the refusals came from the documents
  // and left nothing behind that blocks a later load.
  EXPECT_EQ(dm.SyncLoad(0), SlotLoad::Ok);
  EXPECT_EQ(dm.Chief().Index(), 0);
}

// Follows one save that is stopped between its two files, then one that runs to its end.
TEST_F(DataManagerTest, RoutineSavesTheSummaryFirstOneStepPerFrameAndAnInterruptedSaveKeepsTheOldGame) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(2)));
  const std::string old_game = FileOf("Datas/chief_2", SeasonWorld::kKey);
  for (int i = 0; i < 3; ++i) dm.Chief().TimeMgr()->Work();
  // What the finished save must write, taken before any routine runs; no day may pass until then.
  const std::string new_game = GameText(dm.Chief());
  ASSERT_NE(new_game, old_game);

  // Killed before the game file is written: the previous game still loads.
  std::vector<bool> ends;
  engine::RoutineHandle run = dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
  eng.Steps(3, 0.016f);
  EXPECT_EQ(BriefTime(2), 20250113);
  // At this point the disk holds the new summary beside the old game, which is the state a kill
  // would leave.
  EXPECT_EQ(FileOf("Datas/chief_2", SeasonWorld::kKey), old_game);
  host->StopRoutine(run);
  // Stopping the routine drops the completion without calling it, so whoever stops a save can't
  // wait for its result.
  EXPECT_TRUE(ends.empty());
  {
    DataManager reader(SeasonWorld::kKey);
    // A load by slot number reads the game file itself, so the summary being three days ahead
    // doesn't get in its way.
    EXPECT_EQ(reader.SyncLoad(2), SlotLoad::Ok);
    EXPECT_EQ(GameText(reader.Chief()), old_game);
  }

  // Run to the end: the game file follows, and the completion reports success.
  dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
  RunSave(eng, ends);
  // Comparing the whole vector checks the number of calls too: the completion runs once, with
  // true.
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
  RunSave(eng, ends);
  EXPECT_EQ(ends, std::vector<bool>{false});
  // Two saves failed, one in one go and one by frames, and each is expected to leave an error in
  // the log.
  EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
}

// The summary's write and the game file's sync and rename are done off the frames; a
// failure there still ends the save as a failure, and a game file that did not land
// leaves the summary naming the game the file holds.
TEST_F(DataManagerTest, AFailureOffTheFramesIsReportedAsTheSavesFailure) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  // Each case blocks one of the two files, and summary_kept says whether the summary in memory
  // should return to the old date. The blocking folders stay in place, so the case that blocks
  // brief.txt comes last, after both creates have written their summaries.
  const struct {
    int slot;
    const char* blocked;
    const char* error;
    bool summary_kept;
  } cases[] = {
      {0, "Datas/chief_0.txt", "writing Datas/chief_0 failed", true},
      {1, "Datas/brief.txt", "writing Datas/brief failed", false},
  };
  DataManager dm(SeasonWorld::kKey);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.blocked);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(c.slot)));
    for (int i = 0; i < 3; ++i) dm.Chief().TimeMgr()->Work();
    fs::remove(world.Path(c.blocked));
    fs::create_directories(world.Path(std::string(c.blocked) + "/blocker"));
    // Drops the previous case's lines, so the messages found below belong to this save.
    log.Clear();
    std::vector<bool> ends;
    dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
    RunSave(eng, ends);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(c.error));
    EXPECT_TRUE(log.Contains("rename failed"));
    // With the game file blocked in slot 0 the date falls back to 20250110. With brief.txt blocked
    // in slot 1 it stays at 20250113.
    EXPECT_EQ(dm.GetBrief(c.slot)->Time(), c.summary_kept ? SeasonWorld::kStart : 20250113);
    // A failed rename must not leave its temporary file behind, whichever of the two files was
    // blocked.
    for (const auto& entry : fs::directory_iterator(world.Path("Datas"))) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos) << entry.path();
    }
  }
}

// A save whose whole file waits for its sync (the disk held here by work on a latch)
// while its routine is stopped and a save of a later day starts: both land in order,
// the later game last, and nothing half-written is left.
TEST_F(DataManagerTest, ASaveStartedWhileAnotherIsSyncingLandsAfterIt) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(2)));
  // Counts the half-written files in the save folder; each name that contains ".tmp." adds one.
  auto temporaries = [&] {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(world.Path("Datas"))) {
      n += entry.path().filename().string().find(".tmp.") != std::string::npos;
    }
    return n;
  };
  dm.Chief().TimeMgr()->Work();
  const std::string first = GameText(dm.Chief());
  engine::RoutineHandle save = dm.AsyncSave(*host, nullptr);
  // Steps only until the save opens its temporary file, so that the latch is set in the middle of
  // the save and not before it.
  for (int frame = 0; frame < 200 && temporaries() == 0; ++frame) {
    eng.Steps(1, 0.016f);
    engine::FileWorker::Shared().Wait();
  }
  ASSERT_EQ(temporaries(), 1);
  std::promise<void> open;
  // Occupies the file worker until the promise is set. The future is shared so that the function
  // holding it can be copied. Until set_value runs, this thread must not wait for the worker, and
  // so must not call RunSave, or both would wait for each other.
  engine::FileWorker::Shared().Run([latch = open.get_future().share()](std::string*) {
    latch.wait();
    return true;
  });
  // The rest of the file and its sync wait behind the latch; the routine is stopped.
  eng.Steps(5, 0.016f);
  // Stopping the routine doesn't take back the disk work it has already queued; that work still
  // lands once the latch opens.
  host->StopRoutine(save);

  dm.Chief().TimeMgr()->Work();
  const std::string second = GameText(dm.Chief());
  ASSERT_NE(second, first);
  std::vector<bool> ends;
  dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
  eng.Steps(5, 0.016f);
  // The second save can't finish while the worker is held, so an early success here would mean it
  // didn't wait for the disk.
  EXPECT_TRUE(ends.empty());
  open.set_value();
  // The stopped save's file was whole: it lands first.
  EXPECT_EQ(FileOf("Datas/chief_2", SeasonWorld::kKey), first);
  RunSave(eng, ends);
  ASSERT_EQ(ends, std::vector<bool>{true});
  EXPECT_EQ(FileOf("Datas/chief_2", SeasonWorld::kKey), second);
  EXPECT_EQ(BriefTime(2), dm.Chief().Today());
  EXPECT_EQ(temporaries(), 0);
}

TEST_F(DataManagerTest, SteppedSaveWritesTheSameFileAsTheOneGoSave) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(1)));
  for (int i = 0; i < 40; ++i) dm.Chief().TimeMgr()->Work();
  // Guards against an empty comparison: with no players, coaches or judges the two ways of saving
  // could agree without having packed any.
  ASSERT_GT(dm.Chief().PlayerMgr().Datas().Size(), 0u);
  ASSERT_GT(dm.Chief().CoachMgr().Datas().Size(), 0u);
  ASSERT_GT(dm.Chief().JudgeMgr().Datas().Size(), 0u);
  // Offers of new clubs waiting for the player's answer are saved after the registry's
  // units, one of them an empty holder.
  std::unique_ptr<ClubData> offer;
  // Takes the first country that has a city; once an offer exists, the rest are passed over.
  for (const auto& [id, cntry] : dm.Chief().CntryMgr().Datas()) {
    if (!offer && cntry && cntry->CitySet().Count() > 0) offer = ClubTool::CreateClub(*cntry);
  }
  ASSERT_NE(offer, nullptr);
  // The id is read before the offer is moved into the registry, after which the pointer is empty.
  const int offered = offer->ID();
  dm.Chief().ClubMgr().Pends().Set(offered, std::move(offer));
  dm.Chief().ClubMgr().Pends().Set(offered + 1, nullptr);
  // A history long enough that the stepped save's document holds its text rather than
  // copying it: the text is encrypted as a piece of its own.
  ClubData* club = dm.Chief().ClubMgr().GetData(dm.Chief().ClubMgr().Datas().Keys().front());
  ASSERT_NE(club, nullptr);
  // Adds 400 prizes to one club, ids 900000 to 900399, to make its history text long.
  for (int id = 900000; id < 900400; ++id) {
    WPrizeData prize;
    prize.Init(id, 20250101, 2, id % 97, 40);
    club->Prizes().Set(id, prize);
  }
  {
    Json::TextBuffer buffer;
    // Proves that the text has reached the size at which it is held. Were the limit raised, this
    // would fail rather than let the test quietly stop covering that path.
    ASSERT_TRUE(Json::TextOut(buffer).Holds(club->Prizes().Text()->size()));
  }
  const std::string document = GameText(dm.Chief());
  EXPECT_NE(document.find("\"pends\":{\"" + std::to_string(offered) + "\":{"), std::string::npos);
  // The closing brace after null shows that the empty holder is written and comes last among the
  // offers.
  EXPECT_NE(document.find("\"" + std::to_string(offered + 1) + "\":null}"), std::string::npos);

  ASSERT_TRUE(dm.SyncSave());
  const std::string path = world.Path("Datas/chief_1.txt");
  const std::string one_go = ReadRaw(path);
  // Removed so that the bytes compared below can only come from the stepped save.
  fs::remove(path);

  std::vector<bool> ends;
  dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
  RunSave(eng, ends);
  ASSERT_EQ(ends, std::vector<bool>{true});
  // Compares the encrypted bytes, which works because the same text under the same key gives the
  // same file. The pieces of the stepped save must therefore join without a trace.
  EXPECT_EQ(ReadRaw(path), one_go);
  EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// Stepped saves write the histories from the text they keep between saves; after more
// play each one still writes what a fresh pack of the whole game writes.
TEST_F(DataManagerTest, SteppedSavesMonthAfterMonthWriteTheOneGoFile) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  DataManager dm(SeasonWorld::kKey);
  ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(1)));
  const std::string path = world.Path("Datas/chief_1.txt");
  // One manager lives through all three rounds, so text kept from one save is still there, and
  // possibly out of date, at the next.
  for (int month = 0; month < 3; ++month) {
    SCOPED_TRACE(month);
    for (int i = 0; i < 30; ++i) dm.Chief().TimeMgr()->Work();
    std::vector<bool> ends;
    dm.AsyncSave(*host, [&ends](bool ok) { ends.push_back(ok); });
    RunSave(eng, ends);
    ASSERT_EQ(ends, std::vector<bool>{true});
    // Has to be read before SyncSave, which writes to the same path.
    const std::string stepped = ReadRaw(path);
    ASSERT_TRUE(dm.SyncSave());
    EXPECT_EQ(stepped, ReadRaw(path));
  }
}

// A stepped save packs the game over several frames, so a change in between could mix two states
// in one document. The save has to notice, report failure and leave the file alone.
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
  // The order matters, as the changes aren't undone: the second leaves the game a day ahead and
  // the third leaves it in slot 3. In the first, slot and date are the same before and after, so
  // comparing those two alone wouldn't notice the reload.
  const std::vector<Case> cases = {
      // The same slot and date, but another reading of it: no document of two games.
      {"the game is loaded again", [&] { ASSERT_EQ(dm.SyncLoad(2), SlotLoad::Ok); }},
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
    RunSave(eng, ends);
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_EQ(ReadRaw(path), old_raw);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // After the slot change the save must not land under the new number either.
    EXPECT_FALSE(fs::exists(world.Path("Datas/chief_3.txt")));
  }
  EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);
}
