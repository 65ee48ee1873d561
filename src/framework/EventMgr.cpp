#include "framework/EventMgr.h"

#include <utility>

std::unique_ptr<EventData> EventMgr::Alloc() {
  if (free_queue.empty()) return std::make_unique<EventData>();
  auto data = std::move(free_queue.front());
  free_queue.pop_front();
  return data;
}

void EventMgr::Deloc(std::unique_ptr<EventData> data) {
  if (!data) return;
  data->Reset();
  free_queue.push_back(std::move(data));
}

void EventMgr::Append(std::unique_ptr<EventData> info) {
  if (!info) return;
  if (!info->args) info->args = JsonObject::Make();
  use_queue.push_back(std::move(info));
}

EventData* EventMgr::Remove() {
  if (use_queue.empty()) return nullptr;
  auto data = std::move(use_queue.front());
  use_queue.pop_front();
  EventData* raw = data.get();
  Deloc(std::move(data));
  return raw;
}

void EventMgr::Init() {
  while (!use_queue.empty()) {
    auto data = std::move(use_queue.front());
    use_queue.pop_front();
    Deloc(std::move(data));
  }
}

bool EventMgr::Init(const JsonObject* table) {
  Init();
  if (!table) return true;
  const JsonValue* uses = table->Find("uses");
  if (!uses) return true;
  const JsonArray* list = uses->ArrayPtr();
  if (!list) return false;
  for (const JsonValue& item : *list) {
    auto data = Alloc();
    data->Init(item.ObjectPtr());
    Append(std::move(data));
  }
  return true;
}

JsonObjectPtr EventMgr::Pack() const {
  auto uses = JsonArray::Make();
  uses->Reserve(use_queue.size());
  for (const auto& data : use_queue) uses->Add(JsonValue(data->Pack()));
  auto table = JsonObject::Make();
  table->Set("uses", JsonValue(uses));
  return table;
}
