// One queued event: a name, by which the dispatcher picks its handler, and a table of
// arguments (ints, int64s and bools from producers; after a load, whatever the JSON
// reader gave, so readers go through DataTool).
#pragma once

#include <string>

#include "framework/Json.h"

class EventData {
 public:
  EventData() : args(JsonObject::Make()) {}

  std::string name;
  JsonObjectPtr args;

  // Empties the arguments; the name stays.
  void Reset();
  // Reads "name" and "args" when present. An "args" that is not an object gives an
  // empty table, so the event can still be dispatched and recycled.
  void Init(const JsonObject* table);
  // A new table with "name" and a copy of the arguments: the save is written later,
  // by which time this record may have been recycled and its arguments emptied.
  JsonObjectPtr Pack() const;
};
