#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/GameToolRandom.h"

namespace {

using GameTool::Random;

struct Item {
  int weight;
};

TEST(RandomTest, IntegerDrawBounds) {
  GameTool::SetSeed(1);
  struct Case {
    int min, max;
  };
  for (auto c : std::vector<Case>{{5, 5}, {0, 1}, {9, 3}, {-3, 2}, {0, 100}, {-2147483647 - 1, 2147483647}}) {
    for (int i = 0; i < 200; ++i) {
      int v = Random(c.min, c.max);
      if (c.max <= c.min) {
        EXPECT_EQ(v, c.min);
      } else {
        EXPECT_GE(v, c.min);
        EXPECT_LT(v, c.max);
      }
    }
  }
  // Every value of a small range comes out, the upper bound never.
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(Random(-3, 2));
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1}));
}

TEST(RandomTest, SameSeedSameDrawsAndFixedResults) {
  auto run = [] {
    std::vector<int> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random(0, 1000));
    std::vector<int> items{10, 20, 30, 40};
    for (int i = 0; i < 8; ++i) out.push_back(Random(items, GameWeightEvent<int>([](int v) { return v; })));
    return out;
  };
  GameTool::SetSeed(20240601);
  auto a = run();
  GameTool::SetSeed(20240601);
  EXPECT_EQ(run(), a);
  // The draws are computed from the generator's standard output, so these values hold
  // on every machine; a change here breaks the reproducibility of seeded runs.
  GameTool::SetSeed(42);
  EXPECT_EQ(run(), (std::vector<int>{406, 824, 450, 662, 381, 428, 536, 144, 30, 30, 40, 40, 40, 10, 10, 40}));
}

TEST(RandomTest, WeightedSinglePick) {
  GameTool::SetSeed(7);
  std::vector<int> ids{1, 2, 3};
  // No positive weight: the default value, for values and for pointers.
  EXPECT_EQ(Random(ids, GameWeightEvent<int>([](int) { return 0; })), 0);
  EXPECT_EQ(Random(ids, GameWeightEvent<int>([](int v) { return -v; })), 0);
  EXPECT_EQ(Random(ids, GameWeightEvent<int>()), 0);
  Item a{0}, b{3}, c{0};
  std::vector<Item*> refs{&a, &b, &c};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Random(refs, GameWeightEvent<Item*>([](Item* p) { return p->weight; })), &b);
  std::vector<Item*> none{&a, &c};
  EXPECT_EQ(Random(none, GameWeightEvent<Item*>([](Item* p) { return p->weight; })), nullptr);

  // The weight function runs once per candidate, and huge weights do not overflow.
  int calls = 0;
  std::vector<int> big{1, 2, 3, 4};
  for (int i = 0; i < 100; ++i) {
    int v = Random(big, GameWeightEvent<int>([&](int v) {
      ++calls;
      return v == 1 ? 1 : 2147483647;
    }));
    EXPECT_NE(v, 0);
  }
  EXPECT_EQ(calls, 400);

  // Proportions follow the weights (1 : 3), within a generous margin.
  std::map<int, int> hits;
  std::vector<int> two{1, 2};
  for (int i = 0; i < 4000; ++i) hits[Random(two, GameWeightEvent<int>([](int v) { return v == 1 ? 1 : 3; }))]++;
  EXPECT_NEAR(hits[2] / 4000.0, 0.75, 0.05);
}

TEST(RandomTest, WeightedMultiplePick) {
  GameTool::SetSeed(9);
  std::vector<int> ids{4, 5, 6, 7};
  auto w = GameWeightEvent<int>([](int v) { return v == 7 ? 0 : v; });
  struct Case {
    int count;
    bool repeat;
    std::size_t size;
  };
  for (auto c : std::vector<Case>{{5, false, 3}, {2, false, 2}, {5, true, 5}, {0, true, 0}, {0, false, 0}, {-1, true, 0}}) {
    auto got = Random(ids, c.count, c.repeat, w);
    EXPECT_EQ(got.size(), c.size) << c.count << c.repeat;
    for (int v : got) EXPECT_NE(v, 7);
    if (!c.repeat) {
      EXPECT_EQ(std::set<int>(got.begin(), got.end()).size(), got.size());
    }
  }
  EXPECT_TRUE(Random(ids, 3, true, GameWeightEvent<int>([](int) { return 0; })).empty());
}

