// What the association, club and sponsor screens share beyond the common screen data:
// the game root as a reference, the player's association, the parameter table they
// open each other with (units travel as ids) and row names from the tables.
#pragma once

#include <cstdint>
#include <string>

#include "config/LanguageTool.h"
#include "framework/Json.h"

class ChiefData;
class CntryData;

namespace assoc {

ChiefData& Root();
// The player's association (null before a game exists).
CntryData* Master();

// A parameter table {"data": id}.
JsonObjectPtr DataParam(int id);

inline std::string Get(std::string_view key) { return LanguageTool::Get(key); }

// The language text of a table row's name, empty when the table has no such row.
template <class Map>
std::string RowName(const Map& rows, int key) {
  const auto* row = rows.Find(key);
  return row ? LanguageTool::Get(row->name) : std::string();
}

// ratio percent of money, truncated toward zero, in 64 bits without overflow for any
// money: the capital of a founded club and the amount of a funding.
std::int64_t Share(std::int64_t money, int ratio);

// The name of the person kind (player, coach, referee).
std::string FigureKindName(int type);

}  // namespace assoc
