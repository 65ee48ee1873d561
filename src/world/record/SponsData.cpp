/*
 * Reads and writes a sponsorship's id, fee and date under the same names in Init and PackTo, with
 * Pack building its tree from the record.
 */
#include "world/record/SponsData.h"

#include "framework/DataTool.h"
#include "framework/JsonOut.h"

void SponsData::Init(const JsonObject* table) {
  if (!table) return;
  DataTool::Parse(table, "id", id_, 0);
  // The default is 64-bit to match fee_.
  DataTool::Parse(table, "fee", fee_, std::int64_t{0});
  DataTool::Parse(table, "date", date_, 0);
}

JsonObjectPtr SponsData::Pack() const {
  return Json::Tree(*this);
}

template <typename W>
void SponsData::PackTo(W& w) const {
  w.Put("id", id_);
  w.Put("fee", fee_);
  w.Put("date", date_);
}
template void SponsData::PackTo(Json::TreeWriter&) const;
template void SponsData::PackTo(Json::TextWriter&) const;
