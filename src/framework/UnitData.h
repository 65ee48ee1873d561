// A unit of the world bound to the game root T (a BaseData). Units override the daily,
// monthly and yearly hooks they need; their registry calls them.
#pragma once

#include "framework/DateMgr.h"
#include "framework/EventMgr.h"
#include "framework/ViceData.h"

template <typename T>
class UnitData : public ViceData<T, DateMgr, ::EventMgr> {
 public:
  explicit UnitData(T* main) : ViceData<T, DateMgr, ::EventMgr>(main) {}

  virtual void NextDay() {}
  virtual void NextMonth() {}
  virtual void NextYear() {}
};
