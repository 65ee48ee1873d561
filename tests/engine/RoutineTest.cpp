/*
 * Checks when routines and delayed calls run, by recording the frame number at each of their
 * steps. A routine yields a Wait, another routine, a handle or an asynchronous operation, and the
 * engine resumes it in a later Step once that is satisfied. Most tests step by 0.1 s, so expected
 * frames follow from simple sums. Other tests advance a Routine by hand with Step() and current(),
 * where no clock is involved. The shared fixture supplies an engine, one object and a Host
 * component that owns the routines and calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "EngineTestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

using namespace engine;
using engine_test::Host;

namespace {

// Frame numbers at which a routine's steps ran.
using Steps = std::vector<std::uint64_t>;

// Records count + 1 frame numbers: one before each wait and one at the end. With count 2 and
// NextFrame from frame 0, that gives 0, 1, 2.
Routine Ticker(Steps* steps, Wait wait, int count) {
  for (int i = 0; i < count; ++i) {
    steps->push_back(Time::FrameCount());
    co_yield wait;
  }
  steps->push_back(Time::FrameCount());
}

// Sets a flag when the routine's frame is destroyed, however it ends.
struct Guard {
  bool* flag;
  ~Guard() { *flag = true; }
};

// The loop has no end, so the flag can only be set by the routine's frame being destroyed from
// outside, which runs the destructor of g.
Routine Forever(bool* destroyed, int* steps) {
  Guard g{destroyed};
  for (;;) {
    ++*steps;
    co_yield NextFrame();
  }
}

struct Fixture : ::testing::Test {
  // Must stay the first member: members are initialized in order of declaration, and creating the
  // object needs a running engine.
  Engine eng;
  Object* obj = Object::Create("Host");
  Host* host = obj->AddComponent<Host>();
};

using RoutineScheduling = Fixture;

}  // namespace

TEST_F(RoutineScheduling, FirstStepRunsInsideStartThenOncePerFrame) {
  Steps steps;
  RoutineHandle h = host->StartRoutine(Ticker(&steps, NextFrame(), 2));
  // No Step has run yet, so the 0 was recorded inside StartRoutine.
  EXPECT_EQ(steps, (Steps{0}));
  EXPECT_TRUE(h.Running());
  eng.Step(0.1f);
  eng.Step(0.1f);
  EXPECT_EQ(steps, (Steps{0, 1, 2}));
  EXPECT_FALSE(h.Running());
  // The handle already reports the end in the step where it happens; the engine's count is read
  // one step later.
  eng.Step(0.1f);
  EXPECT_EQ(eng.RoutineCount(), 0u);
}

TEST_F(RoutineScheduling, SecondsOnTheVirtualClock) {
  // With dt = 0.1, a wait of t resumes at the first frame whose time reaches t.
  struct Case {
    double seconds;
    std::uint64_t frame;
  };
  // Frames fall at 0.1, 0.2, 0.3 and so on, so a wait of 0.25 ends in frame 3, just like 0.3. A
  // wait of zero still lasts until the next frame.
  for (Case c : {Case{0.0, 1}, Case{0.1, 1}, Case{0.25, 3}, Case{0.3, 3}, Case{1.0, 10}}) {
    Steps steps;
    std::uint64_t start = Time::FrameCount();
    host->StartRoutine(Ticker(&steps, WaitSeconds(c.seconds), 1));
    // Twelve steps are enough for the longest wait, ten frames, and end the loop if a routine
    // never resumes.
    for (int i = 0; i < 12 && steps.size() < 2; ++i) eng.Step(0.1f);
    ASSERT_EQ(steps.size(), 2u) << c.seconds;
    // The clock runs on from case to case, so frames are counted from the start of each one.
    EXPECT_EQ(steps[1] - start, c.frame) << c.seconds;
  }
}

TEST_F(RoutineScheduling, NestedRoutineAndWaitForAnother) {
  std::vector<std::string> log;
  auto inner = [](std::vector<std::string>* log, const char* tag) -> Routine {
    log->push_back(std::string(tag) + "1@" + std::to_string(Time::FrameCount()));
    co_yield NextFrame();
    log->push_back(std::string(tag) + "2@" + std::to_string(Time::FrameCount()));
  };
  // This lambda captures host and inner by reference, so the closure itself must outlive the
  // routine. It is a named local for that reason, not a temporary.
  auto outer = [&](std::vector<std::string>* log) -> Routine {
    log->push_back("outer@" + std::to_string(Time::FrameCount()));
    co_yield inner(log, "n");  // nested: its first step runs now
    log->push_back("after-nested@" + std::to_string(Time::FrameCount()));
    // Started in frame 1 at 0.1 s, so its wait of 0.2 s ends at 0.3 s, in frame 3.
    RoutineHandle other = host->StartRoutine(
        [](std::vector<std::string>* log) -> Routine {
          co_yield WaitSeconds(0.2);
          log->push_back("other@" + std::to_string(Time::FrameCount()));
        }(log));
    co_yield other;
    log->push_back("after-other@" + std::to_string(Time::FrameCount()));
  };
  host->StartRoutine(outer(&log));
  eng.Steps(5, 0.1f);
  // A nested routine hands control back in the frame where it ends, so n2 and after-nested both
  // show 1. Waiting on the handle of a separately started routine resumes one frame later here: 3,
  // then 4.
  EXPECT_EQ(log, (std::vector<std::string>{"outer@0", "n1@0", "n2@1", "after-nested@1", "other@3",
                                           "after-other@4"}));
}

TEST_F(RoutineScheduling, EndsSilentlyWhenTheHostIsDeactivatedOrDestroyed) {
  // Deactivation has to come first, since the second pass destroys the object for good.
  for (bool destroy : {false, true}) {
    bool destroyed = false;
    int steps = 0;
    RoutineHandle h = host->StartRoutine(Forever(&destroyed, &steps));
    eng.Step(0.1f);
    // One step ran inside StartRoutine and one in the frame.
    EXPECT_EQ(steps, 2);
    if (destroy) {
      obj->Destroy();
      eng.Step(0.1f);  // the routine still runs in the frame of the request
      EXPECT_EQ(steps, 3);
    } else {
      obj->SetActive(false);
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.Running());
    eng.Step(0.1f);
    EXPECT_EQ(steps, destroy ? 3 : 2);
    if (!destroy) {
      // Reactivation does not bring it back; starting on an inactive object is refused.
      obj->SetActive(false);
      LogCapture cap;
      // Starting on an inactive object yields a handle that is not running, plus one warning in
      // the log.
      EXPECT_FALSE(host->StartRoutine(Forever(&destroyed, &steps)).Running());
      EXPECT_EQ(cap.Count(LogLevel::Warning), 1u);
      // The next pass needs an active object to start its routine.
      obj->SetActive(true);
    }
  }
}

TEST_F(RoutineScheduling, RoutineMayStopItselfOrDeactivateItsHost) {
  bool destroyed = false;
  RoutineHandle self;
  auto body = [&](bool* destroyed) -> Routine {
    Guard g{destroyed};
    co_yield NextFrame();
    // self is filled in only when StartRoutine returns, after the first step has already run. The
    // yield before this line makes sure the handle is valid when it is used.
    host->StopRoutine(self);
    co_yield NextFrame();  // never resumed
    ADD_FAILURE() << "resumed after stopping itself";
  };
  self = host->StartRoutine(body(&destroyed));
  eng.Steps(3, 0.1f);
  // Stopping itself does not cut the routine off in mid-step; it runs on to its next yield and is
  // not resumed from there.
  EXPECT_TRUE(destroyed);

  destroyed = false;
  auto off = [&](bool* destroyed) -> Routine {
    Guard g{destroyed};
    obj->SetActive(false);
    co_yield NextFrame();
    ADD_FAILURE() << "resumed on an inactive host";
  };
  host->StartRoutine(off(&destroyed));
  // The deactivation happened in the first step, so the routine is already destroyed when
  // StartRoutine returns, without any Step.
  EXPECT_TRUE(destroyed);
  eng.Steps(2, 0.1f);
}

TEST_F(RoutineScheduling, StopRoutineAndStopAll) {
  bool d1 = false, d2 = false;
  int s1 = 0, s2 = 0;
  RoutineHandle h1 = host->StartRoutine(Forever(&d1, &s1));
  host->StartRoutine(Forever(&d2, &s2));
  host->StopRoutine(h1);
  // Stopping destroys the routine's frame within the call, so its local objects are released
  // immediately.
  EXPECT_TRUE(d1);
  EXPECT_FALSE(d2);
  host->StopAllRoutines();
  EXPECT_TRUE(d2);
  eng.Step(0.1f);
  // Each of the two ran only its first step, inside StartRoutine.
  EXPECT_EQ(s1 + s2, 2);
}

TEST_F(RoutineScheduling, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
  LogCapture cap;
  Steps steps;
  auto failing = []() -> Routine {
    co_yield NextFrame();
    throw std::runtime_error("boom");
  };
  // The exception leaves the nested routine and ends the outer one as well, so the line after the
  // yield must not run. It is logged once, not once per level.
  auto outer = [&]() -> Routine { co_yield failing(); ADD_FAILURE() << "outer went on"; };
  RoutineHandle bad = host->StartRoutine(outer());
  host->StartRoutine(Ticker(&steps, NextFrame(), 3));
  eng.Steps(4, 0.1f);
  EXPECT_FALSE(bad.Running());
  // Three waits give entries for frames 0 to 3, untouched by the failure of the other routine.
  EXPECT_EQ(steps.size(), 4u);
  ASSERT_EQ(cap.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(cap.Contains("boom"));
}

namespace {
// An operation that the test finishes by hand; a waiting routine goes on once IsDone returns true.
struct Flag : AsyncOperation {
  bool done = false;
  bool IsDone() const override { return done; }
};
}  // namespace

TEST_F(RoutineScheduling, AsyncOperationAndEndOfFrame) {
  auto op = std::make_shared<Flag>();
  std::vector<std::string> log;
  host->StartRoutine([](std::shared_ptr<Flag> op, std::vector<std::string>* log) -> Routine {
    co_yield op;
    log->push_back("done@" + std::to_string(Time::FrameCount()));
    co_yield EndOfFrame();
    log->push_back("eof@" + std::to_string(Time::FrameCount()));
    co_yield EndOfFrame();
    log->push_back("eof@" + std::to_string(Time::FrameCount()));
  }(op, &log));
  eng.Steps(2, 0.1f);
  EXPECT_TRUE(log.empty());
  op->done = true;
  eng.Steps(2, 0.1f);
  // done is set after frame 2, so the routine resumes in frame 3 and reaches the end of that same
  // frame. The second EndOfFrame is requested at the end of frame 3 and therefore means the end of
  // frame 4.
  EXPECT_EQ(log, (std::vector<std::string>{"done@3", "eof@3", "eof@4"}));
}

// The pattern of a task wrapper: advance an inner routine once per resumption and
// wait with exactly the instruction it handed over.
TEST_F(RoutineScheduling, ManualSteppingHandsOverTheInnerWait) {
  Steps steps;
  Routine inner = Ticker(&steps, WaitSeconds(0.3), 2);
  EXPECT_TRUE(steps.empty());  // lazy until stepped
  auto wrapper = [](Routine inner) -> Routine {
    while (inner.Step()) co_yield inner.current();
  };
  host->StartRoutine(wrapper(std::move(inner)));
  EXPECT_EQ(steps, (Steps{0}));
  eng.Steps(7, 0.1f);
  // The wrapper yields each inner wait unchanged, so the timing equals that of running Ticker
  // directly: 0.3 s is three frames, twice.
  EXPECT_EQ(steps, (Steps{0, 3, 6}));

  Routine r = Ticker(&steps, WaitSeconds(2.0), 1);
  // Step returns true while the routine has yielded a wait, which current() then describes. The
  // caller decides whether to honour it: the next Step resumes at once although 2.0 s have not
  // passed.
  ASSERT_TRUE(r.Step());
  EXPECT_EQ(r.current().kind, Wait::Kind::Seconds);
  EXPECT_DOUBLE_EQ(r.current().seconds, 2.0);
  EXPECT_FALSE(r.Step());
  EXPECT_TRUE(r.Done());
  // Stepping a finished or an empty routine is allowed and returns false.
  EXPECT_FALSE(r.Step());
  EXPECT_FALSE(Routine().Step());
}

TEST_F(RoutineScheduling, NestedWaitSeenThroughManualStepping) {
  // The instruction of the innermost routine is what the outer one hands over.
  auto leaf = []() -> Routine { co_yield WaitSeconds(0.5); };
  auto mid = [&]() -> Routine {
    co_yield leaf();
    co_yield EndOfFrame();
  };
  Routine r = mid();
  ASSERT_TRUE(r.Step());
  EXPECT_EQ(r.current().kind, Wait::Kind::Seconds);
  // The leaf ends in this call and mid goes straight on to its own wait, with no extra stop in
  // between.
  ASSERT_TRUE(r.Step());
  EXPECT_EQ(r.current().kind, Wait::Kind::EndOfFrame);
  EXPECT_FALSE(r.Step());
}

using DelayedCalls = Fixture;

TEST_F(DelayedCalls, RunOnceWhenDueAndStopWithTheirHost) {
  std::vector<std::uint64_t> at;
  // Queued before the call with delay 0.0 but run after it: the due time decides, giving frames 1
  // and 4.
  host->Invoke(0.4, [&] { at.push_back(Time::FrameCount()); });
  host->Invoke(0.0, [&] { at.push_back(Time::FrameCount()); });
  InvokeId cancelled = host->Invoke(0.2, [&] { ADD_FAILURE(); });
  host->CancelInvoke(cancelled);
  eng.Steps(6, 0.1f);
  EXPECT_EQ(at, (std::vector<std::uint64_t>{1, 4}));
  EXPECT_EQ(eng.InvokeCount(), 0u);

  host->Invoke(0.1, [&] { ADD_FAILURE(); });
  host->CancelInvokes();
  host->Invoke(0.3, [&] { ADD_FAILURE(); });
  // The object goes at the end of the first step, at 0.1 s, so the call due after 0.3 s is dropped
  // together with its host.
  obj->Destroy();
  eng.Steps(5, 0.1f);
  EXPECT_EQ(eng.InvokeCount(), 0u);
}

TEST_F(DelayedCalls, SelfReschedulingStopsWhenItsTargetIsGone) {
  // The loading line: every 0.4 s while the text object still exists.
  Object* text = Object::Create("Text");
  Ref<Object> target = text;
  int shown = 0;
  // show refers to itself by reference to queue the next call, so it has to stay in scope for as
  // long as steps are run.
  std::function<void()> show = [&] {
    if (!target.Alive()) return;
    ++shown;
    host->Invoke(0.4, show);
  };
  show();
  eng.Steps(20, 0.1f);  // 2.0 s: shown at 0, 0.4, ..., 2.0
  EXPECT_EQ(shown, 6);
  text->Destroy();
  // One call was still queued for 2.4 s. It finds the target dead and returns without queueing
  // another, which leaves no calls pending.
  eng.Steps(20, 0.1f);
  EXPECT_EQ(shown, 6);
  EXPECT_EQ(eng.InvokeCount(), 0u);
}

TEST_F(RoutineScheduling, OddWaitsDoNotStallOrCostFrames) {
  std::vector<std::uint64_t> at;
  host->StartRoutine([](std::vector<std::uint64_t>* at) -> Routine {
    co_yield Routine();  // an empty nested routine: nothing to wait for
    at->push_back(Time::FrameCount());
    co_yield WaitSeconds(std::nan(""));
    at->push_back(Time::FrameCount());
    co_yield WaitSeconds(-5.0);
    at->push_back(Time::FrameCount());
    co_yield RoutineHandle();  // a routine that is not running has ended
    at->push_back(Time::FrameCount());
  }(&at));
  eng.Steps(4, 0.1f);
  // The empty nested routine costs no frame, so 0 is recorded inside StartRoutine. The NaN, the
  // negative time and the handle that is not running each cost exactly one frame.
  EXPECT_EQ(at, (std::vector<std::uint64_t>{0, 1, 2, 3}));
}

TEST_F(RoutineScheduling, WrapperMaySkipTheFirstWaitOfItsInnerRoutine) {
  Steps steps;
  auto wrapper = [](Steps* steps) -> Routine {
    co_yield NextFrame();
    Routine inner = Ticker(steps, WaitSeconds(0.1), 5);
    inner.Step();  // its wait is deliberately not honoured
    while (inner.Step()) co_yield inner.current();
  };
  host->StartRoutine(wrapper(&steps));
  EXPECT_TRUE(steps.empty());
  eng.Steps(2, 0.1f);
  // In frame 1 the first inner step records 1, its wait is dropped, and the loop steps again at
  // once for the second 1. From then on waits are honoured, so 0.1 s later frame 2 is recorded.
  EXPECT_EQ(steps, (Steps{1, 1, 2}));
}
