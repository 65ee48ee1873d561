#include "framework/DateMgr.h"

void DateMgr::Init(int date) {
  _current_day = date % 100;
  _current_month = date / 100 - (date / 10000) * 100;
  _current_year = date / 10000;
  _current_date = date;
}

void DateMgr::Init(int year, int month, int day) {
  _current_year = year;
  _current_month = month;
  _current_day = day;
  _current_date = year * 10000 + month * 100 + day;
}

int DateMgr::GetDayByMonth(int year, int month) {
  if (IsBigMonth(month)) return 31;
  if (IsSmallMonth(month)) return 30;
  return IsLeapYear(year) ? 29 : 28;
}

int DateMgr::GetSurplusDay() const {
  int days = GetDayByMonth() - _current_day;
  for (int m = _current_month + 1; m <= 12; ++m) days += GetDayByMonth(m);
  return days;
}

void DateMgr::Work() {
  const int m = _current_month;
  bool new_year = false;
  bool new_month = false;
  // The limit is one past the month's last day; only a 31-day month ends the year.
  int limit = IsBigMonth(m) ? 32 : IsSmallMonth(m) ? 31 : (IsLeapYear(_current_year) ? 30 : 29);
  if (_current_day + 1 < limit) {
    _current_day += 1;
  } else {
    _current_day = 1;
    new_month = true;
    if (IsBigMonth(m) && m + 1 >= 13) {
      _current_year += 1;
      _current_month = 1;
      new_year = true;
    } else {
      _current_month = m + 1;
    }
  }
  _current_date = _current_year * 10000 + _current_month * 100 + _current_day;
  if (new_year) OnYearChange.Invoke();
  if (new_month) OnMonthChange.Invoke();
  OnDayChange.Invoke();
}
