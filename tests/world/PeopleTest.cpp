#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "PeopleWorld.h"
#include "framework/JsonOut.h"
#include "world/people/ChiefTool.h"
#include "world/people/DrawCount.h"
#include "framework/GameToolRandom.h"
#include "world/people/FigureTool.h"
#include "testing/PackText.h"

namespace {

TEST(PeopleTest, ParabolicWeightsPeakAtTheMean) {
  struct Case {
    int max, mean, value, weight;
  } cases[] = {
      {100, 50, 50, 2500}, {100, 50, 0, 0},     {100, 50, 100, 0}, {100, 30, 30, 4900},
      {100, 30, 0, 4000},  {100, 30, 100, 0},   {100, 0, 0, 10000}, {100, 0, 100, 0},
  };
  for (const Case& c : cases) {
    const auto weights = ChiefTool::CreateMen(c.max, c.mean);
    EXPECT_EQ(weights.Size(), static_cast<std::size_t>(c.max + 1));
    EXPECT_EQ(weights.Get(c.value, -1), c.weight) << c.max << " " << c.mean << " " << c.value;
  }
  EXPECT_TRUE(ChiefTool::CreateMen(-1, 0).Empty());

  GameTool::SetSeed(3);
  for (int i = 0; i < 500; ++i) {
    const int v = ChiefTool::RandomMean(0, 100, 50);
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 100);
    const int shifted = ChiefTool::RandomMean(10, 20, 15);
    EXPECT_GE(shifted, 10);
    EXPECT_LE(shifted, 20);
  }
}

TEST(PeopleTest, PlayerLimitStopsGrowingAtThePeakAge) {
  PeopleWorld w;
  // 60 × 0.5 × 80 / 100 + 60 / 200 × 50 / 100 × (20 − 16) × 12 = 24 + 7.2
  EXPECT_EQ(FigureTool::PlayerLimit(60.0f, 20), 31);
  EXPECT_EQ(FigureTool::PlayerLimit(60.0f, 28), FigureTool::PlayerLimit(60.0f, 35));
  EXPECT_LT(FigureTool::PlayerLimit(60.0f, 27), FigureTool::PlayerLimit(60.0f, 28));
}

TEST(PeopleTest, AbilityPointsAddUpToTheAbility) {
  PeopleWorld w;
  const FigureProps none = FigureTool::PlayerProps(3, 0);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(none[k], 0.0f);

  // One point: exactly one property moves by the inverse of its weight.
  const FigureProps one = FigureTool::PlayerProps(3, 1);
  int moved = 0;
  for (int k = 1; k <= 4; ++k) moved += one[k] > 0.0f;
  EXPECT_EQ(moved, 1);

  const PlayerPlace& row = *ConfManager::Instance().PlayerPlaces.Find(2);
  for (int ca : {10, 55, 99}) {
    const FigureProps props = FigureTool::PlayerProps(2, ca);
    float sum = 0.0f;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_LE(props[k], 100.0f);
      sum += row.ability_calc.Get(k, 0.0f) * props[k];
    }
    EXPECT_NEAR(sum, static_cast<float>(ca), 0.05f) << ca;
  }

  // More points than the properties can hold: the spending stops with everything full.
  const FigureProps full = FigureTool::PlayerProps(2, 100000);
  for (int k = 1; k <= 4; ++k) EXPECT_GT(full[k], 90.0f);

  // Referees start morality at the mean draw even without points.
  const FigureProps judge = FigureTool::JudgeProps(1, 0);
  EXPECT_GT(judge[4], 0.0f);
  EXPECT_EQ(judge[1], 0.0f);
}

// The spending as the rules read: one weighted pick per point over the properties
// still open, through the generator's plain weighted draw.
FigureProps SpendOneByOne(const OrderedMap<int, int>& grow, const OrderedMap<int, float>& calc, int ca,
                          FigureProps props) {
  std::vector<int> open;
  for (const auto& [key, w] : grow) {
    if (key >= 1 && key <= 4 && w > 0 && open.size() < 4) open.push_back(key);
  }
  while (ca > 0 && !open.empty()) {
    const int key = GameTool::Random(open, GameWeightEvent<int>([&](int k) { return grow.Get(k); }));
    const float weight = calc.Get(key, 0.0f);
    const float step = weight > 0.0f ? 1.0f / weight : 0.0f;
    if (!(weight > 0.0f) || props[key] + step > 100.0f) {
      open.erase(std::find(open.begin(), open.end(), key));
      continue;
    }
    props[key] += step;
    --ca;
  }
  return props;
}

