#include "framework/TaskService.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Ref.h"

namespace {
engine::Ref<TaskService> g_instance;
}

struct TaskService::Task::State {
  TaskHandle handle;
  bool running = false;
  bool paused = false;
  bool stopped = false;
  // Counts the runs: a wrapper whose run is no longer the current one ends at once, so
  // a Stop followed by a Start never leaves two routines stepping.
  std::uint64_t run = 0;
  bool gone = false;
  GameNotifyEvent<bool> finished;
};

TaskService* TaskService::Instance() { return g_instance.Get(); }

void TaskService::OnCreate() { g_instance = engine::Ref<TaskService>(this); }

TaskService::~TaskService() = default;

std::unique_ptr<TaskService::Task> TaskService::CreateTask(TaskHandle handle, bool autoStart) {
  auto task = std::make_unique<Task>(std::move(handle));
  if (autoStart) task->Start();
  return task;
}

std::unique_ptr<TaskService::Task> TaskService::CreateTask(TaskHandle handle, TaskFinished finished, bool autoStart) {
  auto task = CreateTask(std::move(handle), autoStart);
  if (finished) task->Finished().Add(task.get(), std::move(finished));
  return task;
}

TaskService::Task::Task(TaskHandle handle) : state_(std::make_shared<State>()) { state_->handle = std::move(handle); }

TaskService::Task::~Task() {
  // The wrapper holds the state and ends at its next resumption; stopping it from
  // here could destroy it while it runs (a Finished subscriber dropping the task).
  state_->gone = true;
  state_->running = false;
}

void TaskService::Task::Start() {
  if (state_->running) return;
  TaskService* service = TaskService::Instance();
  if (!service || !service->IsActive()) {
    engine::Log::Error("TaskService: no active task service to run the task on");
    return;
  }
  state_->stopped = false;
  state_->running = true;
  state_->paused = false;
  state_->run += 1;
  service->StartRoutine(CallWrapper(state_, state_->run));
}

void TaskService::Task::Pause() { state_->paused = true; }
void TaskService::Task::Conti() { state_->paused = false; }

void TaskService::Task::Stop() {
  state_->stopped = true;
  state_->running = false;
}

bool TaskService::Task::Running() const { return state_->running; }
bool TaskService::Task::Paused() const { return state_->paused; }
GameNotifyEvent<bool>& TaskService::Task::Finished() { return state_->finished; }

engine::Routine TaskService::Task::CallWrapper(std::shared_ptr<State> s, std::uint64_t run) {
  auto stale = [&] { return s->gone || s->run != run; };
  co_yield engine::NextFrame();
  if (stale()) co_return;

  // The routine is made and its first step run whatever the flags say; the wait that
  // step hands over is not honoured.
  engine::Routine routine;
  if (s->handle) routine = s->handle();
  bool alive = routine.Valid() && routine.Step();
  if (!alive) {
    // No routine, or one that ended on its first step: the run is over.
    s->running = false;
  }
  while (alive) {
    if (stale()) co_return;
    if (!s->running) break;
    if (s->paused) {
      co_yield engine::NextFrame();
      continue;
    }
    if (!routine.Step()) {
      s->running = false;
      break;
    }
    co_yield routine.current();
  }
  if (stale()) co_return;
  // Subscribers may restart the task from here; the copy keeps the state alive.
  auto keep = s;
  keep->finished.Invoke(keep->stopped);
}
