#include "framework/EventData.h"

#include "framework/DataTool.h"

void EventData::Reset() {
  if (args) {
    args->Clear();
  } else {
    args = JsonObject::Make();
  }
}

void EventData::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "name", name);
  if (const JsonValue* a = table->Find("args")) {
    if (a->IsObject()) {
      args = a->AsObject();
    } else {
      args = JsonObject::Make();
    }
  }
}

JsonObjectPtr EventData::Pack() const {
  auto table = JsonObject::Make();
  table->Set("name", JsonValue(name));
  table->Set("args", JsonValue(args ? args->Clone() : JsonObject::Make()));
  return table;
}
