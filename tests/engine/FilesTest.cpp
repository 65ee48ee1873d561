/*
 * Checks file writing, locking, resource loading, preferences and log capture against real files
 * in temporary folders. The writing tests share one rule: new content goes to a temporary file
 * next to the target and appears under the real name only on commit, so a reader sees the old text
 * or the new one, whole. FileWorker runs such commits one after another in the background, and its
 * tests use a latch or the worker's end to fix the timing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "testing/TempDir.h"

using namespace engine;

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
  testing_support::TempDir dir;
  std::string path = dir.path() + "a.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, "first"));
  ASSERT_TRUE(Files::WriteAtomic(path, "second"));
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "second");
  EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

// The missing folder is not created; the write fails and the message names the path.
TEST(Files, WriteIntoMissingFolderFailsAndReports) {
  testing_support::TempDir dir;
  std::string error;
  EXPECT_FALSE(Files::WriteAtomic(dir.path() + "nope/a.txt", "x", &error));
  EXPECT_NE(error.find("nope"), std::string::npos);
  EXPECT_FALSE(Files::ReadAll(dir.path() + "missing.txt").has_value());
}

namespace {

// Everything in the folder but the named files (what a writer left behind).
std::vector<std::string> Others(const std::string& dir, const std::vector<std::string>& known) {
  // An empty result means that no temporary file is left, whatever name the writer gave it.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (std::find(known.begin(), known.end(), name) == known.end()) left.push_back(name);
  }
  return left;
}

}  // namespace

TEST(Files, TwoWritersOfOnePathNeverMixAndTheLastCommitWinsWhole) {
  testing_support::TempDir dir;
  const std::string path = dir.path() + "game.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, "old"));
  AtomicFileWriter a;
  AtomicFileWriter b;
  ASSERT_TRUE(a.Open(path));
  ASSERT_TRUE(b.Open(path));
  // Separate temporary files are what keep the two texts apart while both writers are open.
  EXPECT_NE(a.TemporaryPath(), b.TemporaryPath());
  ASSERT_TRUE(a.Append("first writer, a longer text"));
  ASSERT_TRUE(b.Append("second"));
  ASSERT_TRUE(a.Commit());
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "first writer, a longer text");
  ASSERT_TRUE(b.Commit());
  // The second text is much shorter than the first, so a tail left over from the earlier commit
  // would show here.
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "second");
  EXPECT_TRUE(Others(dir.path(), {"game.txt"}).empty());
}

TEST(Files, ALinkPlantedAtATemporaryNameIsNeverWrittenThrough) {
  testing_support::TempDir dir;
  const std::string path = dir.path() + "game.txt";
  const std::string victim = dir.path() + "victim";
  ASSERT_TRUE(Files::WriteAtomic(victim, "keep me"));
  // The fixed name the writers once used, and the first names of this process.
  std::filesystem::create_symlink(victim, path + ".tmp");
  // The temporary name goes on after ".tmp.", so the link at plain ".tmp" is neither opened nor
  // replaced, and both the victim and the link are found unchanged below.
  ASSERT_TRUE(Files::WriteAtomic(path, "saved"));
  EXPECT_EQ(Files::ReadAll(victim).value_or(""), "keep me");
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "saved");
  EXPECT_TRUE(std::filesystem::is_symlink(path + ".tmp"));
  EXPECT_EQ(AtomicFileWriter::TemporaryPrefix(path), path + ".tmp.");
}

// The worker's commits land in the order given: while they wait (here behind work
// held on a latch) the old file stays whole, two saves of one file both in flight end
// with the later one, and a failed commit says why and leaves nothing behind.
TEST(FileWorker, CommitsLandInOrderAndTheOldFileStaysUntilThen) {
  testing_support::TempDir dir;
  const std::string path = dir.path() + "a.txt";
  ASSERT_TRUE(Files::WriteAtomic(path, "old"));
  FileWorker worker;
  std::promise<void> open;
  std::shared_future<void> latch = open.get_future().share();
  std::vector<int> order;
  // Holds the worker at its first job until the latch opens, so everything queued after it is
  // surely still waiting when the checks run.
  worker.Run([latch, &order](std::string*) {
    latch.wait();
    order.push_back(0);
    return true;
  });
  std::vector<std::shared_ptr<const FileWorker::Job>> jobs;
  for (const char* text : {"first", "second"}) {
    // Shared with the job, because the commit runs long after this turn of the loop has ended.
    auto file = std::make_shared<AtomicFileWriter>();
    ASSERT_TRUE(file->Open(path));
    ASSERT_TRUE(file->Append(text));
    // The number is taken before the job is added to the list, so the two saves are numbered 1 and
    // 2, after the 0 of the latch job.
    jobs.push_back(worker.Run([file, &order, n = static_cast<int>(jobs.size()) + 1](std::string* error) {
      order.push_back(n);
      return file->Commit(error);
    }));
  }
  // A folder in the way of the rename.
  std::filesystem::create_directories(dir.path() + "b.txt/blocker");
  auto blocked = std::make_shared<AtomicFileWriter>();
  ASSERT_TRUE(blocked->Open(dir.path() + "b.txt"));
  jobs.push_back(worker.Run([blocked](std::string* error) { return blocked->Commit(error); }));

  // The short limit has to run out, as the latch is still closed; a worker that skipped ahead
  // would be caught by the checks that follow.
  EXPECT_FALSE(worker.Wait(std::chrono::milliseconds(20)));
  EXPECT_FALSE(jobs[0]->Done());
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "old");
  // One temporary file for each open writer: two for a.txt and one for b.txt.
  EXPECT_EQ(Others(dir.path(), {"a.txt", "b.txt"}).size(), 3u);
  open.set_value();
  EXPECT_TRUE(worker.Wait());
  // Read only after Wait has returned, since the jobs write to this list on the worker's side.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(jobs[0]->Ok() && jobs[1]->Ok());
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "second");
  EXPECT_FALSE(jobs[2]->Ok());
  // The rename cannot replace a folder that is not empty, and the job keeps the reason for whoever
  // asks later. The check after it shows that the failed writer removed its temporary file too.
  EXPECT_NE(jobs[2]->Error().find("rename failed"), std::string::npos);
  EXPECT_TRUE(Others(dir.path(), {"a.txt", "b.txt"}).empty());
}

// Work still queued when the worker ends is done first: no save is cut short.
TEST(FileWorker, EndingWaitsForTheWorkGiven) {
  testing_support::TempDir dir;
  const std::string path = dir.path() + "a.txt";
  {
    // The inner block ends the worker before the file is read, with no call to Wait: its
    // destructor has to finish all three writes, in order.
    FileWorker worker;
    for (const char* text : {"one", "two", "three"}) {
      worker.Run([path, text = std::string(text)](std::string* error) { return Files::WriteAtomic(path, text, error); });
    }
  }
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "three");
}

// Both locks live in this one process, so a second holder is refused here as well and not only
// across processes.
TEST(FileLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  testing_support::TempDir dir;
  const std::string path = dir.path() + "lock";
  FileLock first;
  ASSERT_TRUE(first.Acquire(path));
  FileLock second;
  std::string error;
  bool busy = false;
  EXPECT_FALSE(second.Acquire(path, &error, &busy));
  EXPECT_TRUE(busy);
  EXPECT_NE(error.find("held by another process"), std::string::npos);
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_TRUE(second.Acquire(path));
  // A folder that does not exist: the system's reason, not "busy".
  FileLock third;
  // The flag is still true from the refused attempt above, so the call itself must set it to
  // false.
  EXPECT_FALSE(third.Acquire(dir.path() + "none/lock", &error, &busy));
  EXPECT_FALSE(busy);
  EXPECT_NE(error.find("No such file"), std::string::npos);
}

TEST(Resources, LoadsByNameAndRefusesPathsOutsideTheFolder) {
  testing_support::TempDir dir;
  ASSERT_TRUE(Files::WriteAtomic(dir.path() + "flow.json", "{}"));
  Resources::SetFolder(dir.path());
  EXPECT_EQ(Resources::Load("flow").value_or("?"), "{}");
  // The extension may be given or left out; both names reach the same file.
  EXPECT_EQ(Resources::Load("flow.json").value_or("?"), "{}");
  EXPECT_FALSE(Resources::Load("missing").has_value());
  // A name that climbs out of the folder or starts at the root gives no value, just like a missing
  // one.
  EXPECT_FALSE(Resources::Load("../flow").has_value());
  EXPECT_FALSE(Resources::Load("/etc/passwd").has_value());
}

TEST(Prefs, FileStoreKeepsEveryKindAcrossReopen) {
  testing_support::TempDir dir;
  // The cfg folder does not exist yet; unlike Files::WriteAtomic, the store has to create it.
  std::string path = dir.path() + "cfg/prefs";
  {
    FilePrefStore store(path);
    store.SetInt("AutoSave", 1);
    store.SetFloat("Volume", 0.25f);
    // Tab, line break and backslash could be mistaken for the structure of a text file, so they
    // test that names and values come back exactly as set.
    store.SetString("Name\tTab", "line\nbreak \\ 中文");
    ASSERT_TRUE(store.Save());
  }
  // A second store on the same path starts without the first one's memory, so its values must come
  // from the file.
  FilePrefStore again(path);
  EXPECT_EQ(again.GetInt("AutoSave"), 1);
  EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(again.GetString("Name\tTab"), "line\nbreak \\ 中文");
  EXPECT_FALSE(again.HasKey("Other"));
  EXPECT_EQ(again.GetInt("Other", 7), 7);
}

TEST(Log, CaptureCollectsLinesAndCountsErrors) {
  LogCapture capture;
  // The error count keeps running across tests, so only the difference is compared; the capture
  // counts just what it has seen itself.
  auto before = Log::ErrorCount();
  Log::Info("hello");
  Log::Error("FigureOccur");
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_EQ(capture.Texts(LogLevel::Error).front(), "FigureOccur");
  EXPECT_TRUE(capture.Contains("hell"));
  EXPECT_EQ(Log::ErrorCount(), before + 1);
}
