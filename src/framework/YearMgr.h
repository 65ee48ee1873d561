// A calendar of whole years; its date is the year itself.
#pragma once

#include "framework/GameNotifyEvent.h"
#include "framework/ITimeMgr.h"

class YearMgr : public ITimeMgr {
 public:
  YearMgr() = default;
  YearMgr(const YearMgr&) = delete;
  YearMgr& operator=(const YearMgr&) = delete;

  DateChangeEvent OnYearChange;

  int CurrentYear() const { return _current_year; }
  int CurrentDate() const override { return _current_year; }

  void Init(int year) { _current_year = year; }
  void Work() {
    _current_year += 1;
    OnYearChange.Invoke();
  }

 private:
  int _current_year = 0;
};
