/*
 * Converts a slot summary to and from its saved object, with the same member names in Init and
 * Pack, and lets Refresh fill it or empty it.
 */
#include "world/season/BriefData.h"

#include "framework/DataTool.h"
#include "framework/TimeTool.h"

void BriefData::Init(const JsonObject* table) {
  DataTool::Parse(table, "index", index_);
  DataTool::Parse(table, "time", time_);
  DataTool::Parse(table, "rank", rank_);
  DataTool::Parse(table, "stamp", stamp_);
  DataTool::Parse(table, "cntry", cntry_);
  DataTool::Parse(table, "unlock", unlock_);
}

JsonObjectPtr BriefData::Pack() const {
  auto table = JsonObject::Make();
  table->Set("index", index_);
  table->Set("time", time_);
  table->Set("rank", rank_);
  table->Set("stamp", stamp_);
  table->Set("cntry", cntry_);
  table->Set("unlock", unlock_);
  return table;
}

void BriefData::Refresh(int cntry, int time, int rank) {
  if (cntry != 0) {
    time_ = time;
    rank_ = rank;
    cntry_ = cntry;
    // Comes from the real clock, not the game date, so saves on one game day can differ.
    stamp_ = TimeTool::GetStamp();
  } else {
    time_ = 0;
    rank_ = 0;
    cntry_ = 0;
    stamp_ = 0;
  }
}
