// The list row of the association screens: the kit's picture row with two lines under
// the name and a third line where the value stands, each named as its screen names it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Template.h"
#include "engine/ui/Widgets.h"
#include "shell/Kit.h"

namespace assoc {

inline constexpr float kInfoRowHeight = 112;

void BuildInfoRow(engine::Object* row, const char* line1, const char* line2, const char* value);
// Sets the picture and the named texts, each fitted into its box.
void FillInfoRow(engine::Object* row, const std::string& sprite,
                 const std::vector<std::pair<const char*, std::string>>& texts);

// A text row 112 high: the name line and the lines `line1` and `line2` under it at the
// left, with a button "Oprt" at the right when `oprt`.
void BuildTextRow(engine::Object* row, const char* line1, const char* line2, bool oprt);

// A modal screen whose content is one list of rows `row_height` high: title, list.
struct ListScreen {
  engine::ui::Text* title = nullptr;
  kit::ListView* list = nullptr;
};
ListScreen BuildListScreen(engine::Object* root, float content_height, float row_height,
                           engine::ui::NodeBuilder row_builder);

// The profile screen of a person kind (1 player, 2 coach, 3 referee).
const char* ProfileOf(int type);

}  // namespace assoc
