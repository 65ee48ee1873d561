// The lines every screen writes about a person (the info, ability and level lines, the
// head picture, the news notes) and the list row of a person: the head 80 × 80 at the
// left, the name line and the info line beside it, a value right-aligned, 112 high.
#pragma once

#include <string>

#include "engine/Object.h"

class ChiefData;
class FigureData;

namespace screen {

inline constexpr float kPersonRowH = 112;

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

// Builds the row's children "Icon/Image", "Name", "Info" and "Value" into row.
void BuildPersonRow(engine::Object* row, float width);
// Fills them: head picture, name, info line and the value text.
void FillPersonRow(engine::Object* row, const FigureData& f, const std::string& value);

}  // namespace screen
