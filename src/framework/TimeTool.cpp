/*
 * Converts between calendar dates, local clock times and Unix stamps. The date overloads all end
 * in the packing of year, month and day from the header, while the local conversions go through
 * the C library and so follow the time zone set for the process.
 */
#include "framework/TimeTool.h"

#include <ctime>

namespace TimeTool {

int DateToInt(std::chrono::year_month_day date) {
  return DateToInt(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                   static_cast<int>(static_cast<unsigned>(date.day())));
}

int DateToInt(std::chrono::sys_days date) { return DateToInt(std::chrono::year_month_day(date)); }

int DateToInt(const LocalTime& time) { return DateToInt(time.year, time.month, time.day); }

std::int64_t GetStamp() { return GetStamp(std::chrono::system_clock::now()); }

std::int64_t GetStamp(std::chrono::system_clock::time_point time) {
  // std::chrono::round breaks ties toward the even neighbour.
  return std::chrono::round<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::int64_t GetStamp(const LocalTime& time) {
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
  tm.tm_year = time.year - 1900;
  tm.tm_mon = time.month - 1;
  tm.tm_mday = time.day;
  tm.tm_hour = time.hour;
  tm.tm_min = time.minute;
  tm.tm_sec = time.second;
  // A negative flag lets mktime work out whether daylight saving time applies at that moment.
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

LocalTime GetTime(std::int64_t stamp) {
  std::time_t t = static_cast<std::time_t>(stamp);
  std::tm tm{};
  localtime_r(&t, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

int GetZone() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // The offset is in seconds: 19800 (+5:30) gives 5 and -12600 (-3:30) gives -3.
  return static_cast<int>(tm.tm_gmtoff / 3600);
}

}  // namespace TimeTool
