// The lines every screen writes about a person (the info, ability, level, birth and
// native lines) and a person's list row.
#pragma once

#include <cstddef>
#include <string>

#include "engine/Object.h"

class ChiefData;
class FigureData;

namespace screen {

// The person of a kind (1 player, 2 coach, 3 referee) by id, or null.
FigureData* FigureOf(const ChiefData& chief, int kind, int id);

// The name of the position (player), coach kind or referee kind, translated.
std::string KindText(const FigureData& f);
// Age, "YearsDesc", a blank and the kind text.
std::string InfoLine(const FigureData& f);
// "AbilityDesc":CA/PA.
std::string AbilityLine(const FigureData& f);
// The level's name and the impact in brackets.
std::string LevelLine(const FigureData& f);
// "BirthDesc" with year, month and day.
std::string BirthLine(const FigureData& f);
// The country's name and the city's name, directly joined (the city only when known).
std::string NativeLine(const FigureData& f);
std::string CntryName(int cntry);

// Fills a kit picture row (kit::BuildPictureRow) with the person: head, name, info
// line and the value, tinted by its index.
void FillPersonRow(engine::Object* row, std::size_t index, const FigureData& f, const std::string& value);

}  // namespace screen
