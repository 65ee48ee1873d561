#include "world/people/TeachData.h"

#include "framework/DataTool.h"

void TeachData::Init(const JsonObject* table) {
  if (!table) return;
  ++changes_;
  DataTool::Parse(table, "main", main_, 0);
  DataTool::Parse(table, "kind", kind_, 0);
  DataTool::Parse(table, "ident", ident_, 0);
  DataTool::Parse(table, "wage", wage_, 0);
  DataTool::Parse(table, "days", days_, 0);
}

JsonObjectPtr TeachData::Pack() const {
  auto table = JsonObject::Make();
  table->Set("main", JsonValue(main_));
  table->Set("kind", JsonValue(kind_));
  table->Set("ident", JsonValue(ident_));
  table->Set("wage", JsonValue(wage_));
  table->Set("days", JsonValue(days_));
  return table;
}
