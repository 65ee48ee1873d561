// The moving side of a club: the transfer targets it picks when its window opens, the
// daily purchase of a player and hiring of a coach while the window is open, the
// monthly keep cost, fans, fan income, members and player growth, and the yearly
// injection of its owner or members. Money moves through the club's books, which only
// an owner-backed or member-owned club keeps; a club without either decides by coin
// flips where the others compare money.
#pragma once

class ClubData;

struct ClubSeason {
  // Fills the target lists (appending); nothing while the club's money is negative.
  static void CalcTarget(ClubData& club);
  static void NextDay(ClubData& club);
  static void NextMonth(ClubData& club);
  static void DealInvest(ClubData& club);

  static void PlayerTrf(ClubData& club);
  static void CoachTrf(ClubData& club);
  static void KeepHandle(ClubData& club);
  static void FanChange(ClubData& club);
  static void FanIncome(ClubData& club);
  static void MemChange(ClubData& club);
  static void PlayerGrow(ClubData& club);
};
