/*
 * Works out sponsorships and funding from the table row for a country's level. CanSpons checks for
 * room, RandomSpons picks a sponsor, SponsMoney prices it and AddSpons books it. AddSpons does not
 * check the limit itself, so callers need to ask CanSpons first.
 */
#include "world/season/SponsTool.h"

#include <cmath>
#include <vector>

#include "config/ConfManager.h"
#include "framework/GameToolRandom.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/union/CntryData.h"

namespace {

const CntryLevel* LevelRow(const CntryData& cntry) { return ConfManager::Instance().CntryLevels.Find(cntry.Level()); }

}  // namespace

bool SponsTool::CanSpons(const CntryData& cntry) {
  const CntryLevel* level = LevelRow(cntry);
  // A level without a row allows no sponsorships.
  const int limit = level ? level->spons_count : 0;
  return static_cast<int>(const_cast<CntryData&>(cntry).Sponss().Size()) < limit;
}

const SponsItem* SponsTool::RandomSpons(const CntryData& cntry) {
  const CntryLevel* level = LevelRow(cntry);
  if (!level) return nullptr;
  const auto* rows = ConfManager::Instance().SponsItem2s.Find(level->spons_level);
  if (!rows) return nullptr;
  auto& held = const_cast<CntryData&>(cntry).Sponss();
  std::vector<const SponsItem*> items;
  items.reserve(rows->size());
  for (const SponsItem& row : *rows) items.push_back(&row);
  GameWeightEvent<const SponsItem*> calc = [&held](const SponsItem* row) {
    // Weight 0 keeps sponsors already held out of the draw.
    return held.Has(row->id) ? 0 : row->weight;
  };
  return GameTool::Random(items, calc);
}

std::int64_t SponsTool::SponsMoney(const CntryData& cntry, const SponsItem& row) {
  // The ninth power makes income climb steeply: an impact of 1000 gives 1, 2000 gives 512 and 3000
  // gives 19683.
  const float a = std::pow(static_cast<float>(cntry.Impact()) / 1000.0f, 9.0f);
  const float fee = GameTool::Random(a * row.dw_ratio, a * row.up_ratio, -1);
  return NumTool::ToLong(fee);
}

void SponsTool::AddSpons(CntryData& cntry, int id, std::int64_t fee) {
  cntry.AddMoney(fee);
  const int today = cntry.Main()->Today();
  SponsData data;
  data.Init(id, fee, today + 10000);
  // Stored under the sponsor's id, which RandomSpons looks up to exclude it.
  cntry.Sponss().Set(id, data);
}

std::int64_t SponsTool::SupotMoney(const CntryData& cntry) {
  const CntryLevel* level = LevelRow(cntry);
  // A missing row or incomplete range yields 0.
  if (!level || level->supot_money.size() < 2) return 0;
  return GameTool::RandomLong(level->supot_money[0], level->supot_money[1]);
}

int SponsTool::SupotPower(const CntryData& cntry) {
  const CntryLevel* level = LevelRow(cntry);
  if (!level || level->supot_power.size() < 2) return 0;
  return GameTool::Random(level->supot_power[0], level->supot_power[1]);
}
