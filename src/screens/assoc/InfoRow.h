// The list row of the association screens: the kit's picture row with two lines under
// the name and a third line where the value stands, each named as its screen names it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace assoc {

inline constexpr float kInfoRowHeight = 112;

void BuildInfoRow(engine::Object* row, const char* line1, const char* line2, const char* value);
// Sets the picture and the named texts, each fitted into its box.
void FillInfoRow(engine::Object* row, const std::string& sprite,
                 const std::vector<std::pair<const char*, std::string>>& texts);

// The profile screen of a person kind (1 player, 2 coach, 3 referee).
const char* ProfileOf(int type);

}  // namespace assoc
