#include "framework/SlicedWork.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = SlicedWork::Clock;

// Work of three steps with a safe point after each, logging where it is.
std::function<void()> ThreeSteps(std::vector<std::string>& log) {
  return [&log] {
    for (int i = 0; i < 3; ++i) {
      log.push_back("step" + std::to_string(i));
      SlicedWork::Yield();
    }
    log.push_back("end");
  };
}

TEST(SlicedWork, APassedDeadlineStopsAtEverySafePointAndResumesWhereItStopped) {
  std::vector<std::string> log;
  SlicedWork work;
  ASSERT_TRUE(work.Begin(ThreeSteps(log)));
  EXPECT_TRUE(log.empty());  // nothing runs before Run
  EXPECT_FALSE(work.Begin([] {}));
  std::vector<std::vector<std::string>> slices;
  bool ended = false;
  for (int i = 0; i < 10 && !ended; ++i) {
    std::size_t before = log.size();
    ended = work.Run(Clock::now() - std::chrono::seconds(1));
    slices.emplace_back(log.begin() + static_cast<std::ptrdiff_t>(before), log.end());
    EXPECT_FALSE(SlicedWork::Sliced());
  }
  EXPECT_EQ(slices, (std::vector<std::vector<std::string>>{{"step0"}, {"step1"}, {"step2"}, {"end"}}));
  EXPECT_FALSE(work.InProgress());
  EXPECT_EQ(work.Slices(), 4);
  EXPECT_TRUE(work.Run(Clock::now()));  // nothing left
}

TEST(SlicedWork, WorkCalledDirectlyOrGivenTimeRunsAtOnce) {
  std::vector<std::string> log;
  ThreeSteps(log)();  // no sliced run: the safe points do nothing
  const std::vector<std::string> whole = log;
  log.clear();
  SlicedWork work;
  ASSERT_TRUE(work.Begin(ThreeSteps(log)));
  EXPECT_TRUE(work.Run(Clock::now() + std::chrono::hours(1)));
  EXPECT_EQ(log, whole);
  EXPECT_EQ(work.Slices(), 1);
  // The same object takes the next work on its stack.
  log.clear();
  ASSERT_TRUE(work.Begin(ThreeSteps(log)));
  work.Finish();
  EXPECT_EQ(log, whole);
}

TEST(SlicedWork, AFailureEndsTheWorkAndReachesTheCaller) {
  SlicedWork work;
  bool after = false;
  ASSERT_TRUE(work.Begin([&after] {
    SlicedWork::Yield();
    throw std::runtime_error("broken day");
    after = true;  // NOLINT: never reached
  }));
  EXPECT_FALSE(work.Run(Clock::now()));
  EXPECT_THROW(
      {
        try {
          work.Run(Clock::now());
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "broken day");
          throw;
        }
      },
      std::runtime_error);
  EXPECT_FALSE(work.InProgress());
  EXPECT_FALSE(after);
  EXPECT_TRUE(work.Begin([] {}));
  EXPECT_TRUE(work.Run(Clock::now()));
}

TEST(SlicedWork, WorkLeftInProgressIsFinishedWhenItsRunnerGoes) {
  std::vector<std::string> log;
  {
    SlicedWork work;
    ASSERT_TRUE(work.Begin(ThreeSteps(log)));
    EXPECT_FALSE(work.Run(Clock::now()));
  }
  EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1", "step2", "end"}));
}

// Work that runs other work to its end inside it: the inner safe points belong to the
// inner run, the outer ones stop the outer work as before.
TEST(SlicedWork, InnerWorkRunAtOnceDoesNotStopTheOuterOne) {
  std::vector<std::string> log;
  SlicedWork outer;
  ASSERT_TRUE(outer.Begin([&log] {
    SlicedWork inner;
    inner.Begin(ThreeSteps(log));
    inner.Finish();
    log.push_back("outer");
    SlicedWork::Yield();
    log.push_back("outer end");
  }));
  EXPECT_FALSE(outer.Run(Clock::now()));
  EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1", "step2", "end", "outer"}));
  EXPECT_TRUE(outer.Run(Clock::now()));
  EXPECT_EQ(log.back(), "outer end");
}

}  // namespace
