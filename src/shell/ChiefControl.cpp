/*
 * Runs the day clock as a coroutine and keeps it in step with the event dispatcher. OnShow builds
 * both, and StartWork sets them going, directly or after the guide closes. Clock counts 0.1 s
 * steps and, when a day is due, calls BeginDay and then StepDay once a frame until the work has
 * ended. Pausing, stopping, hiding or destroying the view plays the rest at once through
 * FinishDay. Both ways lead to EndDay, which releases the clicks and deals with the actions queued
 * by AfterDay.
 */
#include "shell/ChiefControl.h"

#include <exception>
#include <string>

#include "config/ConfManager.h"
#include "engine/Log.h"
#include "engine/ui/Input.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "shell/LayoutControl.h"
#include "shell/SoundControl.h"
#include "world/ChiefData.h"
#include "world/season/DataManager.h"
#include "world/union/CntryData.h"

namespace {
engine::Ref<ChiefControl> g_instance;
}

ChiefControl* ChiefControl::Instance() { return g_instance.Get(); }

void ChiefControl::OnInit() { g_instance = this; }

void ChiefControl::OnDestroy() {
  // A day is never left half played; the view it would report to is going.
  FinishDay(false);
  // The tasks refer to this view: they end with it.
  if (work_task_) work_task_->Stop();
  if (event_dspr_) event_dspr_->Stop();
  // Another view may have taken the slot since; only the one still registered clears it.
  if (g_instance.Get() == this) g_instance.Reset();
}

void ChiefControl::OnShow() {
  ChiefData& root = DataManager::Instance().Chief();
  // The previous run's day and its waiting actions end before its tasks are stopped and replaced.
  FinishDay();
  if (work_task_) work_task_->Stop();
  if (event_dspr_) event_dspr_->Stop();
  event_dspr_ = std::make_unique<EventDspr>(this, &root);
  event_dspr_->RegHandler("FigureOccur", std::make_shared<FigureOccurHandler>(&root));
  event_dspr_->RegHandler("ClubCreate", std::make_shared<ClubCreateHandler>(&root));
  event_dspr_->RegHandler("CoachRenew", std::make_shared<CoachRenewHandler>(&root));
  event_dspr_->RegHandler("RelayChose", std::make_shared<RelayChoseHandler>(&root));
  event_dspr_->RegHandler("MatchStart", std::make_shared<MatchStartHandler>(&root));
  event_dspr_->RegHandler("MatchSetup", std::make_shared<MatchSetupHandler>(&root));
  event_dspr_->RegHandler("MatchDual", std::make_shared<MatchDualHandler>(&root));
  event_dspr_->RegHandler("MatchOver", std::make_shared<MatchOverHandler>(&root));
  event_dspr_->RegHandler("AwardGive", std::make_shared<AwardGiveHandler>(&root));
  steps_ = 0;
  work_task_ = TaskService::CreateTask([this] { return Clock(); }, false);
  if (LayoutControl* hud = layoutControl.Get()) hud->Show();
  if (root.Guide() != 0) {
    StartWork();
    return;
  }
  if (SoundControl* sound = SoundControl::Instance()) sound->PlayMusic("talk");
  engine::Ref<ChiefControl> self(this);
  if (!FormRegistry::Instance().Open("GuideControl", nullptr, [self] {
        if (ChiefControl* c = self.Get()) c->OnGuideClose();
      })) {
    OnGuideClose();  // no guide screen: the game still begins, with its start amounts
  }
}

// Leaving the view ends the run of play's subscriptions with the HUD.
void ChiefControl::OnHide() {
  FinishDay();
  if (LayoutControl* hud = layoutControl.Get()) hud->Hide();
}

void ChiefControl::OnGuideClose() {
  ChiefData& root = DataManager::Instance().Chief();
  // Marked as seen before play starts, so a later OnShow on this root goes straight to StartWork
  // and the start amounts are not given twice.
  root.Guide(1);
  if (CntryData* master = root.Master()) {
    const ConfManager& conf = ConfManager::Instance();
    master->AddMoney(static_cast<std::int64_t>(conf.GetConstInt("DefaultInitMoney")));
    master->AddPower(conf.GetConstInt("DefaultInitPower"));
  }
  StartWork();
  if (SoundControl* sound = SoundControl::Instance()) sound->PlayMusic("bg");
}

