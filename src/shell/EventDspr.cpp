/*
 * Waits for queued events and has a handler answer each, normally by opening a screen. Work polls
 * every 0.1 s, pauses the chief view's clock, dispatches while events remain and then lets the
 * clock go on. OnHandle opens the form with a close action that leads to OnClose, which finishes
 * the event; Finish takes the same path by closing the form.
 */
#include "shell/EventDspr.h"

#include <exception>

#include "engine/Log.h"
#include "framework/EventData.h"
#include "shell/ChiefControl.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/season/DefaultAnswers.h"

EventDspr::EventDspr(ChiefControl* chief_ctrl, ChiefData* main)
    : BaseDspr(main), chief_ctrl(chief_ctrl), work_task(TaskService::CreateTask([this] { return Work(); }, false)) {}

EventDspr::~EventDspr() = default;

void EventDspr::Start() { work_task->Start(); }
void EventDspr::Stop() { work_task->Stop(); }
bool EventDspr::Running() const { return work_task->Running(); }

engine::Routine EventDspr::Work() {
  const engine::Wait wait = engine::WaitSeconds(0.1);
  for (;;) {
    // Events queued by a day in progress wait until it has ended.
    if (!Enable() || (chief_ctrl && chief_ctrl->DayInProgress())) {
      co_yield wait;
      continue;
    }
    if (chief_ctrl) chief_ctrl->PauseWork();
    while (Enable()) {
      if (FormManager::Instance().CheckOpen()) {
        co_yield wait;
      } else if (Dispatch()) {
        co_yield wait;
      }
      // A dropped event: the next one is looked at in the same step.
    }
    if (chief_ctrl) chief_ctrl->ContiWork();
  }
}

// ---- handlers

ChiefHandler::ChiefHandler(ChiefData* main, std::string screen)
    : BaseHdlr(main), chief_(main), screen_(std::move(screen)) {}

FormControl* ChiefHandler::ctrl() const { return FormRegistry::Instance().Find(screen_); }

bool ChiefHandler::OnHandle() {
  FormControl* form = ctrl();
  if (!form) {
    engine::Log::Warning("no screen \"" + screen_ + "\" yet: the event " + data->name + " gets its default answer");
    if (chief_) DefaultAnswers::Answer(*chief_, *data);
    BaseHdlr::Finish();
    return true;
  }
  // Copied because a screen may close itself while opening, which finishes the event; the messages
  // below then do not depend on data.
  const std::string name = data->name;
  // Weak, since the form keeps the close action until it closes and the handler may be gone by
  // then.
  std::weak_ptr<ChiefHandler> self = weak_from_this();
  bool failed = false;
  try {
    form->Open(data->args, [self] {
      if (auto h = self.lock()) h->OnClose();
    });
  } catch (const std::exception& e) {
    engine::Log::Error(name + ": its screen failed while opening (" + e.what() + ")");
    failed = true;
  } catch (...) {
    engine::Log::Error(name + ": its screen failed while opening");
    failed = true;
  }
  if (failed) {
    // The screen is closed (its close action finishes the event) and the game goes on.
    if (form->IsShow() || FormManager::Instance().IsOpen(form)) form->Close();
    FormManager::Instance().FormClose(form);
    // Finishes the event here only if the close action has not already done so.
    if (data) BaseHdlr::Finish();
  }
  return true;
}

// Names the base version on purpose: the override below would close the form again from within its
// own close.
void ChiefHandler::OnClose() { BaseHdlr::Finish(); }

void ChiefHandler::Finish() {
  if (FormControl* form = ctrl()) {
    form->Close();
  } else {
    BaseHdlr::Finish();
  }
}
