/*
 * Checks the day, month, quarter and year calendars, the packing of dates into ints, and the
 * subscription rules of GameNotifyEvent. Init sets a calendar without notifying, and Work moves it
 * by one unit, updating the date first and then notifying from the year down to the finest unit
 * that changed. Recorder writes down the date each handler sees, so both the order and the moment
 * of the calls are compared. The event tests use addresses as owner keys, which decide what Remove
 * takes away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DateMgr.h"
#include "framework/GameNotifyEvent.h"
#include "framework/MonthMgr.h"
#include "framework/QuarMgr.h"
#include "framework/TimeTool.h"
#include "framework/YearMgr.h"

namespace {

// Records each notification with the date the calendar shows while it runs.
struct Recorder {
  std::vector<std::string> log;
  // The handlers keep this and a reference to d, so the recorder must stay in place for as long as
  // the calendar can notify.
  void Watch(DateMgr& d) {
    d.OnYearChange.Add(this, [this, &d] { log.push_back("Y" + std::to_string(d.CurrentDate())); }, 1);
    d.OnMonthChange.Add(this, [this, &d] { log.push_back("M" + std::to_string(d.CurrentDate())); }, 2);
    d.OnDayChange.Add(this, [this, &d] { log.push_back("D" + std::to_string(d.CurrentDate())); }, 3);
  }
};

struct WorkCase {
  int from;
  int to;
  std::vector<std::string> notes;
};

TEST(DateMgrTest, WorkMovesOneDayAndNotifiesYearMonthDay) {
  // The February rows cover the leap rule: 2024 and 2000 have a 29th, while 2023 and 2100 do not,
  // since a century year must be divisible by 400.
  const std::vector<WorkCase> cases = {
      {20231231, 20240101, {"Y20240101", "M20240101", "D20240101"}},
      {20240228, 20240229, {"D20240229"}},
      {20240229, 20240301, {"M20240301", "D20240301"}},
      {20230228, 20230301, {"M20230301", "D20230301"}},
      {21000228, 21000301, {"M21000301", "D21000301"}},
      {20000228, 20000229, {"D20000229"}},
      {20230430, 20230501, {"M20230501", "D20230501"}},
      {20230115, 20230116, {"D20230116"}},
      {20231130, 20231201, {"M20231201", "D20231201"}},
      // Unchecked input: a day past the month's end rolls over; month 13 counts as February.
      {20230435, 20230501, {"M20230501", "D20230501"}},
      {20231328, 20231401, {"M20231401", "D20231401"}},
  };
  for (const auto& c : cases) {
    DateMgr d;
    Recorder r;
    r.Watch(d);
    d.Init(c.from);
    EXPECT_TRUE(r.log.empty()) << c.from;
    d.Work();
    EXPECT_EQ(d.CurrentDate(), c.to) << c.from;
    // Rebuilds the packed date from its parts so that the two views cannot drift apart: 2024 *
    // 10000 + 3 * 100 + 1 = 20240301.
    EXPECT_EQ(d.CurrentYear() * 10000 + d.CurrentMonth() * 100 + d.CurrentDay(), c.to) << c.from;
    EXPECT_EQ(r.log, c.notes) << c.from;
  }
}

TEST(DateMgrTest, RunsAFullYearWithoutSubscribers) {
  DateMgr d;
  d.Init(2024, 1, 1);
  // 2024 is a leap year, so it takes 366 steps to get from one January 1 to the next. Init then
  // reuses the same object for a year of 365.
  for (int i = 0; i < 366; ++i) d.Work();
  EXPECT_EQ(d.CurrentDate(), 20250101);
  d.Init(2023, 1, 1);
  for (int i = 0; i < 365; ++i) d.Work();
  EXPECT_EQ(d.CurrentDate(), 20240101);
}

TEST(DateMgrTest, MonthLengthsAndDaysLeft) {
  DateMgr d;
  d.Init(20230101);
  EXPECT_EQ(d.GetDayByMonth(2023, 4), 30);
  EXPECT_EQ(d.GetDayByMonth(2024, 2), 29);
  EXPECT_EQ(d.GetDayByMonth(2100, 2), 28);
  // Arguments left out come from the current date, 20230101: February is taken in 2023, and the
  // call with none gives January's 31 days.
  EXPECT_EQ(d.GetDayByMonth(2), 28);
  EXPECT_EQ(d.GetDayByMonth(), 31);
  EXPECT_EQ(d.GetDayByYear(), 365);
  EXPECT_EQ(DateMgr::GetDayByYear(2000), 366);
  // Counts the days after the current one: 365 - 1 = 364. For 20240301 the day of the year is 31 +
  // 29 + 1 = 61, and 366 - 61 = 305.
  EXPECT_EQ(d.GetSurplusDay(), 364);
  d.Init(20231231);
  EXPECT_EQ(d.GetSurplusDay(), 0);
  d.Init(20240301);
  EXPECT_EQ(d.GetSurplusDay(), 305);
}

TEST(DateMgrTest, CoarseCalendarsRaiseYearBeforeTheirUnit) {
  std::vector<std::string> log;
  MonthMgr m;
  m.OnYearChange.Add(&log, [&] { log.push_back("Y" + std::to_string(m.CurrentDate())); });
  m.OnMonthChange.Add(&log, [&] { log.push_back("M" + std::to_string(m.CurrentDate())); });
  m.Init(202312);
  m.Work();
  m.Work();
  EXPECT_EQ(log, (std::vector<std::string>{"Y202401", "M202401", "M202402"}));

  log.clear();
  QuarMgr q;
  q.OnYearChange.Add(&log, [&] { log.push_back("Y" + std::to_string(q.CurrentDate())); });
  q.OnQuarChange.Add(&log, [&] { log.push_back("Q" + std::to_string(q.CurrentDate())); });
  // The third value leaves no trace in the packed date, which is year and quarter: 202303 is
  // followed by 202304, then 202401 with a year notice.
  q.Init(2023, 3, 99);
  q.Work();
  q.Work();
  EXPECT_EQ(log, (std::vector<std::string>{"Q202304", "Y202401", "Q202401"}));

  YearMgr y;
  int years = 0;
  y.OnYearChange.Add(&years, [&] { ++years; });
  y.Init(2023);
  y.Work();
  EXPECT_EQ(y.CurrentDate(), 2024);
  EXPECT_EQ(years, 1);
}

TEST(TimeToolTest, PacksAndUnpacksDates) {
  int y = 0, m = 0, d = 0;
  TimeTool::IntToDate(20240305, y, m, d);
  EXPECT_EQ((std::vector<int>{y, m, d}), (std::vector<int>{2024, 3, 5}));
  EXPECT_EQ(TimeTool::DateToInt(2024, 3, 5), 20240305);
  // With two outputs the number is read as year and month, so the last two digits are the month.
  TimeTool::IntToDate(202412, y, m);
  EXPECT_EQ(y, 2024);
  EXPECT_EQ(m, 12);
  using namespace std::chrono;
  // sys_days counts real days, so two days after February 28 of a leap year is March 1.
  EXPECT_EQ(TimeTool::DateToInt(sys_days(2024y / February / 28) + days(2)), 20240301);
}

TEST(TimeToolTest, StampsRoundHalfToEven) {
  using namespace std::chrono;
  auto at = [](std::int64_t ms) { return system_clock::time_point(milliseconds(ms)); };
  EXPECT_EQ(TimeTool::GetStamp(at(1'700'000'000'400)), 1'700'000'000);
  EXPECT_EQ(TimeTool::GetStamp(at(1'700'000'000'600)), 1'700'000'001);
  // Exactly half a second goes to the even neighbour: ...000.5 falls to ...000, while ...001.5
  // rises to ...002.
  EXPECT_EQ(TimeTool::GetStamp(at(1'700'000'000'500)), 1'700'000'000);
  EXPECT_EQ(TimeTool::GetStamp(at(1'700'000'001'500)), 1'700'000'002);
  // A local time read back from a stamp converts to the same stamp.
  EXPECT_EQ(TimeTool::GetStamp(TimeTool::GetTime(1'700'000'000)), 1'700'000'000);
}

// Subscription rules of the notifications themselves.
struct Counter {
  std::vector<int>* log;
  int id;
  // Puts the id in the hundreds, so id 1 with value 5 logs 105. Other logs the same number
  // negated, which tells the two handlers of one owner apart.
  void Hit(int v) { log->push_back(id * 100 + v); }
  void Other(int v) { log->push_back(-(id * 100 + v)); }
};

TEST(GameNotifyEventTest, OrderAndRemovalByOwnerAndHandler) {
  std::vector<int> log;
  Counter a{&log, 1}, b{&log, 2};
  GameNotifyEvent<int> ev;
  ev.Add(&a, &Counter::Hit);
  ev.Add(&b, &Counter::Hit);
  ev.Add(&a, &Counter::Other);
  ev.Invoke(5);
  // Calls follow the order of subscription and are not grouped by owner, so a's second handler
  // runs after b's.
  EXPECT_EQ(log, (std::vector<int>{105, 205, -105}));

  log.clear();
  ev.Remove(&b, &Counter::Other);  // not subscribed: nothing happens
  ev.Remove(&a, &Counter::Hit);    // only a's Hit goes, a's Other stays
  ev.Invoke(7);
  EXPECT_EQ(log, (std::vector<int>{207, -107}));
  EXPECT_EQ(ev.Count(), 2u);
}

TEST(GameNotifyEventTest, SubscribersChangingTheListWhileRunning) {
  std::vector<std::string> log;
  GameNotifyEvent<> ev;
  int late = 0, victim = 0, self = 0;
  ev.Add(&self, [&] {
    log.push_back("self");
    // The lambda goes on using its captures after this line, so the event must keep a running
    // handler alive until it returns, even once it is unsubscribed.
    ev.Remove(&self);                                     // removes itself
    ev.Remove(&victim);                                   // and a later subscriber
    ev.Add(&late, [&] { log.push_back("late"); });      // runs from the next time on
  });
  ev.Add(&victim, [&] { log.push_back("victim"); });
  ev.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"self"}));
  ev.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"self", "late"}));
}

struct Special : Counter {
  void Hit2(int v) { log->push_back(1000 + v); }
};

TEST(GameNotifyEventTest, OwnerOfADerivedClassWithABaseHandler) {
  std::vector<int> log;
  // The inner braces fill the Counter base, since Special is an aggregate without fields of its
  // own.
  Special s{{&log, 3}};
  GameNotifyEvent<int> ev;
  ev.Add(&s, &Counter::Hit);
  ev.Add(&s, &Special::Hit2);
  ev.Invoke(1);
  // The owner is passed as a Special* with a handler of its base, and must still match what Add
  // stored. Only Hit goes, so Invoke(2) logs 1002 alone.
  ev.Remove(&s, &Counter::Hit);
  ev.Invoke(2);
  EXPECT_EQ(log, (std::vector<int>{301, 1001, 1002}));
}

TEST(GameNotifyEventTest, CarriesThreeValues) {
  GameNotifyEvent<int, std::string, bool> ev;
  std::string seen;
  ev.Add(&seen, [&](int i, std::string s, bool b) { seen = std::to_string(i) + s + (b ? "T" : "F"); });
  ev.Invoke(3, "x", true);
  EXPECT_EQ(seen, "3xT");
}

}  // namespace
