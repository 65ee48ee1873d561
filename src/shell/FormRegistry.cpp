/*
 * Maps names to builders and to the screens they made. Builders are registered first, BuildAll
 * turns them into hidden forms, and Find and Open work only on what has been built.
 */
#include "shell/FormRegistry.h"

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

FormRegistry& FormRegistry::Instance() {
  // Made on first use, so a registrar in another source file can call it during static
  // initialisation, whatever the order.
  static FormRegistry* registry = new FormRegistry();
  return *registry;
}

void FormRegistry::Register(std::string name, Builder builder) {
  for (auto& e : entries_) {
    if (e.name == name) {
      // Only the builder changes: a screen already built stays in use until it is destroyed or
      // Reset forgets it.
      e.builder = std::move(builder);
      return;
    }
  }
  entries_.push_back(Entry{std::move(name), std::move(builder), {}});
}

bool FormRegistry::Has(std::string_view name) const {
  for (const auto& e : entries_) {
    if (e.name == name) return true;
  }
  return false;
}

std::vector<std::string> FormRegistry::Names() const {
  std::vector<std::string> out;
  for (const auto& e : entries_) out.push_back(e.name);
  return out;
}

void FormRegistry::BuildAll(engine::Object* parent) {
  for (auto& e : entries_) {
    // A repeated call leaves living screens alone and builds again those that were destroyed or
    // forgotten.
    if (e.built.Alive() || !e.builder) continue;
    FormControl* form = e.builder(parent);
    if (!form) {
      engine::Log::Error("screen '" + e.name + "' was not built");
      continue;
    }
    engine::ui::EnsureRect(form->object());
    // Screens start hidden until they are opened.
    if (form->object()->ActiveSelf()) form->object()->SetActive(false);
    e.built = form;
  }
}

FormControl* FormRegistry::Find(std::string_view name) const {
  for (const auto& e : entries_) {
    if (e.name == name) return e.built.Get();
  }
  return nullptr;
}

bool FormRegistry::Open(std::string_view name, JsonObjectPtr param, std::function<void()> close) {
  FormControl* form = Find(name);
  if (!form) {
    engine::Log::Error("no screen named '" + std::string(name) + "'");
    return false;
  }
  form->Open(std::move(param), std::move(close));
  return true;
}

void FormRegistry::Reset(bool builders) {
  if (builders) {
    entries_.clear();
    return;
  }
  for (auto& e : entries_) e.built.Reset();
}
