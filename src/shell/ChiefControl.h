// The main game view. Each time it is shown it starts a run of play on the current
// game root: a new event dispatcher with the nine handlers, a new day clock, the HUD,
// and either the clock at once or, for a game that has not seen its first-run guide,
// the guide first. The day clock is the game's main loop: a step every 0.1 s, and one
// calendar day for every DayLength seconds in which the player has not paused and no
// screen is open.
//
// A day is played over as many frames as it needs, DayBudget of work in each. While
// it is in progress nothing else touches the game: clicks are held (and raised once it
// has ended), the dispatcher waits, and what the day's own notifications want done
// outside it (the monthly save) waits for its end through AfterDay.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "framework/SlicedWork.h"
#include "framework/TaskService.h"
#include "shell/EventDspr.h"
#include "shell/ViewControl.h"

class LayoutControl;
class ChiefData;

class ChiefControl : public ViewControl {
 public:
  static ChiefControl* Instance();

  bool Work = true;
  float DayLength = 1.0f;
  // Work per frame for a day in progress; zero stops it at every safe point.
  std::chrono::microseconds DayBudget = SlicedWork::kDayBudget;
  // Scene value: the HUD.
  engine::Ref<LayoutControl> layoutControl;

  void StartWork();
  void PauseWork();
  void ContiWork();
  void StopWork();

  EventDspr* event_dspr() const { return event_dspr_.get(); }
  TaskService::Task* work_task() const { return work_task_.get(); }
  // Steps the clock has taken in this run of play (tests and figures).
  long Steps() const { return steps_; }
  // True while a day has begun and not ended.
  bool DayInProgress() const { return day_.InProgress(); }
  // Runs the action once no day is in progress: at once, or when the day ends.
  void AfterDay(std::function<void()> action);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  engine::Routine Clock();
  void OnGuideClose();
  void RefreshTime(bool paused);
  void BeginDay(ChiefData* root);
  // Plays the day's share of this frame; true once the day has ended.
  bool StepDay();
  // Plays what is left of a day in progress at once.
  void FinishDay(bool run_after = true);
  void EndDay(bool run_after);

  std::unique_ptr<EventDspr> event_dspr_;
  std::unique_ptr<TaskService::Task> work_task_;
  long steps_ = 0;
  SlicedWork day_;
  std::vector<std::function<void()>> after_day_;
};
