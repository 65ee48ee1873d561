// The game root's event queue, first in first out, with a free list of recycled
// records so that raising an event in the daily run normally allocates nothing.
// Saved as {"uses":[event, ...]} in queue order; the free list is not saved.
#pragma once

#include <deque>
#include <memory>

#include "framework/IEventMgr.h"
#include "framework/Json.h"

class EventMgr : public IEventMgr {
 public:
  EventMgr() = default;
  EventMgr(const EventMgr&) = delete;
  EventMgr& operator=(const EventMgr&) = delete;

  int Count() const override { return static_cast<int>(use_queue.size()); }
  EventData* First() const override { return use_queue.empty() ? nullptr : use_queue.front().get(); }
  std::unique_ptr<EventData> Alloc() override;
  void Deloc(std::unique_ptr<EventData> data) override;
  void Append(std::unique_ptr<EventData> info) override;
  EventData* Remove() override;

  // Recycles every pending event (a new game).
  void Init();
  // Recycles every pending event, then queues the saved ones. False when "uses" is
  // present but not an array: the save is damaged, and the queue is left empty.
  bool Init(const JsonObject* table);
  JsonObjectPtr Pack() const;

  int FreeCount() const { return static_cast<int>(free_queue.size()); }

 private:
  std::deque<std::unique_ptr<EventData>> use_queue;
  std::deque<std::unique_ptr<EventData>> free_queue;
};
