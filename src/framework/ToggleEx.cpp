/*
 * Adds, replaces or removes a toggle's code listeners; a null toggle is ignored.
 */
#include "framework/ToggleEx.h"

namespace ToggleEx {

void Append(engine::ui::Toggle* toggle, std::function<void(bool)> action) {
  if (toggle) toggle->onValueChanged.Add(std::move(action));
}

void Setup(engine::ui::Toggle* toggle, std::function<void(bool)> action) {
  if (!toggle) return;
  // Clearing first means a repeated Setup leaves one action instead of stacking them.
  toggle->onValueChanged.RemoveCode();
  toggle->onValueChanged.Add(std::move(action));
}

void Clear(engine::ui::Toggle* toggle) {
  if (toggle) toggle->onValueChanged.RemoveCode();
}

}  // namespace ToggleEx
