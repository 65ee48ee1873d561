#include "world/match/InviteData.h"

#include "config/ConfManager.h"
#include "framework/DataTool.h"

void InviteData::Init() {
  rivals_.clear();
  count_ = Limit();
}

void InviteData::Init(const JsonObject* table) {
  rivals_.clear();
  if (!table) return;
  DataTool::Parse(table, "kind", kind_, 0);
  DataTool::Parse(table, "count", count_, 0);
  DataTool::Parse(table, "advert", advert_, 0);
  DataTool::Parse(table, "rivals", &rivals_);
}

JsonObjectPtr InviteData::Pack() const {
  auto table = JsonObject::Make();
  table->Set("kind", kind_);
  table->Set("count", count_);
  table->Set("advert", advert_);
  DataTool::Encode(table.get(), "rivals", rivals_);
  return table;
}

int InviteData::Limit() const { return ConfManager::Instance().GetConstInt("YearCombatLimit"); }
