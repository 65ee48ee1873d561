/*
 * Steps an engine by hand and compares the frame number logged at every routine step with an exact
 * list. CreateTask gets a handle that makes the routine and an end callback, which receives true
 * after Stop and false when the routine finishes by itself. Start marks a task as running at once,
 * but its routine is made and stepped only as frames pass, so the tests call Start, Stop, Pause
 * and Conti between calls of Frame. The first Frame is logged as frame 1.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "framework/TaskService.h"

using engine::Routine;
using engine::Wait;

namespace {

using Frames = std::vector<std::uint64_t>;

// Records the frame of every step; ends after `count` steps when count > 0.
Routine Ticker(Frames* frames, Wait wait, int count) {
  for (int i = 0; count <= 0 || i < count; ++i) {
    frames->push_back(engine::Time::FrameCount());
    // Ending inside the last step saves one more wait: with count 3 the third entry is logged and
    // the routine is over in the same frame.
    if (count > 0 && i + 1 == count) co_return;
    co_yield wait;
  }
}

struct TaskFixture : ::testing::Test {
  // Members are built in this order, so the engine exists before the object, and the object before
  // its service.
  engine::Engine eng;
  engine::Object* obj = engine::Object::Create("Tasks");
  TaskService* service = obj->AddComponent<TaskService>();
  Frames frames;
  std::vector<bool> ends;

  std::unique_ptr<TaskService::Task> Make(Wait wait, int count) {
    // The task is handed back unstarted. Both lambdas keep `this`, so a task must not outlive the
    // fixture that owns frames and ends.
    return TaskService::CreateTask([this, wait, count] { return Ticker(&frames, wait, count); },
                                   [this](bool manual) { ends.push_back(manual); }, false);
  }
  void Frame(int n = 1) { eng.Steps(n, 0.1f); }
};

using TaskTest = TaskFixture;

TEST_F(TaskTest, ServiceInstanceAndFirstTwoStepsInTheFrameAfterStart) {
  EXPECT_EQ(TaskService::Instance(), service);
  auto task = Make(engine::NextFrame(), 0);
  EXPECT_FALSE(task->Running());
  task->Start();
  EXPECT_TRUE(task->Running());
  EXPECT_TRUE(frames.empty());  // the routine is made one frame later
  task->Start();                // running: nothing changes
  Frame();
  EXPECT_EQ(frames, (Frames{1, 1}));
  Frame(2);
  EXPECT_EQ(frames, (Frames{1, 1, 2, 3}));
  task->Stop();
  EXPECT_FALSE(task->Running());
  Frame();
  EXPECT_EQ(frames.size(), 4u);
  EXPECT_EQ(ends, (std::vector<bool>{true}));
}

TEST_F(TaskTest, AutoStartAndRoutineEndingByItself) {
  std::vector<bool> seen;
  auto task = TaskService::CreateTask([this] { return Ticker(&frames, engine::NextFrame(), 3); },
                                      [&](bool manual) { seen.push_back(manual); }, true);
  EXPECT_TRUE(task->Running());
  Frame(5);
  // Steps one and two fall in frame 1 and step three in frame 2, where the routine ends.
  EXPECT_EQ(frames, (Frames{1, 1, 2}));
  EXPECT_EQ(seen, (std::vector<bool>{false}));
  EXPECT_FALSE(task->Running());
  // A restart runs the routine again from its first step.
  task->Start();
  Frame(3);
  EXPECT_EQ(frames, (Frames{1, 1, 2, 6, 6, 7}));
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST_F(TaskTest, StopInTheFrameOfStartStillRunsTheFirstStep) {
  auto task = Make(engine::NextFrame(), 0);
  task->Start();
  task->Stop();
  Frame();
  EXPECT_EQ(frames, (Frames{1}));
  EXPECT_EQ(ends, (std::vector<bool>{true}));
  Frame(2);
  EXPECT_EQ(frames.size(), 1u);
}

TEST_F(TaskTest, PauseHoldsTheRoutineUntilConti) {
  auto task = Make(engine::NextFrame(), 0);
  task->Start();
  task->Pause();
  Frame();
  EXPECT_EQ(frames, (Frames{1}));  // the first step runs despite the pause
  Frame(3);
  EXPECT_EQ(frames, (Frames{1}));
  EXPECT_TRUE(task->Paused());
  EXPECT_TRUE(task->Running());
  task->Conti();
  Frame();
  // Frame 1 ran the first step and three frames were held, so the first step after Conti is in
  // frame 5.
  EXPECT_EQ(frames, (Frames{1, 5}));
  // Stop on a paused task ends it at the next frame.
  task->Pause();
  Frame();
  task->Stop();
  Frame();
  EXPECT_EQ(ends, (std::vector<bool>{true}));
  EXPECT_EQ(frames, (Frames{1, 5}));
}

TEST_F(TaskTest, PauseDuringATimedWaitLetsTheWaitRunOut) {
  auto task = Make(engine::WaitSeconds(0.3), 0);
  task->Start();
  Frame();  // frame 1: steps one and two, then a 0.3 s wait
  EXPECT_EQ(frames, (Frames{1, 1}));
  task->Pause();
  Frame(6);
  EXPECT_EQ(frames, (Frames{1, 1}));
  task->Conti();
  Frame();
  // The wait begun in frame 1 ran out during the pause, so the next step comes in frame 8, the
  // first after Conti. A fresh 0.3 s wait then takes three frames of 0.1 s, up to frame 11.
  EXPECT_EQ(frames, (Frames{1, 1, 8}));
  Frame(3);
  EXPECT_EQ(frames, (Frames{1, 1, 8, 11}));
}

TEST_F(TaskTest, StopThenStartLeavesOneRoutine) {
  auto task = Make(engine::NextFrame(), 0);
  task->Start();
  Frame();
  task->Stop();
  task->Start();  // before the old run has seen the stop
  Frame(3);
  // Only the new run steps: its first two steps in frame 2, then one per frame.
  EXPECT_EQ(frames, (Frames{1, 1, 2, 2, 3, 4}));
  // The stopped run is replaced without a report, so the callback is not called for it.
  EXPECT_TRUE(ends.empty());
  EXPECT_TRUE(task->Running());
}

TEST_F(TaskTest, RunsWithoutARoutineEndOneFrameAfterStart) {
  struct Case {
    const char* what;
    TaskService::TaskHandle handle;
  };
  const std::vector<Case> cases = {
      {"no handle", nullptr},
      {"empty routine", [] { return Routine(); }},
      {"ends on its first step", [this] { return Ticker(&frames, engine::NextFrame(), 1); }},
  };
  for (const auto& c : cases) {
    std::vector<bool> seen;
    auto task = TaskService::CreateTask(c.handle, [&](bool manual) { seen.push_back(manual); }, false);
    task->Start();
    EXPECT_TRUE(seen.empty()) << c.what;
    Frame();
    EXPECT_EQ(seen, (std::vector<bool>{false})) << c.what;
    EXPECT_FALSE(task->Running()) << c.what;
    task->Start();  // it can start again
    EXPECT_TRUE(task->Running()) << c.what;
    Frame();
    EXPECT_EQ(seen.size(), 2u) << c.what;
  }
}

TEST_F(TaskTest, DroppedTaskEndsSilently) {
  auto task = Make(engine::NextFrame(), 0);
  task->Start();
  Frame();
  // Destroying the task is not a Stop: the callback stays silent, and the engine must hold no
  // routine afterwards.
  task.reset();
  Frame(3);
  EXPECT_EQ(frames, (Frames{1, 1}));
  EXPECT_TRUE(ends.empty());
  EXPECT_EQ(eng.RoutineCount(), 0u);
}

}  // namespace
