// Wiring of button clicks from code. Listeners bound in the layout are never touched:
// Setup and Clear remove only the ones added in code.
#pragma once

#include <functional>

#include "engine/ui/Widgets.h"

namespace ButtonEx {

void Append(engine::ui::Button* button, std::function<void()> action);
void Setup(engine::ui::Button* button, std::function<void()> action);
void Clear(engine::ui::Button* button);
// Raises the click as a press would: every listener runs.
void Click(engine::ui::Button* button);

}  // namespace ButtonEx
