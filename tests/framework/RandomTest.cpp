#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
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

TEST(RandomTest, GeneratorMatchesTheStandardTwister) {
  using GameTool::random_detail::Twister;
  for (std::uint64_t seed : {0ULL, 1ULL, 42ULL, 5489ULL, 0xFFFFFFFFFFFFFFFFULL}) {
    std::mt19937_64 reference(seed);
    Twister twister(seed);
    // Past several blocks, mixing single draws with looking ahead, reading the block
    // whole (computed on demand) and skipping.
    for (int i = 0; i < 2000;) {
      int ahead = twister.Ahead();
      if (i % 7 == 3 && ahead >= 3) {
        std::uint64_t want[3] = {reference(), reference(), reference()};
        for (int k = 0; k < 3; ++k) ASSERT_EQ(twister.Peek(k), want[k]) << seed << " " << i;
        twister.Skip(3);
        i += 3;
      } else if (i % 5 == 1) {
        twister.Ready();
        const int n = std::min(twister.Ahead(), 40);
        ASSERT_GT(n, 0);
        for (int k = 0; k < n; ++k) ASSERT_EQ(twister.Block()[k], reference()) << seed << " " << i;
        twister.Skip(n);
        i += n;
      } else {
        ASSERT_EQ(twister(), reference()) << seed << " " << i;
        ++i;
      }
    }
  }
  // The standard's own check: the 10000th output of the default seed.
  Twister standard(5489);
  std::uint64_t v = 0;
  for (int i = 0; i < 10000; ++i) v = standard();
  EXPECT_EQ(v, 9981545732273789042ULL);
  // The process-wide generator is the same twister.
  GameTool::SetSeed(77);
  std::mt19937_64 reference(77);
  for (int i = 0; i < 400; ++i) ASSERT_EQ(GameTool::NextRaw(), reference());
}

TEST(RandomTest, WideProductHalves) {
  struct Case {
    std::uint64_t a, b, high, low;
  };
  const std::uint64_t max = 0xFFFFFFFFFFFFFFFFULL;
  for (auto c : std::vector<Case>{{0, max, 0, 0},
                                  {1, max, 0, max},
                                  {max, max, max - 1, 1},
                                  {1ULL << 32, 1ULL << 32, 1, 0},
                                  {0xFFFFFFFFULL, 0xFFFFFFFFULL, 0, 0xFFFFFFFE00000001ULL},
                                  {0x123456789ABCDEF0ULL, 0xFEDCBA9876543210ULL, 0x121FA00AD77D7422ULL, 0x236D88FE5618CF00ULL}}) {
    std::uint64_t low = 0;
    EXPECT_EQ(GameTool::random_detail::MulHighPortable(c.a, c.b, &low), c.high) << c.a << " " << c.b;
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(GameTool::random_detail::MulHigh(c.a, c.b, &low), c.high);
    EXPECT_EQ(low, c.low);
  }
}

TEST(RandomTest, BoundedDrawIsExactlyUniform) {
  // Over a range that does not divide 2^64 evenly the rejection step must redraw the
  // outputs that would favour low results: feed the draw a generator position where the
  // product's low half falls under the threshold and check the result came from a
  // later output. A range of 2^63 + 1 rejects almost half the outputs.
  const std::uint64_t n = (1ULL << 63) + 1;
  GameTool::SetSeed(5);
  std::mt19937_64 reference(5);
  int redrawn = 0;
  for (int i = 0; i < 200; ++i) {
    std::uint64_t got = GameTool::random_detail::Below(n);
    ASSERT_LT(got, n);
    std::uint64_t low = 0, high = 0;
    const std::uint64_t threshold = (0 - n) % n;
    int used = 0;
    do {
      high = GameTool::random_detail::MulHigh(reference(), n, &low);
      ++used;
    } while (low < threshold);
    ASSERT_EQ(got, high);
    if (used > 1) ++redrawn;
  }
  EXPECT_GT(redrawn, 50);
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
  // on every machine; a change here breaks the reproducibility of seeded runs. They were
  // derived apart from this code, from std::mt19937_64(42) and the multiply-shift draw
  // with rejection (high half of output × range, low halves under 2^64 mod range drawn
  // again).
  GameTool::SetSeed(42);
  EXPECT_EQ(run(), (std::vector<int>{755, 639, 752, 136, 903, 94, 574, 372, 20, 30, 10, 30, 40, 40, 40, 40}));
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

// The place draw over weights already made is the draw over a weight function giving
// them: the same place and the same draws, for weights of 0 or below left out.
TEST(RandomTest, PlaceDrawOverMadeWeightsIsTheWeighedDraw) {
  const std::vector<std::vector<int>> cases = {
      {}, {0}, {0, 0, -4}, {5}, {3, 0, 7, -2, 1}, {-1, 2147483647, 2147483647, 9}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
  };
  for (const std::vector<int>& w : cases) {
    for (int seed = 1; seed <= 20; ++seed) {
      GameTool::SetSeed(seed);
      const int made = GameTool::RandomPlace(w.data(), w.size());
      const int after_made = Random(0, 1000000);
      GameTool::SetSeed(seed);
      const int weighed = GameTool::RandomPlace(w.size(), [&w](std::size_t i) { return w[i]; });
      EXPECT_EQ(made, weighed) << w.size() << " weights, seed " << seed;
      EXPECT_EQ(Random(0, 1000000), after_made);
    }
  }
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