TEST(PeopleTest, SpendingPointsDrawsAndRaisesAsOnePointAtATime) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* what;
    OrderedMap<int, int> grow;
    OrderedMap<int, float> calc;
    FigureProps start;
  } cases[] = {
      {"a shipped place", {{1, 1}, {2, 11}, {3, 4}, {4, 4}}, {{1, 0.05f}, {2, 0.55f}, {3, 0.2f}, {4, 0.2f}}, {}},
      {"keys out of order", {{3, 5}, {1, 2}, {4, 3}, {2, 10}}, {{1, 0.1f}, {2, 0.5f}, {3, 0.25f}, {4, 0.15f}}, {}},
      {"keys that cannot be raised", {{0, 9}, {5, 9}, {1, 3}, {2, 0}, {3, -4}, {4, 6}}, {{1, 0.3f}, {4, 0.7f}}, {}},
      {"weights that raise nothing", {{1, 5}, {2, 5}, {3, 5}, {4, 5}}, {{1, 0.0f}, {2, -1.0f}, {3, nan}, {4, 0.5f}}, {}},
      {"odd starts", {{1, 4}, {2, 4}, {3, 4}, {4, 4}}, {{1, 0.3f}, {2, 0.3f}, {3, 0.3f}, {4, 0.3f}},
       {0.0f, 99.5f, 150.0f, nan, -0.0f}},
      {"an endless start", {{1, 4}, {2, 1}}, {{1, 0.3f}, {2, 0.3f}}, {0.0f, -inf, 100.0f, 0.0f, 0.0f}},
      {"tiny steps, many rounds", {{1, 7}, {2, 1}}, {{1, 2000.0f}, {2, 3.0f}}, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}},
      {"the largest weights", {{1, INT_MAX}, {2, INT_MAX}, {3, INT_MAX}, {4, 1}},
       {{1, 0.2f}, {2, 0.25f}, {3, 0.25f}, {4, 0.3f}}, {}},
  };
  for (const Case& c : cases) {
    for (int ca : {0, 1, 2, 37, 120, 100000}) {
      for (std::uint64_t seed : {1u, 77u}) {
        GameTool::SetSeed(seed);
        const FigureProps want = SpendOneByOne(c.grow, c.calc, ca, c.start);
        const std::uint64_t want_next = GameTool::NextRaw();
        GameTool::SetSeed(seed);
        const FigureProps got = FigureTool::SpendPoints(c.grow, c.calc, ca, c.start);
        EXPECT_EQ(GameTool::NextRaw(), want_next) << c.what << " ca " << ca;
        EXPECT_EQ(std::memcmp(got.data(), want.data(), sizeof(got)), 0) << c.what << " ca " << ca;
      }
    }
  }
  // A row changed in place is spent as it is now, not as it was.
  Case& row = cases[0];
  for (int change = 0; change < 3; ++change) {
    if (change == 1) row.grow.Set(2, 1);
    if (change == 2) row.calc.Set(1, 0.5f);
    GameTool::SetSeed(5);
    const FigureProps want = SpendOneByOne(row.grow, row.calc, 60, row.start);
    GameTool::SetSeed(5);
    const FigureProps got = FigureTool::SpendPoints(row.grow, row.calc, 60, row.start);
    EXPECT_EQ(std::memcmp(got.data(), want.data(), sizeof(got)), 0) << "change " << change;
  }
}

