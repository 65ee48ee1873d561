// Packing and unpacking of dates (yyyymmdd, yyyymm), Unix time stamps and the local
// time zone.
#pragma once

#include <chrono>
#include <cstdint>

namespace TimeTool {

// A moment as the device's local clock shows it.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

constexpr int DateToInt(int year, int month, int day) { return year * 10000 + month * 100 + day; }
constexpr int DateToInt(int year, int month) { return year * 100 + month; }
int DateToInt(std::chrono::year_month_day date);
int DateToInt(std::chrono::sys_days date);
int DateToInt(const LocalTime& time);

constexpr void IntToDate(int date, int& year, int& month, int& day) {
  year = date / 10000;
  month = date / 100 - year * 100;
  day = date % 100;
}
constexpr void IntToDate(int date, int& year, int& month) {
  month = date % 100;
  year = date / 100;
}

// Seconds since 1970-01-01 00:00 UTC, rounded to the nearest second (ties to even).
std::int64_t GetStamp();
std::int64_t GetStamp(std::chrono::system_clock::time_point time);
// A local time is converted to UTC first.
std::int64_t GetStamp(const LocalTime& time);
// The moment stamp seconds after 1970-01-01 00:00 UTC, in local time.
LocalTime GetTime(std::int64_t stamp);
// Whole hours of the local zone's current offset from UTC, truncated toward zero.
int GetZone();

}  // namespace TimeTool
