// The registry of every competition of the game, keyed by competition id.
#pragma once

#include "framework/UnitData.h"
#include "framework/UnitMgr.h"
#include "world/match/MatchData.h"

class MatchMgr : public UnitMgr<ChiefData, MatchData> {
 public:
  explicit MatchMgr(ChiefData* main) : UnitMgr<ChiefData, MatchData>(main) {}

  // New game: one competition per row that is always loaded or run by the chosen country.
  void Init();
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
};