// The group counter against the plain rule, on outputs picked where the comparisons and
// the bounded draw's rejection could go wrong: the first and last outputs of every slot
// and every output the bounded draw would look at twice.
TEST(PeopleTest, DrawsCountedInGroupsAreCountedAsOneAtATime) {
  if (!DrawCount::Wide()) GTEST_SKIP() << "no 256-bit lanes: every draw is counted one at a time";
  __extension__ using U128 = unsigned __int128;
  constexpr std::uint64_t kTops = 0x8000800080008000ULL;
  struct Case {
    const char* what;
    std::array<std::uint64_t, 3> ends;
    std::uint64_t total;
  } cases[] = {
      {"a shipped place", {1, 12, 16}, 20},
      {"three properties", {3, 5, UINT64_MAX}, 7},
      {"a power of two", {1, 2, 3}, 64},
      {"the largest total the lanes take", {1, 0x40000000u, 0x50000000u}, 0x7FFFFFFFu},
      {"two properties", {1, UINT64_MAX, UINT64_MAX}, 3},
  };
  std::mt19937_64 gen(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every slot's first output and its neighbours, at most 400 of them, then random ones.
    std::vector<std::uint64_t> picked;
    const std::uint64_t step = std::max<std::uint64_t>(1, c.total / 100);
    for (std::uint64_t k = 0; k < c.total; k += step) {
      const auto first = static_cast<std::uint64_t>((static_cast<U128>(k) << 64) / c.total +
                                                    (((static_cast<U128>(k) << 64) % c.total) != 0));
      for (std::uint64_t x : {first - 1, first, first + 1}) picked.push_back(x);
    }
    auto low_of = [&](std::uint64_t x) { return static_cast<std::uint64_t>(static_cast<U128>(x) * c.total); };
    const DrawCount::Bounds bounds(c.ends, c.total, 8);
    ASSERT_TRUE(bounds.usable);
    for (int trial = 0; trial < 300; ++trial) {
      // A block of random outputs, some groups seeded with picked ones.
      std::vector<std::uint64_t> block(16 * 12 + 7);
      for (auto& x : block) x = gen();
      if (trial % 2 == 0) {
        for (int n = 0; n < 3; ++n) block[gen() % block.size()] = picked[gen() % picked.size()];
      }
      // Fields close after 30 to 300 draws of their slot.
      std::uint64_t fields = 0;
      for (int i = 0; i < 4; ++i) fields |= (0x8000 - 30 - gen() % 270) << (16 * i);
      const std::uint64_t before = fields;
      const std::uint64_t* const stop = DrawCount::Groups(block.data(), block.data() + block.size(), bounds, fields);
      const std::size_t counted = static_cast<std::size_t>(stop - block.data());
      ASSERT_EQ(counted % 4, 0u);
      // The plain rule over what was counted: a slot per draw, none rejected, none closing.
      std::uint64_t want = before;
      for (std::size_t i = 0; i < counted; ++i) {
        const std::uint64_t low = low_of(block[i]);
        ASSERT_FALSE(low < c.total) << "a doubtful output was counted: " << block[i];
        const auto r = static_cast<std::uint64_t>((static_cast<U128>(block[i]) * c.total) >> 64);
        const std::size_t slot = (r >= c.ends[0]) + (r >= c.ends[1]) + (r >= c.ends[2]);
        want += std::uint64_t{1} << (16 * slot);
        ASSERT_EQ(want & kTops, 0u);
      }
      ASSERT_EQ(fields, want);
      // It stopped for a reason: the next four close a field or hold a doubtful output.
      if (counted + 4 <= block.size()) {
        bool doubt = false;
        std::uint64_t next = want;
        for (std::size_t i = counted; i < counted + 4; ++i) {
          doubt = doubt || (static_cast<std::uint32_t>(low_of(block[i]) >> 32) == 0);
          const auto r = static_cast<std::uint64_t>((static_cast<U128>(block[i]) * c.total) >> 64);
          next += std::uint64_t{1} << (16 * ((r >= c.ends[0]) + (r >= c.ends[1]) + (r >= c.ends[2])));
        }
        const bool closes = (next & kTops) != 0;
        // The lanes may doubt a little more than the exact rule: then some output's
        // product has a high half near a multiple of 2^32.
        if (!doubt && !closes) {
          bool near = false;
          for (std::size_t i = counted; i < counted + 4; ++i) {
            const std::uint32_t v = static_cast<std::uint32_t>(block[i] >> 32) * static_cast<std::uint32_t>(c.total);
            near = near || static_cast<std::uint32_t>(v + static_cast<std::uint32_t>(c.total) - 1) <
                               static_cast<std::uint32_t>(c.total);
          }
          ASSERT_TRUE(near) << "stopped at " << counted << " without a reason";
        }
      }
    }
  }
}

