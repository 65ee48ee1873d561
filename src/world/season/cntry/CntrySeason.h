// The season of a country association: what it does each day, month and year. Some
// steps run for every country, some only for the player's and some only for the
// computer-run ones; the dated ones compare the month-day with the country's row once
// a year, or the day of the month with a constant once a month.
#pragma once

class ChiefData;
class ClubData;
class CntryData;
struct CntryItem;

struct CntrySeason {
  // The award ceremonies of the day come first, from the association's own day step.
  static void NextDay(CntryData& cntry);
  static void NextMonth(CntryData& cntry);
  static void NextYear(CntryData& cntry);

  // The computer's national coach market.
  static void CoachTrf(CntryData& cntry);
  // Its search and signing, once the day's chance has come.
  static void SeekCoach(CntryData& cntry);
  // Action power every day, registrations once a month.
  static void PropUpdate(CntryData& cntry);
  // One development action of a computer-run country.
  static void RandUpdate(CntryData& cntry);
  static void CityPolicy(CntryData& cntry);
  static void RestUpdate(CntryData& cntry);
  static void ClubInvest(CntryData& cntry);
  static void TyconState(CntryData& cntry);
  static void LeagueUpdw(CntryData& cntry);
  static void FigureIntake(CntryData& cntry);
  static void SponsUpdate(CntryData& cntry);
  static void TyconInvest(CntryData& cntry);
  static void ClubCreate(CntryData& cntry);
  // The dated steps with the country's row already read (null when the tables lack it).
  static void RandUpdate(CntryData& cntry, const CntryItem* conf);
  static void RestUpdate(CntryData& cntry, const CntryItem* conf);
  static void ClubInvest(CntryData& cntry, const CntryItem* conf);
  static void TyconState(CntryData& cntry, const CntryItem* conf);
  static void LeagueUpdw(CntryData& cntry, const CntryItem* conf);
  static void FigureIntake(CntryData& cntry, const CntryItem* conf);

  // The answers to a founded club's offer: accepting enters it into the registry (and
  // returns it), refusing drops it; either way it leaves the pending holder. Null when
  // no club of that id is pending, or when its owner has taken another club meanwhile.
  static ClubData* AcceptClub(ChiefData& root, int id);
  static void RefuseClub(ChiefData& root, int id);
};
