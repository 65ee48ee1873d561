/*
 * Reads a post from its saved table and writes it back, keeping the class-wide counters in step.
 */
#include "world/people/TeachData.h"

#include "framework/DataTool.h"
#include "framework/JsonOut.h"

void TeachData::Init(const JsonObject* table) {
  if (!table) return;
  ++changes_;
  DataTool::Parse(table, "main", main_, 0);
  DataTool::Parse(table, "kind", kind_, 0);
  DataTool::Parse(table, "ident", ident_, 0);
  DataTool::Parse(table, "wage", wage_, 0);
  DataTool::Parse(table, "days", days_, 0);
  // Must follow the parsing: main 0 counts as freed, and a held post with enough days moves the
  // long mark.
  NoteFree();
  NoteLong();
}

JsonObjectPtr TeachData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void TeachData::PackTo(W& w) const {
  // Fixed for a post but for its renewals; only its days count on month by month.
  post_run_.Write(
      w,
      [this](auto& m) {
        m.Put("main", main_);
        m.Put("kind", kind_);
        m.Put("ident", ident_);
        m.Put("wage", wage_);
      },
      main_, kind_, ident_, wage_);
  w.Put("days", days_);
}
// PackTo is defined here, so another writer type needs its own line.
template void TeachData::PackTo(Json::TreeWriter&) const;
template void TeachData::PackTo(Json::TextWriter&) const;
