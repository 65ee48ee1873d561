// A calendar of quarters (year × 100 + quarter 1..4).
#pragma once

#include "framework/GameNotifyEvent.h"
#include "framework/ITimeMgr.h"

// Advances a year and quarter by one quarter per Work call and notifies subscribers, keeping the
// combined number in step with both parts. Init sets the date without raising either event.
class QuarMgr : public ITimeMgr {
 public:
  QuarMgr() = default;
  QuarMgr(const QuarMgr&) = delete;
  QuarMgr& operator=(const QuarMgr&) = delete;

  DateChangeEvent OnQuarChange;
  DateChangeEvent OnYearChange;

  int CurrentYear() const { return _current_year; }
  int CurrentQuar() const { return _current_quar; }
  int CurrentDate() const override { return _current_date; }

  void Init(int date) {
    // 202403 splits into quarter 3 and year 2024; the parts are not range-checked.
    _current_quar = date % 100;
    _current_year = date / 100;
    _current_date = date;
  }
  void Init(int year, int quar, int /*day*/) {
    _current_year = year;
    _current_quar = quar;
    _current_date = year * 100 + quar;
  }
  void Work() {
    if (_current_quar + 1 >= 5) {
      _current_year += 1;
      _current_quar = 1;
      _current_date = _current_year * 100 + _current_quar;
      // The fields are updated before any handler runs, and year handlers come before quarter
      // handlers: 202304 becomes 202401 first.
      OnYearChange.Invoke();
      OnQuarChange.Invoke();
    } else {
      _current_quar += 1;
      _current_date = _current_year * 100 + _current_quar;
      OnQuarChange.Invoke();
    }
  }

 private:
  int _current_year = 0;
  int _current_quar = 0;
  int _current_date = 0;
};
