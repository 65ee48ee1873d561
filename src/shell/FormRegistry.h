// Screens by name. Each screen registers a builder under its name; the shell builds
// every registered screen, hidden, into the scene and opens them by name, so it needs
// no screen's header. A builder makes the screen's object (named after the screen)
// under the given parent, with its FormControl, and returns that control.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "framework/Json.h"
#include "shell/FormControl.h"

class FormRegistry {
 public:
  using Builder = std::function<FormControl*(engine::Object* parent)>;

  static FormRegistry& Instance();

  // A later builder under the same name replaces the earlier one.
  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Builds every registered screen that is not built yet under parent, each hidden.
  void BuildAll(engine::Object* parent);
  // The built screen of that name (null when unknown or not built, or destroyed).
  FormControl* Find(std::string_view name) const;
  // Opens the named screen; false (and an error logged) when there is none.
  bool Open(std::string_view name, JsonObjectPtr param, std::function<void()> close = nullptr);
  // Forgets the built screens (their objects go with their scene) and, with
  // `builders`, the registrations too (tests).
  void Reset(bool builders = false);

 private:
  struct Entry {
    std::string name;
    Builder builder;
    engine::Ref<FormControl> built;
  };
  std::vector<Entry> entries_;
};

// Registers a screen from a static initialiser: `static FormRegistrar reg("Name", fn);`
// A static library drops object files nothing refers to, initialisers included: the
// executable links the screens' library whole (or calls a registering function).
struct FormRegistrar {
  FormRegistrar(std::string name, FormRegistry::Builder builder) {
    FormRegistry::Instance().Register(std::move(name), std::move(builder));
  }
};

// The usual builder: an object named `name`, inactive, carrying a new T.
template <class T>
T* BuildForm(engine::Object* parent, std::string name) {
  engine::Object* obj = engine::Object::Create(std::move(name), parent, false);
  return obj->AddComponent<T>();
}