TEST(RandomTest, BirthDates) {
  GameTool::SetSeed(11);
  for (int i = 0; i < 2000; ++i) {
    int b = GameTool::RandomBirth(20240615, 20);
    int y = b / 10000, m = b / 100 % 100, d = b % 100;
    int mlen = (m == 2) ? 28 : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
    ASSERT_GE(d, 1);
    ASSERT_LT(d, mlen) << b;  // the last day of a month never comes out
    bool early = m < 6 || (m == 6 && d <= 15);
    EXPECT_EQ(y, early ? 2004 : 2003) << b;
    int end = GameTool::RandomBirth(20241231, 30);
    EXPECT_EQ(end / 10000, 1994);
  }
}

TEST(RandomTest, FloatDrawAndTruncation) {
  GameTool::SetSeed(13);
  std::set<int> tenths;
  for (int i = 0; i < 3000; ++i) {
    float v = Random(1.0f, 2.0f, 1);
    ASSERT_GE(v, 1.0f);
    ASSERT_LE(v, 2.0f);
    float scaled = v * 10.0f;
    EXPECT_NEAR(scaled, static_cast<float>(static_cast<int>(scaled + 0.5f)), 1e-4);
    tenths.insert(static_cast<int>(scaled + 0.5f));
    float raw = Random(3.0f, -1.0f, -1);  // bounds the other way round
    ASSERT_GE(raw, -1.0f);
    ASSERT_LE(raw, 3.0f);
  }
  EXPECT_GE(tenths.size(), 10u);
  EXPECT_FLOAT_EQ(GameTool::Format(2.789f, 2), 2.78f);
  EXPECT_FLOAT_EQ(GameTool::Format(-2.789f, 2), -2.78f);
  EXPECT_FLOAT_EQ(GameTool::Format(2.789f, -1), 2.789f);
  EXPECT_DOUBLE_EQ(GameTool::Format(2.789, 2), 2.78);
  EXPECT_DOUBLE_EQ(GameTool::Format(-2.789, 0), -2.0);
  EXPECT_FLOAT_EQ(GameTool::Format(1e30f, 2), 2147483647.0f / 100.0f);  // saturates, no UB
}

TEST(RandomTest, CollectionHelpers) {
  std::vector<int> items{3, 8, 5, 8};
  auto big = GameCheckEvent<int>([](int v) { return v > 4; });
  EXPECT_TRUE(GameTool::Exist(items, big));
  EXPECT_FALSE(GameTool::Exist(items, GameCheckEvent<int>([](int v) { return v > 9; })));
  EXPECT_TRUE(GameTool::Exist(items, GameCheckEvent<int>()));
  EXPECT_FALSE(GameTool::Exist(std::vector<int>{}, GameCheckEvent<int>()));
  EXPECT_EQ(GameTool::Seek(items, big), 8);
  EXPECT_EQ(GameTool::Seek(items, GameCheckEvent<int>()), 0);
  EXPECT_EQ(GameTool::Select(items, big), (std::vector<int>{8, 5, 8}));
  auto copy = GameTool::Select(items, GameCheckEvent<int>());
  copy[0] = 99;
  EXPECT_EQ(items[0], 3);

  OrderedSet<int> keep{1, 2};
  OrderedSet<int> join{2, 3};
  std::vector<int> list{4, 1};
  GameTool::Merge(&keep, &join);
  GameTool::Merge(&keep, &list);
  GameTool::Merge<int>(nullptr, &list);
  EXPECT_EQ(keep.items(), (std::vector<int>{1, 2, 3, 4}));

  OrderedMap<std::string, int> totals{{"a", 2}};
  OrderedMap<std::string, int> more{{"a", 3}, {"b", 1}};
  GameTool::Merge(&totals, &more);
  EXPECT_EQ(totals.Get("a"), 5);
  EXPECT_EQ(totals.Get("b"), 1);
  GameTool::Merge(&totals, std::string("a"), 4);
  EXPECT_EQ(totals.Get("a"), 9);
  GameTool::Merge(&totals, std::string("a"), 2147483647);
  EXPECT_EQ(totals.Get("a"), 2147483647);  // clamped, not wrapped
  OrderedMap<int, float> f{{1, 0.5f}};
  GameTool::Merge(&f, 1, 0.25f);
  GameTool::Merge(&f, 2, 1.0f);
  EXPECT_FLOAT_EQ(f.Get(1), 0.75f);
  EXPECT_EQ(f.Keys(), (std::vector<int>{1, 2}));
}

TEST(RandomTest, VerticalText) {
  EXPECT_EQ(GameTool::StrToVert(""), "");
  EXPECT_EQ(GameTool::StrToVert("a"), "a");
  EXPECT_EQ(GameTool::StrToVert("abc"), "a\nb\nc");
  EXPECT_EQ(GameTool::StrToVert("\xE4\xB8\xAD\xE5\x9B\xBD"), "\xE4\xB8\xAD\n\xE5\x9B\xBD");
}

}  // namespace
