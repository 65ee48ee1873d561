#include "world/record/SponsData.h"

#include "framework/DataTool.h"

void SponsData::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "id", id_, 0);
  DataTool::Parse(table, "fee", fee_, std::int64_t{0});
  DataTool::Parse(table, "date", date_, 0);
}

JsonObjectPtr SponsData::Pack() const {
  auto table = JsonObject::Make();
  table->Set("id", id_);
  table->Set("fee", fee_);
  table->Set("date", date_);
  return table;
}