TEST(PeopleTest, AgeCountsFromTheDayAfterEachBirthday) {
  struct Case {
    int birth, date, age;
  } cases[] = {
      {20000101, 20000101, 1},  {20100101, 20200101, 10}, {20100101, 20200102, 11},
      {20000229, 20010228, 1},  {20000229, 20010301, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(FigureData::AgeAt(c.birth, c.date), c.age) << c.birth << " " << c.date;
}

// The day pass tells the retired by a birth bound instead of each one's age: the bound
// must part the births exactly where AgeAt passes the over age, negative ages included.
TEST(PeopleTest, OverBirthPartsTheBirthsWhereTheAgePassesTheLimit) {
  const int dates[] = {20250101, 20241231, 20000229, 1, 0, -5, 99991231};
  const int ages[] = {36, 68, 1, 0, -1, -3, 200};
  for (int date : dates) {
    for (int age : ages) {
      const std::int64_t bound = FigureDay::OverBirth(date, age);
      for (std::int64_t d = -3; d <= 3; ++d) {
        const std::int64_t b = bound + d;
        if (b < INT_MIN || b > INT_MAX) continue;
        const int birth = static_cast<int>(b);
        EXPECT_EQ(FigureData::AgeAt(birth, date) > age, birth <= bound) << date << " " << age << " " << birth;
      }
    }
  }
}

// A person of the day pass tests: logs his DayCount, answers as told and, when due,
// does what he is given to the registry.
struct Walker {
  int id = 0;
  DayLeft left = DayLeft::kNone;
  bool retire = false;
  std::function<void()> due;
  std::vector<int>* log = nullptr;
  DayLeft DayCount(const FigureDay&) {
    log->push_back(id);
    return left;
  }
  void DayDue(const FigureDay&) {
    if (due) due();
  }
};

// The pass walks the registry in place while no step changes it, but must visit and
// retire exactly as a walk over a copy of the ids taken at the start would, whatever a
// due step adds or drops, and the same when the day is played in slices.
TEST(PeopleTest, TheDayPassVisitsAsOverACopyOfTheIds) {
  struct Case {
    const char* name;
    int due_id;              // whose step is due (0: nobody's)
    std::vector<int> erase;  // what his step drops
    std::vector<int> add;    // and adds
    std::vector<int> visits, gone;
  } cases[] = {
      {"nothing due", 0, {}, {}, {1, 2, 3, 4, 5, 6}, {3, 5}},
      {"a later one dropped", 2, {4}, {}, {1, 2, 3, 5, 6}, {3, 5}},
      {"an earlier one dropped", 2, {1}, {}, {1, 2, 3, 4, 5, 6}, {3, 5}},
      {"one added", 3, {}, {7}, {1, 2, 3, 4, 5, 6}, {3, 5}},
      {"one dropped, one added", 2, {5}, {8}, {1, 2, 3, 4, 6}, {3}},
      {"the due one retires", 4, {}, {}, {1, 2, 3, 4, 5, 6}, {3, 4, 5}},
      {"the last one due", 6, {1, 2}, {9}, {1, 2, 3, 4, 5, 6}, {3, 5}},
  };
  for (const Case& c : cases) {
    for (bool sliced : {false, true}) {
      OrderedMap<int, std::unique_ptr<Walker>> datas;
      std::uint64_t changes = 0;
      std::vector<int> log;
      auto add = [&](int id) {
        auto w = std::make_unique<Walker>();
        w->id = id;
        w->log = &log;
        w->retire = id == 3 || id == 5 || (id == c.due_id && c.due_id == 4);
        w->left = w->retire ? DayLeft::kRetired : DayLeft::kNone;
        datas.Set(id, std::move(w));
        ++changes;
      };
      for (int id = 1; id <= 6; ++id) add(id);
      if (c.due_id != 0) {
        Walker& due = **datas.Find(c.due_id);
        due.left = DayLeft::kDue;
        due.due = [&] {
          for (int id : c.erase) {
            datas.Erase(id);
            ++changes;
          }
          for (int id : c.add) add(id);
        };
      }
      std::vector<int> gone;
      auto pass = [&] {
        gone = PassFigureDay(datas, changes, FigureDay{}, [](const Walker& w) { return w.retire; });
      };
      if (sliced) {
        SlicedWork work;
        ASSERT_TRUE(work.Begin(pass));
        int slices = 0;
        while (!work.Run(SlicedWork::Clock::now() - std::chrono::seconds(1))) ++slices;
        EXPECT_GT(slices, 0) << c.name;
      } else {
        pass();
      }
      EXPECT_EQ(log, c.visits) << c.name << (sliced ? " sliced" : "");
      EXPECT_EQ(gone, c.gone) << c.name << (sliced ? " sliced" : "");
    }
  }
}

TEST(PeopleTest, ImpactAndLevelFollowAbilityAndHonours) {
  PeopleWorld w;
  PlayerData& p = w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 39.99f);
  EXPECT_EQ(p.CA(), 39);
  EXPECT_EQ(p.Impact(), static_cast<int>(p.RawCA() * 100.0f));
  EXPECT_EQ(p.Level(), 1);
  // Creation announces no level.
  EXPECT_FALSE(PeopleWorld::HasNote(p, "FigureNote002"));

  const int before = p.Impact();
  p.AppendAward(1, 20241231, 1, 30);
  EXPECT_EQ(p.Impact(), before + 30);
  EXPECT_TRUE(PeopleWorld::HasNote(p, "FigureNote007"));
  p.AppendPrize(5, 20250101, 1, 7, 1000);
  EXPECT_EQ(p.Level(), 2);
  EXPECT_TRUE(PeopleWorld::HasNote(p, "FigureNote002"));
  EXPECT_FALSE(w.HasNews("GameNote1002"));
  p.AppendPrize(5, 20241231, 2, 3, 0);
  EXPECT_EQ(p.CalcScore(20250101), 7);
  EXPECT_EQ(p.CalcScore(20241231), 10);
  // A fall writes nothing; a rise of a person of the player's country is news too.
  p.AddProp(1, -100.0f);
  EXPECT_EQ(p.Level(), 1);
  PlayerData& own = w.AddPlayer(2, PeopleWorld::kMaster, 0, 3, 39.0f);
  own.AppendAward(1, 20241231, 1, 2500);
  EXPECT_TRUE(w.HasNews("GameNote1002"));
  EXPECT_TRUE(w.HasNews("GameNote1007"));
}

TEST(PeopleTest, ComparingUsesTheWholeAbilityThenImpact) {
  PeopleWorld w;
  PlayerData& a = w.AddPlayer(1, PeopleWorld::kOther, 0, 3, 70.9f);
  PlayerData& b = w.AddPlayer(2, PeopleWorld::kOther, 0, 3, 70.1f);
  ASSERT_EQ(a.CA(), b.CA());
  EXPECT_EQ(FigureTool::ComparePlayer(a, b, 0), b.Impact() - a.Impact());
  b.AppendPrize(9, 20250105, 1, 1, 0);
  EXPECT_EQ(FigureTool::ComparePlayer(a, b, 20250101), 1);
  EXPECT_EQ(FigureTool::ComparePlayer(a, b, 20250106), b.Impact() - a.Impact());
}

TEST(PeopleTest, NewPeopleRespectTheirLimitsAndClubs) {
  PeopleWorld w;
  CntryData& c = w.Cntry(PeopleWorld::kOther);
  ClubData& strong = w.AddClub(900001, PeopleWorld::kOther, 101);
  ClubData& weak = w.AddClub(900002, PeopleWorld::kOther, 10);
  std::set<int> ids;
  const float pot = c.PotPlayer();
  const float std = static_cast<float>(c.StdPlayer());
  for (int i = 0; i < 60; ++i) {
    const int age = 18 + i % 15;
    auto p = FigureTool::CreatePlayer(c, 0, age);
    EXPECT_GE(p->PA(), static_cast<int>(0.9f * pot));
    EXPECT_LE(p->PA(), std::min(static_cast<int>(1.1f * pot), 100));
    // ca = U(0.45, 0.55) × std + std / 200 × ambition / 100 × (age − 16) × 12, capped.
    const float grow = std / 200.0f * p->RawAmbit() / 100.0f * static_cast<float>(age - 16) * 12.0f;
    EXPECT_GE(p->RawCA(), std::min(0.45f * std + grow - 1.05f, static_cast<float>(p->PA()) - 0.05f));
    EXPECT_LE(p->RawCA(), 0.55f * std + grow + 0.05f);
    EXPECT_LE(p->RawCA(), static_cast<float>(p->PA()) + 0.05f);
    // A person counts a year more on every day but his birthday.
    EXPECT_GE(p->Age(), age);
    EXPECT_LE(p->Age(), age + 1);
    EXPECT_NE(p->Club(), strong.ID());  // no potential reaches 101
    EXPECT_EQ(p->StateEnum(), p->Club() == weak.ID() ? PlayerStateContract : PlayerStateFree);
    EXPECT_NE(p->Name().find('&'), std::string::npos);
    EXPECT_GE(p->Icon(), 1);
    EXPECT_LT(p->Icon(), 31);
    EXPECT_TRUE(PeopleWorld::HasNote(*p, "FigureNote001"));
    EXPECT_EQ(p->Notes().front().Time(), p->Birth());
    ids.insert(p->ID());
  }
  EXPECT_EQ(ids.size(), 60u);
  EXPECT_EQ(w.root->Figure(), 60);

  auto coach = FigureTool::CreateCoach(c, 45);
  EXPECT_GE(coach->Age(), 45);
  EXPECT_LE(coach->Age(), 46);
  EXPECT_EQ(coach->StateEnum(), CoachStateFree);
  EXPECT_TRUE(coach->Forma() == 1 || coach->Forma() == 2);
  auto judge = FigureTool::CreateJudge(c, 30);
  EXPECT_GE(judge->Age(), 30);
  EXPECT_LE(judge->Age(), 31);
  EXPECT_EQ(judge->StateEnum(), JudgeStateActive);
  EXPECT_GT(judge->Moral(), 0);
}

TEST(PeopleTest, ASeedGivesTheSamePeople) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    PeopleWorld w;
    GameTool::SetSeed(99);
    auto p = FigureTool::CreatePlayer(w.Cntry(PeopleWorld::kMaster), 0, 22);
    const std::string text = Json::Write(JsonValue(p->Pack()));
    if (run == 0) {
      first = text;
    } else {
      EXPECT_EQ(text, first);
    }
  }
}

