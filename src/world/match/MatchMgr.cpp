/*
 * Builds the competition registry from the configured rows or from a saved table, and packs it
 * into the same "datas" object that the table loader reads. Both builds clear the registry and
 * rebuild the strategy table before they create a competition.
 */
#include "world/match/MatchMgr.h"

#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "framework/DataTool.h"
#include "world/ChiefData.h"
#include "world/match/MatchTool.h"

void MatchMgr::Init() {
  Reset();
  MatchTool::Init();
  for (const auto& [id, row] : ConfManager::Instance().MatchItems) {
    if (row.load <= 0 && row.union_ != main->Chose()) continue;
    auto data = std::make_unique<MatchData>(main);
    data->Init(row);
    datas.Set(row.id, std::move(data));
  }
}

void MatchMgr::Init(const JsonObject* table) {
  Reset();
  MatchTool::Init();
  const JsonValue* members = table ? table->Find("datas") : nullptr;
  if (!members || !members->IsObject()) return;
  for (const auto& [key, value] : *members->ObjectPtr()) {
    int id = 0;
    // The competition id is the text key itself; a key that is not an integer is skipped and the
    // rest still load.
    if (!DataTool::ParseInt(key, id)) continue;
    auto data = std::make_unique<MatchData>(main);
    data->Init(value.ObjectPtr());
    datas.Set(id, std::move(data));
  }
}

JsonObjectPtr MatchMgr::Pack() const {
  auto table = JsonObject::Make();
  auto members = JsonObject::Make();
  for (const auto& [id, data] : datas) members->Set(std::to_string(id), JsonValue(data->Pack()));
  table->Set("datas", JsonValue(members));
  return table;
}
