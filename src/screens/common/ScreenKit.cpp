/*
 * Builds the screens' panels, labels and pictures on top of the kit and keeps what later updates
 * need in small components on the nodes. Label and BuildPanel attach a TextBase with the starting
 * font size, which SetText reads back before fitting; BuildPanel attaches a ButtonTone, which
 * SetButton reads back when it changes a button's state. A text or button made elsewhere lacks
 * these components and is handled with its present size or the neutral tone.
 */
#include "screens/common/ScreenKit.h"

#include <utility>

#include "engine/Files.h"
#include "engine/ui/RectTransform.h"

namespace screen {

namespace ui = engine::ui;

namespace {

// The size a text box was made with, which fitting starts from.
class TextBase : public engine::Component {
 public:
  explicit TextBase(float size) : size(size) {}
  float size;
};

// The tone an action button was made in.
class ButtonTone : public engine::Component {
 public:
  explicit ButtonTone(kit::Tone tone) : tone(tone) {}
  kit::Tone tone;
};

}  // namespace

Panel BuildPanel(Object* root, float content_h, bool closable,
                 const std::vector<std::pair<std::string, kit::Tone>>& actions, std::string title_name) {
  kit::ModalDesc desc;
  desc.content_height = content_h;
  desc.closable = closable;
  for (const auto& [name, tone] : actions) desc.actions.push_back({name, std::string(), tone});
  Panel p;
  p.modal = kit::BuildModal(root, desc);
  p.content = p.modal.content;
  p.title = p.modal.title;
  p.content_h = content_h;
  p.actions = p.modal.actions;
  // The tones are matched by index, which relies on the kit returning the buttons in the order of
  // desc.actions and no more of them than were asked for.
  for (std::size_t i = 0; i < p.actions.size(); ++i) p.actions[i]->AddComponent<ButtonTone>(actions[i].second);
  if (p.title) {
    p.title->object()->SetName(std::move(title_name));
    p.title->object()->AddComponent<TextBase>(p.title->font_size);
  }
  return p;
}

ui::Text* Label(Object* parent, std::string name, float left, float top, float w, float h, float size, ui::Color color,
                ui::TextAlign align) {
  ui::Text* t = kit::Label(parent, std::move(name), std::string(), size, left, top, w, h, color, align);
  t->object()->AddComponent<TextBase>(size);
  return t;
}

// Goes back to the base size first, because FitText leaves its shrunken size in font_size. With a
// base of 30, a long name may end at 22; the next short one starts from 30 again, not from 22. An
// empty text or a box without width or height is not fitted.
void SetText(ui::Text* text, std::string value) {
  if (!text) return;
  if (const auto* base = text->GetComponent<TextBase>()) text->font_size = base->size;
  text->SetText(std::move(value));
  const ui::RectTransform* r = ui::RectOf(text->object());
  if (r && r->Width() > 0 && r->Height() > 0 && !text->text().empty()) kit::FitText(text, r->Width(), r->Height());
}

// An empty child means the node itself; a null node or an unknown path changes nothing.
void SetText(Object* node, std::string_view child, std::string value) {
  Object* at = node && !child.empty() ? node->Find(child) : node;
  if (at) SetText(kit::TextOf(at), std::move(value));
}

std::string TextAt(Object* node, std::string_view child) {
  Object* at = node && !child.empty() ? node->Find(child) : node;
  const ui::Text* t = at ? kit::TextOf(at) : nullptr;
  return t ? t->text() : std::string();
}

// The caption goes to the child named "Text"; a button without one still gets its interactable
// state.
void SetButton(Object* button, std::string caption, bool interactable) {
  if (!button) return;
  if (Object* label = button->Find("Text")) SetText(label->GetComponent<ui::Text>(), std::move(caption));
  const auto* tone = button->GetComponent<ButtonTone>();
  kit::SetInteractable(button, interactable, tone ? tone->tone : kit::Tone::Neutral);
}

void Bind(Object* button, std::function<void()> fn) { kit::OnClick(button, std::move(fn)); }

ui::Image* Picture(Object* parent, std::string name, float left, float top, float w, float h, std::string sprite) {
  return kit::Picture(kit::Node(std::move(name), parent, left, top, w, h), SpriteOr(std::move(sprite)));
}

// Looks for the .png on disk but returns the name without the extension, as it came in.
std::string SpriteOr(std::string sprite) {
  if (sprite.empty() || !engine::Files::Exists(engine::Resources::PathOf(sprite + ".png"))) return "Sprite/unknown";
  return sprite;
}

std::string HeadSprite(int icon) { return SpriteOr("Sprite/Head/" + std::to_string(icon)); }

}  // namespace screen
