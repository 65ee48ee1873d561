/*
 * Pins down how the bounded number types clamp, when they notify, and how listeners are ordered
 * and removed. Recorder subscribes to a value's event and keeps each (old, new) pair, so a test
 * can compare the exact sequence of notifications as well as the final value.
 */
#include "framework/ValueData.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// The listener captures this, so a Recorder must stay at its address while the watched event can
// still fire.
template <typename T>
struct Recorder {
  std::vector<std::pair<T, T>> calls;
  void Watch(DataChangeEvent<T>& e) {
    e.Add([this](T o, T n) { calls.emplace_back(o, n); });
  }
};

TEST(IntData, CheckChangeUpdate) {
  IntData v(5, 0, 10);
  EXPECT_TRUE(v.Check(5));
  EXPECT_TRUE(v.Check(-5));
  EXPECT_FALSE(v.Check(6));
  EXPECT_FALSE(v.Check(-6));
  EXPECT_TRUE(IntData(50, 0, 10).Check(0));
  EXPECT_FALSE(IntData(INT_MAX, INT_MIN, INT_MAX).Check(1));  // no overflow

  Recorder<int> r;
  r.Watch(v.OnValueChange);
  // Change adds and reports even if nothing moves: 5 + 20 is clamped to 10, giving (5, 10), then
  // +20 and +0 each give (10, 10). Update sets and reports only a difference, so 10 and 20 are
  // silent at the upper bound and 5 gives (10, 5).
  v.Change(20);
  v.Change(20);
  v.Change(0);
  v.Update(10);
  v.Update(20);
  v.Update(5);
  EXPECT_EQ(r.calls, (std::vector<std::pair<int, int>>{{5, 10}, {10, 10}, {10, 10}, {10, 5}}));

  v.Value(99);  // the setter neither clamps nor notifies
  EXPECT_EQ(v.Value(), 99);
  EXPECT_EQ(r.calls.size(), 4u);

  // With the bounds crossed (minimum 10, maximum 5) the maximum wins.
  IntData crossed(0, 10, 5);
  crossed.Change(1);
  EXPECT_EQ(crossed.Value(), 5);

  IntData big(INT_MAX - 1, INT_MIN, INT_MAX);
  big.Change(INT_MAX);
  EXPECT_EQ(big.Value(), INT_MAX);
  big.Change(INT_MIN);
  EXPECT_EQ(big.Value(), -1);
}

TEST(LongData, WideSums) {
  LongData v(INT64_MAX - 1, INT64_MIN, INT64_MAX);
  EXPECT_FALSE(v.Check(2));
  v.Change(INT64_MAX);
  EXPECT_EQ(v.Value(), INT64_MAX);
  LongData m(INT64_MIN + 1, INT64_MIN, 0);
  m.Change(INT64_MIN);
  EXPECT_EQ(m.Value(), INT64_MIN);
}

TEST(FloatData, IntegerPart) {
  FloatData f(1.5f, 0, 10);
  EXPECT_EQ(f.Intv(), 1);
  Recorder<float> values;
  Recorder<int> ints;
  values.Watch(f.OnValueChange);
  ints.Watch(f.OnIntvChange);
  f.Change(0.7f);
  EXPECT_EQ(values.calls, (std::vector<std::pair<float, float>>{{1.5f, 1.5f + 0.7f}}));
  EXPECT_EQ(ints.calls, (std::vector<std::pair<int, int>>{{1, 2}}));
  // 2.2 + 0.5 is about 2.7: the value changes but its integer part stays 2, so only the value
  // event fires.
  f.Change(0.5f);
  EXPECT_EQ(values.calls.size(), 2u);
  EXPECT_EQ(ints.calls.size(), 1u);
  EXPECT_FALSE(f.Check(std::nanf("")));

  FloatData g(0.5f, -1, 1);
  Recorder<float> gv;
  Recorder<int> gi;
  gv.Watch(g.OnValueChange);
  gi.Watch(g.OnIntvChange);
  // Truncation is toward zero, so 0.5 and -0.5 both have integer part 0.
  g.Update(-0.5f);
  EXPECT_EQ(gv.calls, (std::vector<std::pair<float, float>>{{0.5f, -0.5f}}));
  EXPECT_TRUE(gi.calls.empty());

  // Reset drops the value listeners but keeps those of the integer part.
  f.Reset(3);
  EXPECT_EQ(f.Value(), 3);
  EXPECT_EQ(f.Intv(), 3);
  EXPECT_TRUE(f.OnValueChange.Empty());
  EXPECT_EQ(f.OnIntvChange.Count(), 1u);
  EXPECT_EQ(values.calls.size(), 2u);

  FloatData huge(1e30f, 0, 1e38f);
  EXPECT_EQ(huge.Intv(), INT_MAX);
  huge.Value(std::nanf(""));
  EXPECT_EQ(huge.Intv(), 0);
}

TEST(DataChangeEvent, OrderAndRemoval) {
  DataChangeEvent<int> e;
  std::vector<int> seen;
  int owner = 0;
  e.Add([&](int, int) { seen.push_back(1); }, &owner);
  int second = e.Add([&](int, int) { seen.push_back(2); });
  e.Add([&](int, int) { seen.push_back(3); }, &owner);
  e.Invoke(0, 1);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(e.RemoveOwner(&owner));  // the most recent registration goes
  EXPECT_TRUE(e.Remove(second));
  EXPECT_FALSE(e.Remove(second));
  seen.clear();
  e.Invoke(0, 1);
  EXPECT_EQ(seen, (std::vector<int>{1}));

  ValueData<std::string> s("a");
  std::vector<std::string> got;
  s.OnValueChange.Add([&](std::string o, std::string n) { got.push_back(o + ">" + n); });
  s.Update("a");
  s.Update("b");
  EXPECT_EQ(got, (std::vector<std::string>{"a>b"}));
}

}  // namespace
