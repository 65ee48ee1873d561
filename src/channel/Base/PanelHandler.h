// The part of a panel service that shows its panel: find "Canvas", put the panel on
// it (a panel still shown from an earlier call is replaced), and close it again. The
// close action belongs to the panel it was given to, so a press on a panel that was
// replaced meanwhile closes nothing.
#pragma once

#include <utility>

#include "channel/Base/ListForm.h"
#include "channel/Base/PanelKit.h"
#include "engine/Ref.h"

namespace chnl {

template <class Base, class Form>
class PanelHandler : public Base {
 protected:
  // The new panel (a Form, or a kind of it), or null (after "没有找到Canvas") when
  // there is no canvas.
  template <class F = Form>
  F* OpenForm(const char* name) {
    engine::Object* canvas = panel::FindCanvas();
    if (!canvas) return nullptr;
    DestroyForm();
    F* form = CreatePanel<F>(canvas, name);
    form_ = engine::Ref<Form>(form);
    return form;
  }
  // Shows a list panel with `list` until the player closes it; reports at once when
  // there is no canvas.
  template <class List>
  void OpenList(const char* name, const List& list) {
    Form* form = OpenForm(name);
    if (!form) {
      this->Back();
      return;
    }
    form->SetClose(CloseAction());
    form->ShowData(list);
  }
  // The close action for the panel shown now.
  Action CloseAction() {
    engine::Ref<PanelHandler> self(this);
    engine::Ref<Form> form = form_;
    return [self, form] {
      if (self && form && self->form_ == form) self->CloseHandle();
    };
  }
  // Destroys the panel (at the end of the frame: it closes from inside its own
  // button) and reports back.
  void CloseHandle() {
    DestroyForm();
    this->Back();
  }
  void DestroyForm() {
    if (Form* form = form_.Get()) form->object()->Destroy();
    form_.Reset();
  }
  Form* ShownForm() const { return form_.Get(); }

 private:
  engine::Ref<Form> form_;
};

}  // namespace chnl
