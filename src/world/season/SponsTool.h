// The association's money-side operations that the timed offers and the operations
// screens share: sponsorships and funding amounts, worked out from the country's
// level row.
#pragma once

#include <cstdint>

struct SponsItem;
class CntryData;

struct SponsTool {
  // Fewer sponsorships held than the level allows.
  static bool CanSpons(const CntryData& cntry);
  // A sponsor of the level's sponsorship level, by weight, those already signed
  // excluded; null when none can be drawn.
  static const SponsItem* RandomSpons(const CntryData& cntry);
  // (impact / 1000)^9 times a factor drawn between the row's ratios, truncated.
  static std::int64_t SponsMoney(const CntryData& cntry, const SponsItem& row);
  // Adds the fee and keeps the sponsorship until the same day a year on.
  static void AddSpons(CntryData& cntry, int id, std::int64_t fee);
  // Funding amounts drawn from the level row's ranges (upper bound excluded).
  static std::int64_t SupotMoney(const CntryData& cntry);
  static int SupotPower(const CntryData& cntry);
};
