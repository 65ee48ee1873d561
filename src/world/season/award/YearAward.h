// The yearly award ceremonies of continents and countries: the best players, coaches,
// referees or clubs of the giver's members by ability (or standard) and recent score,
// each place adding to the winner's impact, with the news and, where the player's
// country is concerned, the "AwardGive" event. Awards of cities and countries (kinds 5
// and 6) are announced but have no winners.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ClubData;
class CntryData;
class ContData;
class FigureData;
class GAwardData;

struct YearAward {
  // One ranking entry: its comparison value and impact, taken once per candidate.
  struct Entry {
    std::int64_t main = 0;
    int impact = 0;
    int id = 0;
    std::string name;
  };

  static void Give(ContData& cont, GAwardData& award);
  static void Give(CntryData& cntry, GAwardData& award);

  // Bounded insertion: keeps the best count entries, best first; a candidate equal to a
  // kept one in value and impact goes before it.
  static void Offer(std::vector<Entry>& best, Entry candidate, int count);
  static Entry Of(const FigureData& person, int date);
  static Entry Of(const ClubData& club, int date);
};
