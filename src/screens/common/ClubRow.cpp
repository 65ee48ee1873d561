/*
 * Turns club and competition data into display text, looking up owners and entrants by id through
 * the current ChiefData. Absent records give empty text or an empty argument, so callers need no
 * checks of their own.
 */
#include "screens/common/ClubRow.h"

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/ScreenData.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/club/TyconData.h"
#include "world/match/MatchData.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

namespace screen {

std::string SeatLine(const CityData* city) {
  if (!city) return std::string();
  const CntryData* cntry = city->CntryData();
  // A city without a country still gets its line, with an empty first argument.
  return Format("SeatDesc", {cntry ? LanguageTool::Get(cntry->Name()) : std::string(), LanguageTool::Get(city->Name())});
}

std::string OwnerLine(const ClubData& club) {
  // The sign selects the meaning: above zero an owner's id, below zero a negated member count,
  // zero no known owner.
  const int tycon = club.Fiscal().Tycon();
  const auto& kinds = ConfManager::Instance().ClubKinds;
  if (tycon > 0) {
    const ClubKind* row = kinds.Find(1);
    ChiefData* chief = Chief();
    const TyconData* owner = chief ? chief->TyconMgr().GetData(tycon) : nullptr;
    return DescribeTool::Format(row ? LanguageTool::Get(row->desc) : std::string("{0}"),
                                {owner ? LanguageTool::Get(owner->Name()) : std::string()});
  }
  if (tycon < 0) {
    const ClubKind* row = kinds.Find(2);
    // A value of -250 is written as 250. Widening first lets even the smallest int be negated.
    // Without a configuration row, the "{0}" pattern shows the bare number.
    return DescribeTool::Format(row ? LanguageTool::Get(row->desc) : std::string("{0}"),
                                {std::to_string(-static_cast<long long>(tycon))});
  }
  return LanguageTool::Get("UnkownOwner");
}

std::string EntrantName(const MatchData& match, int id) {
  ChiefData* chief = Chief();
  if (!chief) return std::string();
  // The same id can stand for a country or a club, so the competition's kind must pick the
  // manager.
  if (match.MainEnum() == MatchMainCntry) {
    const CntryData* c = chief->CntryMgr().GetData(id);
    return c ? LanguageTool::Get(c->Name()) : std::string();
  }
  if (match.MainEnum() == MatchMainClub) {
    const ClubData* c = chief->ClubMgr().GetData(id);
    return c ? DescribeTool::GetNameDesc(c->Name()) : std::string();
  }
  return std::string();
}

}  // namespace screen
