#include <gtest/gtest.h>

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
