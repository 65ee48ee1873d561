// What the game screens add to the shell's kit: text boxes that remember their size, so
// every new text is fitted into its box from that size again (a long name shrinks, a
// short one after it does not stay small), pictures with the "unknown" fallback, and
// labelled buttons that grey out.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/ui/Widgets.h"
#include "shell/Kit.h"

namespace screen {

using engine::Object;

// A text box of w × h at (left, top) of parent, fitted from `size` on every SetText.
engine::ui::Text* Label(Object* parent, std::string name, float left, float top, float w, float h, float size,
                        engine::ui::Color color = kit::colors::TextPrimary,
                        engine::ui::TextAlign align = engine::ui::TextAlign::Left);
// Sets the text and fits it into its box (wraps, shrinks to 18, then cuts with "…").
void SetText(engine::ui::Text* text, std::string value);
// The same for the text of the node at path `child` below node (or node's own).
void SetText(Object* node, std::string_view child, std::string value);
std::string TextAt(Object* node, std::string_view child);

// A screen's modal panel from the kit. A decision screen (closable false) has neither
// a backdrop close nor a close control. The action buttons are named as given, in
// order; the title keeps the name `title_name`.
struct Panel {
  kit::Modal modal;
  Object* content = nullptr;
  engine::ui::Text* title = nullptr;
  float content_h = 0;
  std::vector<Object*> actions;
};
Panel BuildPanel(Object* root, float content_h, bool closable,
                 const std::vector<std::pair<std::string, kit::Tone>>& actions, std::string title_name = "TitleText");

// The caption and the interactable state of a kit button (greyed out when off, back
// in its own tone when on).
void SetButton(Object* button, std::string caption, bool interactable = true);
// Replaces the button's code listeners with fn.
void Bind(Object* button, std::function<void()> fn);
// Binds the button to a method of its screen, called while the screen lives.
template <class T>
void Bind(Object* button, T* owner, void (T::*method)()) {
  engine::Ref<T> self(owner);
  Bind(button, [self, method] {
    if (T* s = self.Get()) (s->*method)();
  });
}

// A picture node; the sprite falls back to "Sprite/unknown" when the data set has none.
engine::ui::Image* Picture(Object* parent, std::string name, float left, float top, float w, float h,
                           std::string sprite = "Sprite/unknown");
std::string SpriteOr(std::string sprite);
std::string HeadSprite(int icon);

}  // namespace screen