void ChiefControl::StartWork() {
  Work = true;
  if (work_task_) work_task_->Start();
  if (event_dspr_) event_dspr_->Start();
}

// The dispatcher calls this when events wait. A day in progress is finished first, because a
// paused clock would not go on with it and the clicks would stay held.
void ChiefControl::PauseWork() {
  FinishDay();
  if (work_task_) work_task_->Pause();
  RefreshTime(true);
}

void ChiefControl::ContiWork() {
  if (work_task_) work_task_->Conti();
  // The clock task may resume while play is still held, so the HUD gets the same condition that
  // Clock tests on each step.
  RefreshTime(!Work || FormManager::Instance().CheckOpen());
}

void ChiefControl::StopWork() {
  FinishDay();
  if (work_task_) work_task_->Stop();
  if (event_dspr_) event_dspr_->Stop();
  if (LayoutControl* hud = layoutControl.Get()) hud->Hide();
}

void ChiefControl::RefreshTime(bool paused) {
  if (LayoutControl* hud = layoutControl.Get()) hud->RefreshTime(paused);
}

void ChiefControl::AfterDay(std::function<void()> action) {
  if (!action) return;
  if (day_.InProgress()) {
    after_day_.push_back(std::move(action));
  } else {
    action();
  }
}

void ChiefControl::BeginDay(ChiefData* root) {
  day_.Begin([root] { root->TimeMgr()->Work(); });
  engine::ui::HoldClicks(true);
}

bool ChiefControl::StepDay() {
  bool ended = true;
  try {
    ended = day_.Run(SlicedWork::Clock::now() + DayBudget);
  } catch (...) {
    // A failed day is ended like a finished one before the error goes on to the caller; otherwise
    // the clicks would stay held and the waiting actions would not run.
    EndDay(true);
    throw;
  }
  if (ended) EndDay(true);
  return ended;
}

void ChiefControl::FinishDay(bool run_after) {
  if (!day_.InProgress()) return;
  // Called from the view's own changes, where a failing day is reported as the clock
  // would report it, without stopping the change.
  try {
    day_.Finish();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("the day failed: ") + e.what());
  } catch (...) {
    engine::Log::Error("the day failed");
  }
  EndDay(run_after);
}

void ChiefControl::EndDay(bool run_after) {
  engine::ui::HoldClicks(false);
  // Moved to a local list, so an action that calls AfterDay cannot alter the list being walked.
  // Without run_after the actions are dropped.
  std::vector<std::function<void()>> actions = std::move(after_day_);
  after_day_.clear();
  if (!run_after) return;
  for (auto& action : actions) action();
}

engine::Routine ChiefControl::Clock() {
  float run_time = 0.0f;
  bool time_lock = false;
  ChiefData* root = &DataManager::Instance().Chief();
  const engine::Wait wait = engine::WaitSeconds(0.1);
  co_yield wait;
  for (;;) {
    ++steps_;
    if (!Work || FormManager::Instance().CheckOpen()) {
      // time_lock remembers the state last reported, so the HUD is told only when it changes and
      // not on every step.
      if (!time_lock) {
        time_lock = true;
        RefreshTime(true);
      }
      // Time gathered before a hold is lost: a full DayLength has to pass again after it.
      run_time = 0.0f;
    } else {
      // Counts steps, not measured time: with DayLength at 1.0 the tenth step brings the sum to
      // 1.0 and a day is due.
      run_time = run_time + 0.1f;
      if (time_lock) {
        time_lock = false;
        RefreshTime(false);
      }
      // The events a day queued are answered before the next day begins: the dispatcher
      // holds the clock once it looks, which a day played over frames may outrun.
      const bool events_wait = event_dspr_ && event_dspr_->Running() && event_dspr_->Enable();
      if (run_time >= DayLength && !events_wait) {
        run_time = 0.0f;
        BeginDay(root);
        while (!StepDay()) co_yield engine::NextFrame();
        RefreshTime(time_lock);
      }
    }
    co_yield wait;
  }
}
