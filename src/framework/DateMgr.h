// The game's day calendar: holds the current date, moves it one day at a time and
// tells its subscribers, after the date has moved, that a new year, month and day
// began (in that order). Nothing is validated: a day past its month's end rolls to the
// 1st of the next month, and a month outside 1..12 is measured as February.
#pragma once

#include "framework/GameNotifyEvent.h"
#include "framework/ITimeMgr.h"

class DateMgr : public ITimeMgr {
 public:
  DateMgr() = default;
  DateMgr(const DateMgr&) = delete;
  DateMgr& operator=(const DateMgr&) = delete;

  DateChangeEvent OnDayChange;
  DateChangeEvent OnMonthChange;
  DateChangeEvent OnYearChange;

  int CurrentYear() const { return _current_year; }
  int CurrentMonth() const { return _current_month; }
  int CurrentDay() const { return _current_day; }
  int CurrentDate() const override { return _current_date; }

  // From yyyymmdd; raises nothing.
  void Init(int date);
  // From its parts; raises nothing.
  void Init(int year, int month, int day);
  // Advances one day, then raises the year, month and day notifications that apply.
  void Work();

  int GetDayByYear() const { return GetDayByYear(_current_year); }
  static int GetDayByYear(int year) { return IsLeapYear(year) ? 366 : 365; }
  static int GetDayByMonth(int year, int month);
  int GetDayByMonth(int month) const { return GetDayByMonth(_current_year, month); }
  int GetDayByMonth() const { return GetDayByMonth(_current_year, _current_month); }
  // Days of the current year still to come after today (0 on 31 December).
  int GetSurplusDay() const;

  static bool IsLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }
  static bool IsBigMonth(int month) {
    return month == 1 || month == 3 || month == 5 || month == 7 || month == 8 || month == 10 || month == 12;
  }
  static bool IsSmallMonth(int month) { return month == 4 || month == 6 || month == 9 || month == 11; }

 private:
  int _current_year = 0;
  int _current_month = 0;
  int _current_day = 0;
  int _current_date = 0;
};
