// A table row of text cells side by side, each a share of the row's width, named after
// its column; numbers are right-aligned, the first cell and names left-aligned.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"

namespace screen {

struct Column {
  const char* name;
  float share;  // of the row's width
  bool number = false;
};

void BuildColumns(engine::Object* row, float width, std::initializer_list<Column> columns, engine::ui::Color colour,
                  float size = 22);

}  // namespace screen
