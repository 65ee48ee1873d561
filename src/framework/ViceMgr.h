// A registry of units (T3) by integer id, bound to the root. It owns its units; other
// units refer to them by id and look them up again when they need them. The map keeps
// insertion order (the saved order after a load), and every walk follows it.
#pragma once

#include <memory>

#include "framework/Ordered.h"
#include "framework/ViceData.h"

template <typename T0, typename T1, typename T2, typename T3>
class ViceMgr : public ViceData<T0, T1, T2> {
 public:
  using Map = OrderedMap<int, std::unique_ptr<T3>>;

  // The map itself; storing under an existing id replaces that unit in its place.
  Map& Datas() { return datas; }
  const Map& Datas() const { return datas; }

  // The unit under the id, or null; never inserts.
  virtual T3* GetData(int id) const {
    auto* slot = datas.Find(id);
    return slot ? slot->get() : nullptr;
  }
  // Drops the unit under the id, if any; the unit is not told.
  virtual void Remove(int id) { datas.Erase(id); }
  void Reset() override { datas.Clear(); }

 protected:
  explicit ViceMgr(T0* main) : ViceData<T0, T1, T2>(main) {}

  Map datas;
};
