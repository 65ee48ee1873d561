/*
 * Serves list rows out of a node's children. An index that has a child gives that child back; past
 * the end, the row is cloned from a sibling or made from a prefab, depending on the overload.
 */
#include "framework/TransformEx.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Template.h"

namespace TransformEx {

namespace {

engine::Object* ChildAt(engine::Object* node, int index) {
  // A negative index is turned away before the cast, which would make it a huge unsigned number.
  if (!node || index < 0) return nullptr;
  return node->GetChild(static_cast<std::size_t>(index));
}

}  // namespace

void HideChilds(engine::Object* node) {
  if (!node) return;
  for (std::size_t i = 0; i < node->ChildCount(); ++i) node->GetChild(i)->SetActive(false);
}

void HideChild(engine::Object* node, int index) {
  if (engine::Object* c = ChildAt(node, index)) c->SetActive(false);
}

engine::Object* GetChildEx(engine::Object* node, int index) {
  engine::Object* c = ChildAt(node, index);
  if (c) c->SetActive(true);
  return c;
}

engine::Object* GetChildEx(engine::Object* node, int index, int refer) {
  if (!node || index < 0) {
    engine::Log::Error("GetChildEx: no row " + std::to_string(index));
    return nullptr;
  }
  if (engine::Object* c = ChildAt(node, index)) {
    c->SetActive(true);
    return c;
  }
  engine::Object* tmpl = ChildAt(node, refer);
  if (!tmpl) {
    engine::Log::Error("GetChildEx: '" + node->name() + "' has no template row " + std::to_string(refer));
    return nullptr;
  }
  // The copy goes last whatever the index: with 3 children, asking for row 7 creates row 3. Rows
  // are therefore to be asked for in ascending order.
  return engine::ui::CloneTemplate(tmpl, node);  // active, scale 1, position 0
}

engine::Object* GetChildEx(engine::Object* node, int index, std::string_view path) {
  if (!node || index < 0) {
    engine::Log::Error("GetChildEx: no row " + std::to_string(index));
    return nullptr;
  }
  // Unlike the other overloads, this one leaves the active flag of an existing child alone.
  if (engine::Object* c = ChildAt(node, index)) return c;
  return engine::ui::InstantiatePrefab(path, node);
}

}  // namespace TransformEx
