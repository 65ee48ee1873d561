// What the three list panels of the channel (links, recommended games, credentials)
// share: a closable modal with a close button in its action bar, a list "ListPanel"
// whose first child is the row template, and filling rows in order.
#pragma once

#include <cstddef>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "channel/Base/LogTool.h"
#include "channel/Base/PanelKit.h"
#include "channel/Base/ServHandler.h"
#include "engine/Component.h"

namespace chnl {

class ListForm : public engine::Component {
 public:
  engine::ui::Button* CloseBtn = nullptr;
  engine::Object* ListPanel = nullptr;

  // Removes every listener of the close button and adds the action.
  void SetClose(Action action);

 protected:
  // Lays the panel out on its object (the backdrop under the canvas).
  void Build(const std::string& form, const std::string& row_name, engine::ui::NodeBuilder row);
  // Hides every row; then Row(i) for each entry shows row i (the template copied
  // when there are fewer rows), and Layout stacks the shown ones.
  void HideRows() { panel::HideRows(ListPanel); }
  engine::Object* Row(std::size_t i) { return panel::ListRow(ListPanel, i); }
  void Layout() { panel::LayoutList(modal_, ListPanel, panel::FormText(form_, "EmptyDesc")); }
  // Shows the entries in order, one row each (its Page's Init), and lays them out.
  template <class Page, class Entries>
  void Fill(const Entries& list) {
    HideRows();
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (engine::Object* row = Row(i)) row->GetComponent<Page>()->Init(list[i]);
    }
    Layout();
  }

 private:
  panel::Modal modal_;
  std::string form_;
};

// Creates the panel `T` (a ListForm or another panel component with a Build of its
// own) as a new object under the canvas, named after the panel.
template <class T>
T* CreatePanel(engine::Object* canvas, const char* name) {
  engine::Object* root = engine::Object::Create(name, canvas);
  return root->AddComponent<T>();
}

// Whether a list element is an object with every one of the names; when not, the
// element is dropped with a warning naming `who` and what was missing.
bool HasMembers(const JsonValue* value, std::initializer_list<const char*> names, const char* who);

// The entries of a list reply {"data": [...]}, each element through T::Parse (null
// results left out), in reply order; nothing for another shape. A reply that cannot
// be read is logged under `who`.
template <class T>
std::vector<std::shared_ptr<T>> ParseEntries(const std::string& text, const char* who) {
  std::vector<std::shared_ptr<T>> out;
  try {
    JsonValue reply = JsonTool::jsonDecode(text);
    const JsonValue* list = reply.Find("data");
    if (!list || !list->IsList()) return out;
    for (const JsonValue& item : list->AsList()) {
      if (auto entry = T::Parse(&item)) out.push_back(std::move(entry));
    }
  } catch (const std::exception& e) {
    LogTool::Error(std::string(who) + ".Parse: " + e.what());
  }
  return out;
}

}  // namespace chnl
