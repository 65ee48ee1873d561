// What the association, club and sponsor screens share: the game root they show, the
// parameters they are opened with (units travel as ids), amounts in the unit words of
// the player's association, row names from the tables, a club's seat and owner lines,
// and toasts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/LanguageTool.h"
#include "framework/Json.h"

class ChiefData;
class CityData;
class ClubData;
class CntryData;

namespace assoc {

ChiefData& Root();
// The player's association (null before a game exists).
CntryData* Master();

// The integer parameter under key, none when missing or not an integer.
std::optional<int> ParamInt(const JsonObjectPtr& param, std::string_view key);
// A parameter table {"data": id}.
JsonObjectPtr DataParam(int id);

inline std::string Get(std::string_view key) { return LanguageTool::Get(key); }

// The amount in the unit words of the player's association, 2 decimals. An amount
// beyond the highest unit word is still written in that word, never left blank.
std::string Amount(std::int64_t value);

// The language text of a table row's name, empty when the table has no such row.
template <class Map>
std::string RowName(const Map& rows, int key) {
  const auto* row = rows.Find(key);
  return row ? LanguageTool::Get(row->name) : std::string();
}

// "SeatDesc" with the country and the city names.
std::string SeatLine(const CityData* city);
// By the sign of the club's owner field: the owner, the member count or "UnkownOwner".
std::string OwnerLine(const ClubData& club);

// Queues a toast (nothing when the scene has no toast box).
void Toast(const std::string& text);

}  // namespace assoc

class FigureData;

namespace assoc {
// The name of a person's place (a player's position, a coach's or referee's kind).
std::string PlaceName(const FigureData& figure);
// The name of the person kind (player, coach, referee).
std::string KindText(int type);
// "Sprite/Head/" + the person's icon.
std::string HeadSprite(const FigureData& figure);
}  // namespace assoc