// A stepped save keeps the texts of a person's members from one save to the next; after
// any change between two saves (an ability, a day counted, a move, a record read anew
// with 0, -0 or reals no float holds) it must still write his tree's text.
TEST(PeopleTest, APersonsSteppedPackIsHisTreeAfterEveryChange) {
  PeopleWorld w;
  w.AddClub(7, PeopleWorld::kOther, 50);
  PlayerData& p = w.AddPlayer(1, PeopleWorld::kOther, 0, 2, 55.7f);
  CoachData& c = w.AddCoach(2, PeopleWorld::kOther, 40.0f);
  JudgeData& j = w.AddJudge(3, PeopleWorld::kOther, 40.0f);
  // Each read again from his own pack with some members replaced.
  auto reread = [&](const char* members) {
    const auto extra = Json::ParseObject(members);
    ASSERT_TRUE(extra);
    auto again = [&extra](FigureData& f) {
      JsonObjectPtr table = f.Pack();
      for (const auto& [key, value] : *extra) table->Set(key, value);
      f.Init(table.get());
    };
    again(p);
    again(c);
    again(j);
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Case> cases = {
      {"as made", [] {}},
      {"nothing between two saves", [] {}},
      {"an ability each", [&] {
         p.AddProp(PlayerPropAttack, 1.5f);
         c.AddProp(CoachPropFoster, 0.25f);
         j.AddProp(JudgePropMoral, 2.0f);
       }},
      {"a day counted", [&] {
         p.StateUpd();
         c.StateUpd();
         j.StateUpd();
       }},
      {"the ambition and the last ability", [&] {
         for (FigureData* f : std::initializer_list<FigureData*>{&p, &c, &j}) f->AddProp(5, -3.0f);
         p.AddProp(PlayerPropSpirit, 0.5f);
         c.AddProp(CoachPropAdmin, 0.5f);
       }},
      {"a club, a country and honours", [&] {
         p.SetupClub(7);
         p.UpdCntry(&w.Cntry(PeopleWorld::kMaster));
         p.AppendPrize(7, 20250601, 1, 5, 60);
         c.AppendAward(1, 20250601, 2, 40);
         j.AppendAward(1, 20250601, 3, 30);
       }},
      {"-0", [&] { reread(R"({"attack": -0.0, "defend": -0.0, "foster": -0.0, "ambit": -0.0})"); }},
      {"0 after -0", [&] { reread(R"({"attack": 0.0, "defend": 0, "foster": 0.0, "ambit": 0})"); }},
      {"reals past a float", [&] { reread(R"({"attack": 1e39, "defend": -1e39, "physic": 1e-50, "ambit": 3e38})"); }},
      {"the same again", [&] { reread(R"({"attack": 1e39, "defend": -1e39, "physic": 1e-50, "ambit": 3e38})"); }},
      {"a new name, home and birth", [&] {
         reread(R"({"name": "Given2\"q&Family\u00e9", "city": 5, "birth": 19990303, "attack": 12.5})");
       }},
      {"the first and the last member", [&] { reread(R"({"id": 123456, "injury": 20003, "moral": 99.5, "admin": 1})"); }},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(testing_support::PackText(p), Json::Write(JsonValue(p.Pack())));
    EXPECT_EQ(testing_support::PackText(c), Json::Write(JsonValue(c.Pack())));
    EXPECT_EQ(testing_support::PackText(j), Json::Write(JsonValue(j.Pack())));
  }
}

}  // namespace

