// Wiring of toggle value changes from code; the layout's listeners stay.
#pragma once

#include <functional>

#include "engine/ui/Widgets.h"

namespace ToggleEx {

void Append(engine::ui::Toggle* toggle, std::function<void(bool)> action);
void Setup(engine::ui::Toggle* toggle, std::function<void(bool)> action);
void Clear(engine::ui::Toggle* toggle);

}  // namespace ToggleEx
