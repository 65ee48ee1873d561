// The lines every screen writes about a club or a competition's entrant (a club or a
// country), and the list row of one: its badge 80 × 80, the name line and the info
// line beside it, a value right-aligned, 112 high.
#pragma once

#include <string>

#include "engine/Object.h"

class CityData;
class ClubData;
class MatchData;

namespace screen {

inline constexpr float kClubRowH = 112;

// "SeatDesc" with the city's country and the city.
std::string SeatLine(const CityData* city);
// By the club's owner field: an owner's name, a member count, or "UnkownOwner".
std::string OwnerLine(const ClubData& club);
// A competition's entrant by id: the country's name for a national-team competition,
// the club's name for a club one; empty when it no longer exists.
std::string EntrantName(const MatchData& match, int id);

void BuildClubRow(engine::Object* row, float width);
void FillClubRow(engine::Object* row, const std::string& sprite, const std::string& name, const std::string& info,
                 const std::string& value);

}  // namespace screen
