#include "world/people/TeachData.h"

#include "framework/DataTool.h"
#include "framework/JsonOut.h"

void TeachData::Init(const JsonObject* table) {
  if (!table) return;
  Close();
  ++changes_;
  DataTool::Parse(table, "main", main_, 0);
  DataTool::Parse(table, "kind", kind_, 0);
  DataTool::Parse(table, "ident", ident_, 0);
  DataTool::Parse(table, "wage", wage_, 0);
  DataTool::Parse(table, "days", days_, 0);
  NoteFree();
  NoteLong();
}

JsonObjectPtr TeachData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void TeachData::PackTo(W& w) const {
  w.Put("main", main_);
  w.Put("kind", kind_);
  w.Put("ident", ident_);
  w.Put("wage", wage_);
  w.Put("days", days_);
}
template void TeachData::PackTo(Json::TreeWriter&) const;
template void TeachData::PackTo(Json::TextWriter&) const;
