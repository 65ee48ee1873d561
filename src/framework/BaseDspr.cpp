/*
 * Dispatch matches the first event's name against the registered handlers and leaves an accepted
 * event queued, while a refusal and a missing handler end the same way: removed and logged.
 */
#include "framework/BaseDspr.h"

#include "engine/Log.h"

bool BaseDspr::Enable() const { return main && main->EventMgr()->Count() > 0; }

bool BaseDspr::Dispatch() {
  if (!main) return false;
  ::EventMgr* queue = main->EventMgr();
  EventData* event = queue->First();
  if (!event) {
    queue->Remove();
    return false;
  }
  if (Handler handler = GetHandler(event->name)) {
    if (handler->Handle(event)) return true;
  }
  // The record goes to the free list but keeps its name until it is reused.
  std::string name = event->name;
  queue->Remove();
  engine::Log::Error(name);
  return false;
}

BaseDspr::Handler BaseDspr::GetHandler(std::string_view name) const {
  // An unknown name gives null, which Dispatch treats like a handler that refused.
  return handlers.Get(std::string(name), nullptr);
}

void BaseDspr::RegHandler(std::string_view name, Handler handler) { handlers.Set(std::string(name), std::move(handler)); }

void BaseDspr::URegHandler(std::string_view name) { handlers.Erase(std::string(name)); }
