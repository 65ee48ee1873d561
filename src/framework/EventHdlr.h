// The base of an event handler bound to the root T: Handle takes an event when
// OnHandle accepts it, Finish ends the work (OnFinish) and forgets the event.
#pragma once

#include "framework/EventData.h"

template <typename T>
class EventHdlr {
 public:
  explicit EventHdlr(T* main) : main(main) {}
  virtual ~EventHdlr() = default;
  EventHdlr(const EventHdlr&) = delete;
  EventHdlr& operator=(const EventHdlr&) = delete;

  // False for a null event; otherwise true when OnHandle takes the event, which the
  // handler then holds until Finish.
  bool Handle(EventData* event) {
    if (!event) return false;
    data = event;
    if (OnHandle()) return true;
    data = nullptr;
    return false;
  }

  // Ends the work on the held event; a second call does nothing.
  virtual void Finish() {
    if (!data) return;
    OnFinish();
    data = nullptr;
  }

  EventData* Data() const { return data; }

 protected:
  virtual bool OnHandle() = 0;
  virtual void OnFinish() = 0;

  T* const main;
  // The event being handled: the first of the root's queue until OnFinish removes it.
  EventData* data = nullptr;
};
