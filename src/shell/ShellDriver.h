// The test driver with the shell's screens: opens a screen by name with its
// parameter table and close action, and tells which screens are open.
#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Driver.h"
#include "framework/Json.h"
#include "shell/FormControl.h"
#include "shell/FormManager.h"
#include "shell/FormRegistry.h"

class ShellDriver : public engine::ui::Driver {
 public:
  using Driver::Driver;

  bool Open(std::string_view name, JsonObjectPtr param = nullptr, std::function<void()> close = nullptr) {
    return FormRegistry::Instance().Open(name, std::move(param), std::move(close));
  }
  bool IsOpen(std::string_view name) const {
    const FormControl* f = FormRegistry::Instance().Find(name);
    return f && FormManager::Instance().IsOpen(f);
  }
  bool AnyOpen() const { return FormManager::Instance().CheckOpen(); }
  template <class T>
  T* Screen(std::string_view name) const {
    return dynamic_cast<T*>(FormRegistry::Instance().Find(name));
  }
};
