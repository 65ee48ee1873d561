// Turns the game root's queued events into screens, one at a time: while events wait
// the day clock is held, the event at the head goes to the handler registered under
// its name as soon as no screen is open, and the clock runs again once the queue is
// empty. Each handler opens its screen with the event's own argument table; the event
// leaves the queue when that screen closes.
#pragma once

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "framework/BaseDspr.h"
#include "framework/BaseHdlr.h"
#include "framework/TaskService.h"

class ChiefControl;
class ChiefData;
class FormControl;

class EventDspr : public BaseDspr {
 public:
  EventDspr(ChiefControl* chief_ctrl, ChiefData* main);
  ~EventDspr() override;

  void Start();
  void Stop();
  bool Running() const;

  ChiefControl* const chief_ctrl;

 private:
  engine::Routine Work();
  std::unique_ptr<TaskService::Task> work_task;
};

// Opens its screen (found by the event's name when it is built) with the event's
// arguments; the screen's close finishes the event. While no screen of that name
// exists, the event gets its default answer at once (logged as a warning), so the
// season goes on. A screen that fails while opening is closed, its event removed and
// logged at error level.
class ChiefHandler : public BaseHdlr, public std::enable_shared_from_this<ChiefHandler> {
 public:
  ChiefHandler(ChiefData* main, std::string screen);
  // Closes the screen, whose close action then finishes the event.
  void Finish() override;
  FormControl* ctrl() const;
  const std::string& screen() const { return screen_; }

 protected:
  bool OnHandle() override;

 private:
  void OnClose();
  ChiefData* chief_;
  std::string screen_;
};

// The nine handlers; each opens the screen of its event's name.
#define TOLMAR_CHIEF_HANDLER(Name) \
  class Name##Handler : public ChiefHandler { \
   public: \
    explicit Name##Handler(ChiefData* main) : ChiefHandler(main, #Name) {} \
  };
TOLMAR_CHIEF_HANDLER(FigureOccur)
TOLMAR_CHIEF_HANDLER(ClubCreate)
TOLMAR_CHIEF_HANDLER(CoachRenew)
TOLMAR_CHIEF_HANDLER(RelayChose)
TOLMAR_CHIEF_HANDLER(MatchStart)
TOLMAR_CHIEF_HANDLER(MatchSetup)
TOLMAR_CHIEF_HANDLER(MatchDual)
TOLMAR_CHIEF_HANDLER(MatchOver)
TOLMAR_CHIEF_HANDLER(AwardGive)
#undef TOLMAR_CHIEF_HANDLER