#include "OrgWorld.h"
#include "world/team/TeamMgr.h"

namespace {

TEST(PeopleTest, AWorldWithPeoplePlaysTwoYearsAndReadsBackIdentically) {
  OrgWorld w;
  ChiefData& root = *w.root;
  std::vector<int> old_players;
  std::vector<int> old_judges;
  for (CntryData* c : [&] {
         std::vector<CntryData*> all;
         for (auto& [id, unit] : root.CntryMgr().Datas()) all.push_back(unit.get());
         return all;
       }()) {
    for (int i = 0; i < 14; ++i) {
      PlayerData* p = root.PlayerMgr().Add(FigureTool::CreatePlayer(*c, 0, 22 + i));
      if (i >= 12) old_players.push_back(p->ID());
    }
    for (int i = 0; i < 3; ++i) root.CoachMgr().Add(FigureTool::CreateCoach(*c, 40 + 10 * i));
    for (int i = 0; i < 2; ++i) {
      JudgeData* j = root.JudgeMgr().Add(FigureTool::CreateJudge(*c, 30 + 19 * i));
      if (i == 1) old_judges.push_back(j->ID());
    }
    c->TeamUpdate();
    std::vector<ClubData*> clubs = c->Members();
    std::vector<CoachData*> coachs = c->Coachs();
    if (!clubs.empty() && !coachs.empty()) {
      coachs[0]->DealTeach(clubs[0], 2, 1000);
      clubs[0]->SignCoach(*coachs[0], *clubs[0]->TeamMgr().GetData(2));
    }
  }
  w.Days(730);
  // The oldest have retired and left every set; nobody stays behind in a line-up.
  for (int id : old_players) EXPECT_EQ(root.PlayerMgr().GetData(id), nullptr) << id;
  for (int id : old_judges) EXPECT_EQ(root.JudgeMgr().GetData(id), nullptr) << id;
  for (auto& [id, unit] : root.CntryMgr().Datas()) {
    for (int pid : unit->PlayerSet()) EXPECT_NE(root.PlayerMgr().GetData(pid), nullptr);
    for (auto& [kind, team] : unit->TeamMgr().Datas()) {
      for (int pid : team->PlayerSet()) EXPECT_NE(root.PlayerMgr().GetData(pid), nullptr);
    }
  }

  const std::string first = Json::Write(JsonValue(root.Pack()));
  ChiefData other;
  auto table = Json::ParseObject(first);
  ASSERT_TRUE(table);
  other.Init(table.get());
  EXPECT_EQ(Json::Write(JsonValue(other.Pack())), first);
  EXPECT_EQ(other.PlayerMgr().Datas().Size(), root.PlayerMgr().Datas().Size());
  // Links are rebuilt from the saved people alone.
  for (auto& [id, unit] : other.PlayerMgr().Datas()) {
    EXPECT_TRUE(other.CntryMgr().GetData(unit->Cntry())->PlayerSet().Has(id));
  }
}

}  // namespace
