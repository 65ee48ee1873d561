// A calendar of whole months (yyyymm), of the same shape as the day calendar.
#pragma once

#include "framework/GameNotifyEvent.h"
#include "framework/ITimeMgr.h"

// Advances a year and month by one month per Work call and notifies subscribers, keeping the
// combined yyyymm number in step with both parts. Init sets the date without raising either event.
class MonthMgr : public ITimeMgr {
 public:
  MonthMgr() = default;
  MonthMgr(const MonthMgr&) = delete;
  MonthMgr& operator=(const MonthMgr&) = delete;

  DateChangeEvent OnMonthChange;
  DateChangeEvent OnYearChange;

  int CurrentYear() const { return _current_year; }
  int CurrentMonth() const { return _current_month; }
  int CurrentDate() const override { return _current_date; }

  void Init(int date) {
    // 202403 splits into month 3 and year 2024; the parts are not range-checked.
    _current_month = date % 100;
    _current_year = date / 100;
    _current_date = date;
  }
  void Init(int year, int month, int /*day*/) {
    _current_year = year;
    _current_month = month;
    _current_date = year * 100 + month;
  }
  void Work() {
    if (_current_month + 1 >= 13) {
      _current_year += 1;
      _current_month = 1;
      _current_date = _current_year * 100 + _current_month;
      // All three fields already hold the new date when handlers run, and year handlers run before
      // month handlers: 202312 becomes 202401 first.
      OnYearChange.Invoke();
      OnMonthChange.Invoke();
    } else {
      _current_month += 1;
      _current_date = _current_year * 100 + _current_month;
      OnMonthChange.Invoke();
    }
  }

 private:
  int _current_year = 0;
  int _current_month = 0;
  int _current_date = 0;
};
