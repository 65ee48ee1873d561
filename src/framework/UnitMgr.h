// A registry of units T1 bound to the game root T0, passing the day, month and year on
// to every unit in insertion order. The pass walks a snapshot of the ids and looks each
// one up again, so a unit that drops or adds units during the pass cannot break it: a
// dropped unit is skipped, an added one waits for the next pass. Between two units a
// day played in slices may stop until the next frame.
#pragma once

#include <vector>

#include "framework/DateMgr.h"
#include "framework/EventMgr.h"
#include "framework/SlicedWork.h"
#include "framework/ViceMgr.h"

template <typename T0, typename T1>
class UnitMgr : public ViceMgr<T0, DateMgr, ::EventMgr, T1> {
  using Base = ViceMgr<T0, DateMgr, ::EventMgr, T1>;

 public:
  explicit UnitMgr(T0* main) : Base(main) {}

  virtual void NextDay() { Pass([](T1& unit) { unit.NextDay(); }); }
  virtual void NextMonth() { Pass([](T1& unit) { unit.NextMonth(); }); }
  virtual void NextYear() { Pass([](T1& unit) { unit.NextYear(); }); }

 private:
  // The hook is called on T1 itself: for a final class the call is direct, without
  // reading each record's table of calls.
  template <typename Hook>
  void Pass(Hook hook) {
    const std::vector<int> ids = this->datas.Keys();
    for (int id : ids) {
      if (T1* unit = this->GetData(id)) hook(*unit);
      SlicedWork::Yield();
    }
  }
};
