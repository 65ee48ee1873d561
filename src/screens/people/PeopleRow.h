// The list row of the people, coach market and line-up lists: the head picture
// ("Icon/Image"), the name and the info line, two value lines at the right ("Ability"
// above, "Level", "Price" or "Place" below) and, when asked for, an action button
// "Oprt" with its caption in "Text". The row itself is a button. Every fill sets the
// head picture, so a reused row never keeps another person's head.
#pragma once

#include <cstddef>
#include <string>

#include "engine/Object.h"

class FigureData;

namespace screen {

constexpr float kPeopleRowH = 112;

// Builds the row template; `second` names the lower value line.
void BuildPeopleRow(engine::Object* row, float width, const char* second, bool with_oprt);
// Fills the person's head, name, info and ability lines; `second` is the text of the
// lower value line. The row is tinted by its index.
void FillPeopleRow(engine::Object* row, std::size_t index, const FigureData& f, const std::string& second);
// An empty row: blanks and the "unknown" head (a person who no longer exists).
void BlankPeopleRow(engine::Object* row, std::size_t index);
// The action button: shown with the caption, or hidden when caption is empty.
void SetOprt(engine::Object* row, const std::string& caption);

}  // namespace screen
