// A unit of the world bound to its root (T0). The root outlives every unit, since the
// units live in registries the root owns; the link is set once and never changes.
#pragma once

#include "framework/GameData.h"

template <typename T0, typename T1, typename T2>
class ViceData : public GameData {
 public:
  T0* Main() const { return main; }

 protected:
  explicit ViceData(T0* main) : main(main) {}

  T0* const main;
};
