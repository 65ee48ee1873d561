/*
 * Gives its own object a button whose click closes the panel, and the first child a button with no
 * handler, which catches the taps that land on the content.
 */
#include "shell/BlankBtn.h"

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/ViewControl.h"

void BlankBtn::OnCreate() {
  engine::Object* obj = object();
  engine::ui::EnsureRect(obj);
  auto* btn = obj->GetComponent<engine::ui::Button>();
  if (!btn) btn = obj->AddComponent<engine::ui::Button>();
  engine::Ref<BlankBtn> self(this);
  btn->onClick.Add([self] {
    if (BlankBtn* b = self.Get()) b->OnBlankClick();
  });
  if (engine::Object* content = obj->GetChild(0)) {
    engine::ui::EnsureRect(content);
    auto* blocker = content->GetComponent<engine::ui::Button>();
    if (!blocker) {
      blocker = content->AddComponent<engine::ui::Button>();
      blocker->transition = false;
    }
  }
}

void BlankBtn::OnBlankClick() {
  // A view or form is closed through its own method, so a form's close action still runs; with
  // neither, the object is just switched off.
  if (auto* view = GetComponent<ViewControl>()) {
    view->Hide();
  } else if (auto* form = GetComponent<FormControl>()) {
    form->Close();
  } else {
    object()->SetActive(false);
  }
}
