#include <gtest/gtest.h>

#include <algorithm>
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
  EXPECT_NE(a.TemporaryPath(), b.TemporaryPath());
  ASSERT_TRUE(a.Append("first writer, a longer text"));
  ASSERT_TRUE(b.Append("second"));
  ASSERT_TRUE(a.Commit());
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "first writer, a longer text");
  ASSERT_TRUE(b.Commit());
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
  ASSERT_TRUE(Files::WriteAtomic(path, "saved"));
  EXPECT_EQ(Files::ReadAll(victim).value_or(""), "keep me");
  EXPECT_EQ(Files::ReadAll(path).value_or(""), "saved");
  EXPECT_TRUE(std::filesystem::is_symlink(path + ".tmp"));
  EXPECT_EQ(AtomicFileWriter::TemporaryPrefix(path), path + ".tmp.");
}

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
  EXPECT_FALSE(third.Acquire(dir.path() + "none/lock", &error, &busy));
  EXPECT_FALSE(busy);
  EXPECT_NE(error.find("No such file"), std::string::npos);
}

TEST(Resources, LoadsByNameAndRefusesPathsOutsideTheFolder) {
  testing_support::TempDir dir;
  ASSERT_TRUE(Files::WriteAtomic(dir.path() + "flow.json", "{}"));
  Resources::SetFolder(dir.path());
  EXPECT_EQ(Resources::Load("flow").value_or("?"), "{}");
  EXPECT_EQ(Resources::Load("flow.json").value_or("?"), "{}");
  EXPECT_FALSE(Resources::Load("missing").has_value());
  EXPECT_FALSE(Resources::Load("../flow").has_value());
  EXPECT_FALSE(Resources::Load("/etc/passwd").has_value());
}

TEST(Prefs, FileStoreKeepsEveryKindAcrossReopen) {
  testing_support::TempDir dir;
  std::string path = dir.path() + "cfg/prefs";
  {
    FilePrefStore store(path);
    store.SetInt("AutoSave", 1);
    store.SetFloat("Volume", 0.25f);
    store.SetString("Name\tTab", "line\nbreak \\ 中文");
    ASSERT_TRUE(store.Save());
  }
  FilePrefStore again(path);
  EXPECT_EQ(again.GetInt("AutoSave"), 1);
  EXPECT_FLOAT_EQ(again.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(again.GetString("Name\tTab"), "line\nbreak \\ 中文");
  EXPECT_FALSE(again.HasKey("Other"));
  EXPECT_EQ(again.GetInt("Other", 7), 7);
}

TEST(Log, CaptureCollectsLinesAndCountsErrors) {
  LogCapture capture;
  auto before = Log::ErrorCount();
  Log::Info("hello");
  Log::Error("FigureOccur");
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_EQ(capture.Texts(LogLevel::Error).front(), "FigureOccur");
  EXPECT_TRUE(capture.Contains("hell"));
  EXPECT_EQ(Log::ErrorCount(), before + 1);
}
