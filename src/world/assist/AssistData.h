// The player's assistant: five masks of muted news subjects (club levels, competition
// ids, and the levels of players, coaches and referees). A key in a mask mutes its
// news; an empty mask mutes nothing. The assistant screen changes the sets in place.
#pragma once

#include "framework/IdentSet.h"
#include "framework/UnitData.h"

class ChiefData;

class AssistData : public UnitData<ChiefData> {
 public:
  explicit AssistData(ChiefData* main) : UnitData<ChiefData>(main) {}

  void Init() { Reset(); }
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;
  void Reset() override;

  IdentSet& MaskClubs() { return mask_clubs_; }
  IdentSet& MaskMatchs() { return mask_matchs_; }
  IdentSet& MaskPlayers() { return mask_players_; }
  IdentSet& MaskCoachs() { return mask_coachs_; }
  IdentSet& MaskJudges() { return mask_judges_; }

 private:
  IdentSet mask_clubs_;
  IdentSet mask_matchs_;
  IdentSet mask_players_;
  IdentSet mask_coachs_;
  IdentSet mask_judges_;
};
