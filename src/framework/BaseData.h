// The root of a game over the day calendar and the event queue. At construction it
// subscribes its NextYear, NextMonth and NextDay hooks to the calendar, so the root's
// own advance runs before anything subscribed later (the HUD, the monthly save).
#pragma once

#include "framework/DateMgr.h"
#include "framework/EventMgr.h"
#include "framework/MainData.h"

class BaseData : public MainData<DateMgr, ::EventMgr> {
 public:
  BaseData() {
    time_mgr->OnDayChange.Add(this, &BaseData::NextDay);
    time_mgr->OnMonthChange.Add(this, &BaseData::NextMonth);
    time_mgr->OnYearChange.Add(this, &BaseData::NextYear);
  }
  ~BaseData() override {
    time_mgr->OnDayChange.RemoveAll(this);
    time_mgr->OnMonthChange.RemoveAll(this);
    time_mgr->OnYearChange.RemoveAll(this);
  }

 protected:
  virtual void NextDay() {}
  virtual void NextMonth() {}
  virtual void NextYear() {}
};
