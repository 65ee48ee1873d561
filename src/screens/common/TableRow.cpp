#include "screens/common/TableRow.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "screens/common/ScreenKit.h"

namespace screen {

void BuildColumns(engine::Object* row, float width, std::initializer_list<Column> columns, engine::ui::Color colour,
                  float size) {
  const float inner = width - 2 * kit::kMargin;
  float x = kit::kMargin;
  const float h = engine::ui::RectOf(row) ? engine::ui::RectOf(row)->Height() : 72;
  for (const Column& c : columns) {
    const float w = inner * c.share;
    // One line, centred in the row's height (texts hang from the top of their box).
    const float line = kit::type::LineHeight(size);
    screen::Label(row, c.name, x + 4, std::max(0.0f, (h - line) * 0.5f), w - 8, std::min(h, line), size, colour,
                  c.number ? engine::ui::TextAlign::Right : engine::ui::TextAlign::Left);
    x += w;
  }
}

}  // namespace screen
