/*
 * Keeps weak references to the open forms, each at most once, and answers whether one is still
 * alive. FormControl enters and removes itself; destroyed forms do not count and are swept out
 * when a form is next entered or removed.
 */
#include "shell/FormManager.h"

#include <algorithm>

#include "shell/FormControl.h"

FormManager& FormManager::Instance() {
  // Never deleted, so it can still be used while static objects are being destroyed.
  static FormManager* _instance = new FormManager();
  return *_instance;
}

void FormManager::FormOpen(FormControl* form) {
  if (!form || IsOpen(form)) return;
  std::erase_if(_show_set, [](const auto& r) { return !r.Alive(); });
  _show_set.emplace_back(form);
}

void FormManager::FormClose(FormControl* form) {
  std::erase_if(_show_set, [form](const auto& r) { return !r.Alive() || r.Get() == form; });
}

bool FormManager::CheckOpen() const { return OpenCount() > 0; }

bool FormManager::IsOpen(const FormControl* form) const {
  return std::any_of(_show_set.begin(), _show_set.end(), [form](const auto& r) { return r.Alive() && r.Get() == form; });
}

std::size_t FormManager::OpenCount() const {
  return static_cast<std::size_t>(std::count_if(_show_set.begin(), _show_set.end(), [](const auto& r) { return r.Alive(); }));
}
