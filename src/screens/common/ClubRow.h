// The lines every screen writes about a club or a competition's entrant (a club or a
// country). A club's list row is a kit picture row with "Sprite/club".
#pragma once

#include <string>

#include "engine/Object.h"

class CityData;
class ClubData;
class MatchData;

namespace screen {

// "SeatDesc" with the city's country and the city.
std::string SeatLine(const CityData* city);
// By the club's owner field: an owner's name, a member count, or "UnkownOwner".
std::string OwnerLine(const ClubData& club);
// A competition's entrant by id: the country's name for a national-team competition,
// the club's name for a club one; empty when it no longer exists.
std::string EntrantName(const MatchData& match, int id);

}  // namespace screen
