/*
 * Null-tolerant helpers that change only the code-added listeners of a button's click event.
 */
#include "framework/ButtonEx.h"

namespace ButtonEx {

void Append(engine::ui::Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}

void Setup(engine::ui::Button* button, std::function<void()> action) {
  if (!button) return;
  // Clearing first keeps repeated Setup calls from stacking actions on one click.
  button->onClick.RemoveCode();
  button->onClick.Add(std::move(action));
}

void Clear(engine::ui::Button* button) {
  if (button) button->onClick.RemoveCode();
}

void Click(engine::ui::Button* button) {
  if (button) button->onClick.Invoke();
}

}  // namespace ButtonEx
