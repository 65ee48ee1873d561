// The main game view. Each time it is shown it starts a run of play on the current
// game root: a new event dispatcher with the nine handlers, a new day clock, the HUD,
// and either the clock at once or, for a game that has not seen its first-run guide,
// the guide first. The day clock is the game's main loop: a step every 0.1 s, and one
// calendar day for every DayLength seconds in which the player has not paused and no
// screen is open.
#pragma once

#include <memory>

#include "engine/Ref.h"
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

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  engine::Routine Clock();
  void OnGuideClose();
  void RefreshTime(bool paused);

  std::unique_ptr<EventDspr> event_dspr_;
  std::unique_ptr<TaskService::Task> work_task_;
  long steps_ = 0;
};
