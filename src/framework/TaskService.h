// Cooperative tasks: a routine wrapped so that it can be started, paused, continued,
// stopped and restarted, and that reports when it has ended. There are no threads: the
// wrapper runs as a routine on the task service, a component of a scene object that
// must exist before the first task starts and outlive the tasks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "framework/GameNotifyEvent.h"

class TaskService : public engine::Component {
 public:
  // Makes the routine of one run; called at every start, so a restarted task runs its
  // routine from the beginning. An empty routine counts as none.
  using TaskHandle = std::function<engine::Routine()>;
  // Told that a task has ended; manual is true when it ended through Stop.
  using TaskFinished = std::function<void(bool manual)>;

  class Task;

  // The service the wrappers run on: the one created last, while it lives.
  static TaskService* Instance();

  static std::unique_ptr<Task> CreateTask(TaskHandle handle, bool autoStart);
  static std::unique_ptr<Task> CreateTask(TaskHandle handle, TaskFinished finished, bool autoStart);

  ~TaskService() override;

 protected:
  void OnCreate() override;
};

class TaskService::Task {
 public:
  explicit Task(TaskHandle handle);
  // A task that goes away ends its run without reporting.
  ~Task();
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  // Nothing while running; otherwise clears the pause and stop marks and begins a new
  // run, whose routine is made and first stepped one frame later.
  void Start();
  void Pause();
  void Conti();
  // Ends the run at the wrapper's next step; Finished then reports true.
  void Stop();

  bool Running() const;
  bool Paused() const;

  // Subscribers are told when a run ends.
  GameNotifyEvent<bool>& Finished();

 private:
  struct State;
  static engine::Routine CallWrapper(std::shared_ptr<State> state, std::uint64_t run);

  std::shared_ptr<State> state_;
};
