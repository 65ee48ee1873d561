/*
 * Checks the headless runner from its command line to its exit code, report and save files.
 * ParseHeadless is tried on argument lists alone, while the HeadlessRun fixture calls RunHeadless
 * over the shipped data with a temporary save folder. Runs of zero years create or load a game
 * without playing, which lets a test damage files between two runs and see how the next one
 * reacts. The last test drives SaveByFrames with made-up routines to check how it waits.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../config/ConfTestSupport.h"
#include "BuildConfig.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/GameToolFiles.h"
#include "testing/TempDir.h"
#include "world/season/DataManager.h"
#include "world/season/HeadlessRunner.h"

TEST(HeadlessRunnerTest, OptionsAreReadAndBadOnesRefused) {
  // The numbers are compared only for rows that parse; refused rows carry zeros as filler. Fresh
  // has a default, so just the row with --new needs to give it.
  struct Case {
    std::vector<const char*> args;
    bool ok;
    std::uint64_t seed;
    int years;
    int slot;
    bool strict;
    bool fresh = false;
  };
  // The first row shows the defaults: seed 1, one year, slot 0. Among the refused rows are an
  // option without its value, a negative or fractional number of years, an unknown option and an
  // empty folder name.
  const std::vector<Case> cases = {
      {{"tolmar", "--headless"}, true, 1, 1, 0, false},
      {{"tolmar", "--headless", "--seed", "9", "--years", "10", "--slot", "2", "--strict"}, true, 9, 10, 2, true},
      {{"tolmar", "--headless", "--new", "--resources", "data"}, true, 1, 1, 0, false, true},
      {{"tolmar", "--headless", "--years", "-1"}, false, 0, 0, 0, false},
      {{"tolmar", "--headless", "--seed"}, false, 0, 0, 0, false},
      {{"tolmar", "--headless", "--slot", "two"}, false, 0, 0, 0, false},
      {{"tolmar", "--headless", "--years", "1.5"}, false, 0, 0, 0, false},
      {{"tolmar", "--headless", "--fast"}, false, 0, 0, 0, false},
      {{"tolmar", "--headless", "--data-dir", ""}, false, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    HeadlessOptions options;
    std::string error;
    std::vector<char*> argv;
    // The cast only matches the type of main's argv. The strings are literals, so the parser must
    // not write to them.
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    const bool ok = ParseHeadless(static_cast<int>(argv.size()), argv.data(), options, error);
    EXPECT_EQ(ok, c.ok) << c.args.back();
    if (!ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(options.seed, c.seed);
    EXPECT_EQ(options.years, c.years);
    EXPECT_EQ(options.slot, c.slot);
    EXPECT_EQ(options.strict, c.strict);
    EXPECT_EQ(options.fresh, c.fresh);
  }
}

// ---- whole runs over the shipped world, each in a save folder of its own ----

namespace {

namespace fs = std::filesystem;

// The unnamed namespace keeps this helper local, so one of the same name in another test file
// doesn't clash. A file that can't be opened reads as empty.
std::string ReadRaw(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteRaw(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Gives each test the shipped resources and a save folder of its own. Tests that use GameTool or
// DataManager directly do so after a Run, which has pointed the storage at that folder.
class HeadlessRun : public ::testing::Test {
 protected:
  HeadlessRun() : scope_(std::string(TOLMAR_SOURCE_DIR) + "/data") {}
  // The destructor's body runs before the members are destroyed, so the storage root is moved back
  // before the temporary folder goes.
  ~HeadlessRun() override { engine::Storage::SetRoot(engine::Storage::DefaultRoot()); }

  struct Result {
    int code;
    std::string out;
    std::string err;
  };
  Result Run(int years, bool fresh = false, bool progress = false) {
    HeadlessOptions options;
    options.years = years;
    options.data_dir = dir_.path();
    options.fresh = fresh;
    options.progress = progress;
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunHeadless(options, out, err);
    return {code, out.str(), err.str()};
  }
  // Joins without a separator, so the folder's path must end in one.
  std::string Path(const std::string& name) const { return dir_.path() + name; }

  engine::LogCapture log_;

 private:
  ResourceFolderScope scope_;
  testing_support::TempDir dir_;
};

}  // namespace

TEST_F(HeadlessRun, AGameFileIsNeverReplacedByANewGameWithoutTheWordForIt) {
  // With no game file yet, this run creates the game that the cases below must find again.
  ASSERT_EQ(Run(0).code, 0);
  const std::string game = ReadRaw(Path("Datas/chief_0.txt"));
  const std::string brief = ReadRaw(Path("Datas/brief.txt"));
  const std::string brief_path = Path("Datas/brief.txt");
  struct Case {
    const char* what;
    std::function<void()> damage;
  };
  // Summaries that cannot be read, or are of the wrong shape, over a sound game.
  const std::vector<Case> cases = {
      {"zero length", [&] { WriteRaw(brief_path, ""); }},
      {"truncated", [&] { WriteRaw(brief_path, brief.substr(0, brief.size() / 2)); }},
      {"an empty object", [&] { GameTool::SaveFile("Datas/brief", tolmar::build::kSaveKey, "{}"); }},
      {"a slot out of range", [&] { GameTool::SaveFile("Datas/brief", tolmar::build::kSaveKey, "{\"briefs\":{\"77\":{}}}"); }},
      {"no summary file at all", [&] { fs::remove(brief_path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.damage();
    const Result r = Run(0);
    EXPECT_EQ(r.code, 0) << r.err;
    // Searching backwards from position 0 tests for a prefix. "Loaded" rather than "new game" is
    // the point: a bad summary must not make the slot look free.
    EXPECT_EQ(r.out.rfind("loaded slot 0 at 20250110\n", 0), 0u) << r.out;
    EXPECT_EQ(ReadRaw(Path("Datas/chief_0.txt")).size(), game.size());
  }
  // A cleared slot whose game file is still there: said so, nothing written.
  {
    DataManager dm(tolmar::build::kSaveKey);
    ASSERT_TRUE(dm.SyncLoad());
    // Only the summary is cleared, so the slot is marked empty while its game file remains. The
    // runner treats that as a conflict and exits with 1.
    ASSERT_TRUE(dm.SyncDelete(0));
  }
  const std::string cleared = ReadRaw(Path("Datas/chief_0.txt"));
  Result r = Run(0);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("slot 0 was cleared but still holds its game file; --new starts a new game over it"), std::string::npos);
  EXPECT_EQ(ReadRaw(Path("Datas/chief_0.txt")), cleared);
  // A game that cannot be loaded, with or without a summary: refused, the file left as it is.
  WriteRaw(Path("Datas/chief_0.txt"), game.substr(0, game.size() / 2));
  // Without a summary the runner has just the game file to go by, and half a file must still count
  // as a game and not as an empty slot.
  fs::remove(brief_path);
  r = Run(0);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("the game of slot 0 cannot be loaded"), std::string::npos) << r.err;
  EXPECT_EQ(ReadRaw(Path("Datas/chief_0.txt")), game.substr(0, game.size() / 2));
  // With the word for it.
  r = Run(0, true);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("new game in slot 0", 0), 0u);
}

TEST_F(HeadlessRun, AFirstSaveKilledHalfWayLeavesAnEmptySlotThatTakesANewGame) {
  // The summary of the new game was written, its game file never was.
  ASSERT_EQ(Run(0).code, 0);
  // Deleting the game file after a full run leaves the same state on disk as a first save cut off
  // between its two files.
  fs::remove(Path("Datas/chief_0.txt"));
  const Result r = Run(0);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out.rfind("new game in slot 0", 0), 0u);
  EXPECT_TRUE(log_.Contains("slot 0 names a game whose file is missing; the slot is empty"));
}

TEST_F(HeadlessRun, ASecondRunnerOnTheSlotSaysItIsInUseAndChangesNothing) {
  ASSERT_EQ(Run(0).code, 0);
  const std::string game = ReadRaw(Path("Datas/chief_0.txt"));
  engine::FileLock other;  // what a running tolmar holds
  // Holds the lock file from within this process, and the run is still turned away.
  ASSERT_TRUE(other.Acquire(Path("Datas/lock")));
  // Asks for a whole year, so a run that ignored the lock would change the game file compared
  // below.
  const Result r = Run(1);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("tolmar: slot 0 is in use"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(ReadRaw(Path("Datas/chief_0.txt")), game);
}

TEST_F(HeadlessRun, TheRunStopsAtTheFirstSaveThatFailsWithTheSystemsReason) {
  ASSERT_EQ(Run(0).code, 0);
  const std::string game = ReadRaw(Path("Datas/chief_0.txt"));
  const std::string err_path = Path("err.txt");
  const std::string out_path = Path("out.txt");
  // In a process of its own that may write no file as large as the game.
  const pid_t pid = ::fork();
  // The size limit applies to a whole process and a lowered hard limit can't normally be raised
  // again, so it is set in a child. The child reports through its exit code and two files.
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process. That error is the "File too large" expected below.
    rlimit limit{};
    // Half the size of the present game is too little for the next save of it, while the short
    // summary and the two report files fit.
    limit.rlim_cur = limit.rlim_max = game.size() / 2;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    HeadlessOptions options;
    options.years = 1;
    options.data_dir = Path("");
    std::ofstream out(out_path);
    std::ofstream err(err_path);
    const int code = RunHeadless(options, out, err);
    for (const engine::LogLine& line : log_.lines()) err << line.text << "\n";
    // The streams are closed by hand because _exit runs no destructors and would lose what they
    // still buffer. It also keeps the child from tearing down the fixture that the parent is still
    // using.
    out.close();
    err.close();
    ::_exit(code);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // Tells a normal exit from death by a signal, for which the exit status would mean nothing.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  const std::string err = ReadRaw(err_path);
  // The game starts on 20250110 and the first save to fail is that of 20250201, so the run ends
  // there and prints no season.
  EXPECT_NE(err.find("the save of slot 0 at 20250201 failed"), std::string::npos) << err;
  EXPECT_NE(err.find("writing Datas/chief_0 failed: "), std::string::npos) << err;
  EXPECT_NE(err.find("File too large"), std::string::npos) << err;
  EXPECT_EQ(ReadRaw(out_path).find("season"), std::string::npos);
  EXPECT_EQ(ReadRaw(Path("Datas/chief_0.txt")), game);
}

TEST_F(HeadlessRun, TheReportNamesThePlayersAssociationFirstAndEndsWithASummary) {
  const Result r = Run(1, false, true);
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::vector<std::string> out;
  for (std::string line; std::getline(lines, line);) out.push_back(line);
  // Stops the test before the fixed positions below could reach past the end of the report.
  ASSERT_GE(out.size(), 5u);
  EXPECT_EQ(out[0], "new game in slot 0 at 20250110");
  EXPECT_EQ(out[1], "season 2025");
  // 中国, the default country, with its money and power in its unit words (万, 亿).
  EXPECT_EQ(out[2].rfind("  \xE4\xB8\xAD\xE5\x9B\xBD (101): world rank ", 0), 0u) << out[2];
  EXPECT_NE(out[2].find(", money "), std::string::npos);
  EXPECT_NE(out[2].find("\xE4\xB8\x87"), std::string::npos) << out[2];
  EXPECT_NE(out[2].find(", trophies: "), std::string::npos);
  EXPECT_EQ(out[3].rfind("  world ranking: 1 ", 0), 0u) << out[3];
  // The ranking line must hold no point, so a number printed with decimals would fail here.
  EXPECT_EQ(out[3].find('.'), std::string::npos) << out[3];
  EXPECT_EQ(out[4].rfind("  champion ", 0), 0u);
  // One year from 20250110 ends on the first day of 2026, not a full twelve months after the
  // start.
  EXPECT_EQ(out.back().rfind("summary \xE4\xB8\xAD\xE5\x9B\xBD from 20250110 to 20260101: world rank ", 0), 0u)
      << out.back();
  // Progress goes to the error stream, which keeps the report on the other one free of it.
  EXPECT_NE(r.err.find("tolmar: season 2025 done (1 of 1)\n"), std::string::npos) << r.err;
}

TEST(SaveByFramesTest, WaitsForASaveHoweverManyFramesItTakes) {
  engine::Engine eng;
  engine::Component* host = engine::Object::Create("Saver")->AddComponent<engine::Component>();
  auto slow = [](std::function<void(bool)> done) -> engine::Routine {
    // Takes more frames than a short fixed limit would allow, then reports. Each yield costs one
    // frame, hence the count of 300 below.
    for (int frame = 0; frame < 300; ++frame) co_yield engine::NextFrame();
    done(true);
  };
  const SaveRun run = SaveByFrames(eng, *host, slow);
  EXPECT_TRUE(run.ok);
  EXPECT_EQ(run.frames, 300);
  // A routine stopped before it reports is a failed save, and the wait ends.
  auto never = [](std::function<void(bool)> done) -> engine::Routine {
    co_yield engine::NextFrame();
    // Ends the routine before it can call done, so the wait has to notice that the routine is over
    // and not rely on the callback.
    throw std::runtime_error("stopped");
    done(true);
  };
  // Captures what is logged while the throwing routine runs.
  engine::LogCapture quiet;
  EXPECT_FALSE(SaveByFrames(eng, *host, never).ok);
}
