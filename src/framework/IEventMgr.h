// The event queue as the world and the dispatcher see it.
#pragma once

#include <memory>

#include "framework/EventData.h"

class IEventMgr {
 public:
  virtual ~IEventMgr() = default;
  virtual int Count() const = 0;
  // The oldest pending event, left in the queue; null when none is pending.
  virtual EventData* First() const = 0;
  // A record for a new event, recycled when possible; it is in neither queue.
  virtual std::unique_ptr<EventData> Alloc() = 0;
  // Empties the record's arguments and keeps it for reuse.
  virtual void Deloc(std::unique_ptr<EventData> data) = 0;
  // Queues the event at the tail.
  virtual void Append(std::unique_ptr<EventData> info) = 0;
  // Takes the oldest pending event off the queue and recycles it. The result (null when
  // the queue was empty) already belongs to the free list: read its name at once, never
  // keep it.
  virtual EventData* Remove() = 0;
};
