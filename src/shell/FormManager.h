// The set of open screens. Any open screen holds the game: the day clock and the
// event dispatcher take no step while CheckOpen is true.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Ref.h"

class FormControl;

class FormManager {
 public:
  static FormManager& Instance();

  void FormOpen(FormControl* form);
  void FormClose(FormControl* form);
  bool CheckOpen() const;
  bool IsOpen(const FormControl* form) const;
  std::size_t OpenCount() const;
  void Init() { _show_set.clear(); }

 private:
  // Weak, so a screen destroyed while open (a scene change) cannot hold the game.
  std::vector<engine::Ref<FormControl>> _show_set;
};
