#include "channel/Base/ListForm.h"

#include <utility>

namespace chnl {

void ListForm::SetClose(Action action) {
  if (!CloseBtn) return;
  CloseBtn->onClick.RemoveAll();
  CloseBtn->onClick.Add(std::move(action));
}

void ListForm::Build(const std::string& form, const std::string& row_name, engine::ui::NodeBuilder row) {
  form_ = form;
  engine::Ref<ListForm> me(this);
  modal_ = panel::MakeModal(object(), panel::FormText(form, "Title"), true,
                            [me]() -> engine::ui::Button* { return me ? me->CloseBtn : nullptr; });
  CloseBtn = panel::AddAction(modal_, "CloseBtn", panel::FormText(form, "CloseBtn"), panel::kNeutral, 0, 1);
  ListPanel = panel::AddList(modal_, row_name, std::move(row));
  Layout();
}

bool HasMembers(const JsonValue* value, std::initializer_list<const char*> names, const char* who) {
  if (!value || !value->IsTable()) {
    LogTool::Warn(std::string(who) + ": an entry that is no object was dropped");
    return false;
  }
  for (const char* name : names) {
    if (!value->Has(name)) {
      LogTool::Warn(std::string(who) + ": an entry without \"" + name + "\" was dropped");
      return false;
    }
  }
  return true;
}

}  // namespace chnl
