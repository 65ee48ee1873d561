#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../ops/UnitWorld.h"
#include "world/club/TyconData.h"
#include "world/people/FigureTool.h"
#include "world/season/club/ClubFlips.h"
#include "world/season/club/ClubSeason.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"

namespace {

class ClubSeasonTest : public ::testing::Test {
 protected:
  ClubSeasonTest() {
    w.DropClubs();
    OrgWorld::SetConst("ClubPlayerTrf", 100);
    OrgWorld::SetConst("ClubCoachTrf", 100);
  }

  // A member-owned club with books and plenty of money.
  ClubData& RichClub(int id, int std_player) {
    ClubData& club = w.AddClub(id, 101, std_player, -20);
    club.Fiscal().AddIncome(1000000000000LL);
    return club;
  }

  // A 25-year-old whose ability lies just inside the transfer band of a club of that
  // standard (from the limit to 8 above it).
  PlayerData& Wanted(int id, int club, int std_player) {
    const int lim = FigureTool::PlayerLimit(static_cast<float>(std_player), 25);
    PlayerData& p = w.AddPlayer(id, 102, club, static_cast<float>(lim) + 2.0f, 25);
    EXPECT_EQ(p.Age(), 25);
    EXPECT_GE(p.CA(), lim);
    EXPECT_LE(p.CA(), lim + 8);
    return p;
  }

  UnitWorld w;
};

TEST_F(ClubSeasonTest, TheMonthlyBooksFansAndMembersMoveWithinTheirBounds) {
  ClubData& club = w.AddClub(500, 101, 40, -20);
  const int impact = club.Impact();
  ASSERT_GT(impact, 0);
  std::set<int> gains;
  for (int i = 0; i < 40; ++i) {
    club.Fiscal().Tycon(-20);
    const int fans = club.FanCount();
    const std::int64_t money = club.Fiscal().Money();
    ClubSeason::KeepHandle(club);
    EXPECT_EQ(money - club.Fiscal().Money(), ClubTool::KeepCost(40.0f) / 12);
    ClubSeason::FanChange(club);
    EXPECT_GE(club.FanCount() - fans, 15 * impact);
    EXPECT_LT(club.FanCount() - fans, 30 * impact);
    const std::int64_t before_income = club.Fiscal().Money();
    ClubSeason::FanIncome(club);
    const int base = club.FanCount() / 24;
    EXPECT_GE(club.Fiscal().Money() - before_income, base);
    EXPECT_LT(club.Fiscal().Money() - before_income, 3 * base);
    // 20 members at standard 40 gain 20 to 39, however high the member limit is.
    ClubSeason::MemChange(club);
    const int gain = -club.Fiscal().Tycon() - 20;
    EXPECT_GE(gain, 20);
    EXPECT_LT(gain, 40);
    gains.insert(gain);
  }
  EXPECT_GT(gains.size(), 3u);

  // A club without owner or members keeps no books and never gains members.
  ClubData& bare = w.AddClub(501, 101, 40, 0);
  ClubSeason::NextMonth(bare);
  EXPECT_EQ(bare.Fiscal().Money(), 0);
  EXPECT_EQ(bare.Fiscal().Tycon(), 0);
}

TEST_F(ClubSeasonTest, TheYearlyInjectionDependsOnWhoOwnsTheClub) {
  TyconData* owner = w.root->TyconMgr().GetData(1);  // level 4 (150,000,000), state 0 (0.6 to 1.0)
  ASSERT_NE(owner, nullptr);
  ASSERT_EQ(owner->State(), 0);
  struct Case {
    int owner;
    std::int64_t lo;
    std::int64_t hi;
  };
  for (const Case& c : {Case{-20, 20000, 20000}, Case{1, 90000000, 150000000}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.owner);
    ClubData& club = w.AddClub(600, 101, 40, c.owner);
    ClubSeason::DealInvest(club);
    EXPECT_GE(club.Fiscal().Money(), c.lo);
    EXPECT_LE(club.Fiscal().Money(), c.hi);
    w.root->ClubMgr().Del(600);
  }
}

TEST_F(ClubSeasonTest, OpeningTheWindowTargetsPlayersInTheBandOnly) {
  ClubData& seller = w.AddClub(700, 102, 60, -10);
  ClubData& buyer = RichClub(701, 50);
  PlayerData& in_band = Wanted(1, 700, 50);
  PlayerData& weak = w.AddPlayer(2, 102, 700, 5.0f, 25);
  PlayerData& own = w.AddPlayer(3, 101, 701, static_cast<float>(in_band.CA()), 25);
  (void)seller;
  buyer.TrfWindow(1);
  const std::vector<int>& targets = buyer.TgtPlayers();
  EXPECT_NE(std::find(targets.begin(), targets.end(), in_band.ID()), targets.end());
  EXPECT_EQ(std::find(targets.begin(), targets.end(), weak.ID()), targets.end());
  EXPECT_EQ(std::find(targets.begin(), targets.end(), own.ID()), targets.end());
  buyer.TrfWindow(0);
  EXPECT_TRUE(buyer.TgtPlayers().empty());
  EXPECT_TRUE(buyer.TgtCoachs().Empty());
}

// The search reads the players through an index kept between windows; a player whose
// ability changed, who was added or who left the same day is seen as he is now.
TEST_F(ClubSeasonTest, TheTargetsFollowPlayersChangedAddedOrGoneTheSameDay) {
  w.AddClub(700, 102, 60, -10);
  ClubData& buyer = RichClub(701, 50);
  PlayerData& first = Wanted(1, 700, 50);
  PlayerData& second = w.AddPlayer(2, 102, 700, 5.0f, 25);
  const float band_attr = static_cast<float>(FigureTool::PlayerLimit(50.0f, 25)) + 2.0f;
  auto targets = [&buyer] {
    buyer.TrfWindow(0);
    buyer.TrfWindow(1);
    return buyer.TgtPlayers();
  };
  auto raise = [](PlayerData& p, float by) {
    for (int key : {PlayerPropAttack, PlayerPropDefend, PlayerPropPhysic, PlayerPropSpirit}) p.AddProp(key, by);
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<int> expected;
  };
  const std::vector<Step> steps = {
      {"as made", [] {}, {1}},
      {"the second raised into the band", [&] { raise(second, band_attr - 5.0f); }, {1, 2}},
      {"the first dropped below it", [&] { raise(first, -50.0f); }, {2}},
      {"a third added", [&] { Wanted(3, 700, 50); }, {2, 3}},
      {"the second gone", [&] { w.root->PlayerMgr().Del(2); }, {3}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(targets(), step.expected);
  }
}

// Clubs and prices are read through a copy kept between windows as well; a player who
// changed club or price the same day is seen as he is now.
TEST_F(ClubSeasonTest, TheTargetsFollowPlayersWhoChangedClubOrPriceTheSameDay) {
  w.AddClub(700, 102, 60, -10);
  ClubData& buyer = w.AddClub(701, 101, 50, -20);
  PlayerData& p = Wanted(1, 700, 50);
  buyer.Fiscal().AddIncome(p.Price() - buyer.Fiscal().Money());
  auto targets = [&buyer] {
    buyer.TrfWindow(0);
    buyer.TrfWindow(1);
    return buyer.TgtPlayers();
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<int> expected;
  };
  const std::vector<Step> steps = {
      {"affordable at his price", [] {}, {1}},
      {"joined the buyer", [&] { p.SetupClub(701); }, {}},
      {"back at his club", [&] { p.SetupClub(700); }, {1}},
      {"dearer than the buyer's money",
       [&] {
         const int before = p.Price();
         for (int key : {PlayerPropAttack, PlayerPropDefend, PlayerPropPhysic, PlayerPropSpirit}) p.AddProp(key, 1.0f);
         ASSERT_GT(p.Price(), before);
         ASSERT_LE(p.CA(), FigureTool::PlayerLimit(50.0f, 25) + 8);  // still in the band
       },
       {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(targets(), step.expected);
  }
}

// A club without books flips a coin for every player within its band at another club,
// in registry order, the flips read straight from the generator's block: the same
// targets and the same next draw as one GameTool::Random(0, 100) a player. Clubs of
// one standard share a band kept for the day; clubs of other standards the same day,
// and a player changed between two clubs, are each seen as they are.
TEST_F(ClubSeasonTest, TheTargetsOfClubsWithoutBooksAreTheirCoinFlipsInRegistryOrder) {
  const std::vector<int> buyers = {701, 702, 703, 704};
  const std::vector<int> stds = {50, 50, 40, 50};
  auto populate = [&](UnitWorld& world) {
    // No coach to flip for after the players, so the next draw shows the players' flips.
    for (int id : world.root->CoachMgr().Datas().Keys()) world.root->CoachMgr().Del(id);
    world.AddClub(700, 102, 60, -10);
    for (std::size_t b = 0; b < buyers.size(); ++b) world.AddClub(buyers[b], 101, stds[b], 0);
    // Around both standards' bands at ages 20 to 31, more than a generator block of
    // them, some at the buyers themselves.
    const int clubs[] = {700, 0, 701, 703, 0, 702};
    for (int i = 0; i < 1200; ++i) {
      const int age = 20 + i % 12;
      const int lim = FigureTool::PlayerLimit(i % 3 == 0 ? 40.0f : 50.0f, age);
      world.AddPlayer(1000 + i, 102, clubs[i % 6], static_cast<float>(lim + (i / 3) % 14 - 3), age);
    }
  };
  // Between the second and third buyer a player moves to the third and is raised.
  auto between = [](UnitWorld& world, std::size_t b) {
    if (b != 1) return;
    PlayerData& p = *world.root->PlayerMgr().GetData(1004);
    p.SetupClub(703);
    for (int key : {PlayerPropAttack, PlayerPropDefend, PlayerPropPhysic, PlayerPropSpirit}) p.AddProp(key, 3.0f);
  };

  UnitWorld plain;
  plain.DropClubs();
  GameTool::SetSeed(3);
  populate(plain);
  GameTool::SetSeed(11);
  std::vector<std::vector<int>> expected;
  for (std::size_t b = 0; b < buyers.size(); ++b) {
    const ClubData& club = *plain.root->ClubMgr().GetData(buyers[b]);
    std::vector<int> taken;
    for (const auto& [id, p] : plain.root->PlayerMgr().Datas()) {
      const int lim = FigureTool::PlayerLimit(static_cast<float>(club.StdPlayer()), p->Age());
      if (p->CA() < lim || p->CA() > lim + 8 || p->Club() == club.ID()) continue;
      if (GameTool::Random(0, 100) >= 50) taken.push_back(id);
    }
    expected.push_back(taken);
    between(plain, b);
  }
  const std::uint64_t next = GameTool::NextRaw();

  GameTool::SetSeed(3);
  populate(w);
  GameTool::SetSeed(11);
  for (std::size_t b = 0; b < buyers.size(); ++b) {
    SCOPED_TRACE(buyers[b]);
    ClubData& club = *w.root->ClubMgr().GetData(buyers[b]);
    club.TrfWindow(1);
    EXPECT_GT(expected[b].size(), 100u);
    EXPECT_EQ(club.TgtPlayers(), expected[b]);
    between(w, b);
  }
  EXPECT_EQ(GameTool::NextRaw(), next);
}

// Outputs handed out a few at a time, as the generator hands out its blocks.
class FewAhead {
 public:
  FewAhead(std::vector<std::uint64_t> outs, int block) : outs_(std::move(outs)), block_(block) {}
  void Ready() {
    if (next_ < end_) return;
    ASSERT_LT(end_, outs_.size()) << "more draws than outputs";
    end_ = std::min(end_ + static_cast<std::size_t>(block_), outs_.size());
  }
  const std::uint64_t* Block() const { return outs_.data() + next_; }
  int Ahead() const { return static_cast<int>(end_ - next_); }
  void Skip(int n) { next_ += static_cast<std::size_t>(n); }
  std::size_t Used() const { return next_; }

 private:
  std::vector<std::uint64_t> outs_;
  int block_;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

// The flips read from the block take an output each, skip the club's own players, come
// up from 50 of 100, and draw again on the outputs the bounded draw rejects (those
// whose low half of the product by 100 is under 16), across block boundaries.
TEST(ClubFlipsTest, EachFlipIsTheBoundedDrawOfOneInAHundred) {
  // The club's own (5) in the second place; six more after the first eight to flip in
  // groups of four.
  const std::vector<int> clubs = {7, 5, 7, 8, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  const std::vector<int> ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  constexpr std::uint64_t kUp = 0xC000000000000001;    // 75
  constexpr std::uint64_t kDown = 0x3000000000000000;  // 18
  const std::vector<std::uint64_t> outs = {
      0x8000000000000001,                      // 1: 50, up
                                               // 2: the club's own, no draw
      0x0, 0x1,                                // 3: rejected, then 0: down
      0x8000000000000000, 0x4000000000000000,  // 4: two rejected (50 and 25 with a low half of 0),
      0xFFFFFFFFFFFFFFFF,                      //    then 99: up
      0x7FFFFFFFFFFFFFFF,                      // 5: 49, down
      0x028F5C28F5C28F5D,                      // 6: 1 with a low half of 84, kept: down
      kUp,   kDown, kUp,   kUp,   kDown,       // 7 to 11
      kDown, kUp,   kDown, 0x0,   kUp,         // 12 to 14, with one rejected before 15
      42,                                      // not drawn
  };
  const std::vector<int> expected = {1, 4, 7, 9, 10, 13, 15};
  for (bool wide : {false, true}) {
    if (wide && !club_flips::Wide()) continue;
    for (int block : {1, 2, 3, 5, 312}) {
      SCOPED_TRACE(std::to_string(block) + (wide ? " wide" : ""));
      FewAhead gen(outs, block);
      std::vector<int> out(ids.size(), -1);
      const std::size_t n = club_flips::Flip(gen, clubs.data(), ids.data(), ids.size(), 5, out.data(), wide);
      EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n)), expected);
      EXPECT_EQ(gen.Used(), outs.size() - 1);
    }
  }
}

// Long runs of players, some at the club itself, over outputs among which some are
// rejected and some only look so by their low 32 bits (kept, by the whole low half):
// every way of reading the lanes keeps the same ids and uses the same outputs as a
// bounded draw one player at a time.
TEST(ClubFlipsTest, TheLanesFlipLongRunsAsOneAtATimeDoes) {
  std::uint64_t seed = 0x9E3779B97F4A7C15ULL;
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  // Rejected: 0 and 2^63 (low halves of 0); kept though the low 32 bits of the product
  // are 0: 2^32 and 2^63 + 2^32.
  const std::uint64_t odd[] = {0x0, 0x8000000000000000, 0x100000000, 0x8000000100000000};
  for (int run = 0; run < 6; ++run) {
    SCOPED_TRACE(run);
    const std::size_t n = 40 + static_cast<std::size_t>(run) * 97;
    std::vector<int> clubs(n);
    std::vector<int> ids(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Runs 0 and 1 hold none of the club's own; the others one in 9 + run.
      clubs[i] = run >= 2 && next() % (9 + static_cast<unsigned>(run)) == 0 ? 5 : 7 + static_cast<int>(next() % 3);
      ids[i] = 100 + static_cast<int>(i);
    }
    std::vector<std::uint64_t> outs(2 * n + 1);
    for (std::uint64_t& out : outs) out = next() % 23 == 0 ? odd[next() % 4] : next();
    // The bounded draw one player at a time.
    std::vector<int> expected;
    std::size_t used = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (clubs[i] == 5) continue;
      while (true) {
        std::uint64_t low = 0;
        const std::uint64_t drawn = GameTool::random_detail::MulHigh(outs[used++], 100, &low);
        if (low < club_flips::kRejected) continue;
        if (drawn >= 50) expected.push_back(ids[i]);
        break;
      }
    }
    ASSERT_LE(used, outs.size());
    for (bool wide : {false, true}) {
      if (wide && !club_flips::Wide()) continue;
      for (int block : {3, 7, 64, 312}) {
        SCOPED_TRACE(std::to_string(block) + (wide ? " wide" : ""));
        FewAhead gen(outs, block);
        std::vector<int> out(n, -1);
        const std::size_t kept = club_flips::Flip(gen, clubs.data(), ids.data(), n, 5, out.data(), wide);
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kept)), expected);
        EXPECT_EQ(gen.Used(), used);
      }
    }
  }
}

// A club with books takes the players at other clubs whose price it can pay, in order,
// the same in the lanes as one at a time, for sums below, among and above the prices
// (above every int as well).
TEST(ClubFlipsTest, TheAffordablePlayersAreTheSameInTheLanes) {
  const std::size_t n = 203;
  std::vector<int> clubs(n);
  std::vector<int> prices(n);
  std::vector<int> ids(n);
  for (std::size_t i = 0; i < n; ++i) {
    clubs[i] = i % 7 == 3 ? 5 : 6 + static_cast<int>(i % 4);
    prices[i] = i % 11 == 0 ? 0x7FFFFFFF : static_cast<int>((i * 7919) % 5000);
    ids[i] = 300 + static_cast<int>(i);
  }
  for (std::int64_t money : {std::int64_t{0}, std::int64_t{2500}, std::int64_t{4999}, std::int64_t{0x7FFFFFFE},
                             std::int64_t{0x7FFFFFFF}, std::int64_t{1} << 40}) {
    SCOPED_TRACE(money);
    for (bool wide : {false, true}) {
      if (wide && !club_flips::Wide()) continue;
      for (std::size_t m : {n, std::size_t{8}, std::size_t{13}}) {
        SCOPED_TRACE(std::to_string(m) + (wide ? " wide" : ""));
        std::vector<int> out(m, -1);
        const std::size_t kept =
            club_flips::Afford(clubs.data(), prices.data(), ids.data(), m, 5, money, out.data(), wide);
        std::vector<int> expected;
        for (std::size_t i = 0; i < m; ++i) {
          if (clubs[i] != 5 && money >= prices[i]) expected.push_back(ids[i]);
        }
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kept)), expected);
      }
    }
  }
}

// The lanes leave out at once the gone and those short of their state's days and keep
// the places of the others in order, at the edges of each state's range and of its
// days, with a state that is never reached and with states outside the range, eight at
// a time where none is gone, four at a time among the gone and one at a time at the end.
TEST(ClubFlipsTest, TheLanesLeaveOutWhomTheWeighingLeavesOutAtOnce) {
  if (!club_flips::Wide()) GTEST_SKIP() << "no vector lanes";
  struct Record {
    std::int64_t pad = 0;
    int state = 0;
  };
  constexpr int kStd = 1000;
  // State 1 is reached at 30 days, 2 at 10, 3 never.
  const std::int64_t reached[4] = {0, kStd + 30, 2 * kStd + 10, std::numeric_limits<std::int64_t>::max()};
  auto short_of_days = [&](const Record* r) {
    if (!r) return true;
    if (r->state < kStd || r->state >= 4 * kStd) return false;
    const int state = r->state / kStd;
    return r->state < reached[state];
  };
  const std::vector<int> states = {kStd + 29, kStd + 30, kStd - 1, kStd, 2 * kStd - 1, 2 * kStd, 2 * kStd + 10, 3 * kStd - 1, 3 * kStd,
                                   4 * kStd - 1, 4 * kStd, 0, -5, kStd + 3};
  std::vector<Record> records(states.size());
  for (std::size_t i = 0; i < states.size(); ++i) records[i].state = states[i];
  const std::ptrdiff_t state_at = offsetof(Record, state);
  std::uint64_t seed = 88172645463325252ULL;
  for (int run = 0; run < 400; ++run) {
    SCOPED_TRACE(run);
    std::vector<const Record*> list(static_cast<std::size_t>(run % 29) + 1);
    auto next = [&seed] {
      seed ^= seed << 13;
      seed ^= seed >> 7;
      seed ^= seed << 17;
      return seed >> 8;
    };
    for (const Record*& r : list) {
      const std::size_t pick = next() % (records.size() + 1);
      r = pick == records.size() ? nullptr : &records[pick];
      // Mostly those left out, so that runs of them are met; in every other run the gone
      // only as seldom as the others.
      if (next() % 4 != 0) r = run % 2 == 0 && next() % 2 == 0 ? nullptr : &records[0];
    }
    std::vector<std::uint32_t> expected;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!short_of_days(list[i])) expected.push_back(static_cast<std::uint32_t>(i));
    }
    std::vector<std::uint32_t> got(list.size() + 8);
    got.resize(club_flips::NotShortOfDays(list.data(), list.size(), state_at, kStd, reached, got.data()));
    EXPECT_EQ(got, expected);
  }
}

TEST_F(ClubSeasonTest, APlayerForSaleIsBoughtAtAPriceInHisRange) {
  ClubData& seller = w.AddClub(700, 102, 60, -10);
  ClubData& buyer = RichClub(701, 50);
  PlayerData& p = Wanted(1, 700, 50);
  p.StartSell();
  buyer.TrfWindow(1);
  ASSERT_EQ(buyer.TgtPlayers(), std::vector<int>{1});
  const std::int64_t money = buyer.Fiscal().Money();
  ClubSeason::PlayerTrf(buyer);
  EXPECT_EQ(p.Club(), 701);
  EXPECT_TRUE(buyer.PlayerSet().Has(1));
  EXPECT_FALSE(seller.PlayerSet().Has(1));
  const std::int64_t price = money - buyer.Fiscal().Money();
  EXPECT_EQ(seller.Fiscal().Money(), price);
  EXPECT_GE(price, static_cast<std::int64_t>(0.8 * p.Price()) - 1);
  EXPECT_LE(price, static_cast<std::int64_t>(1.2 * p.Price()) + 1);
  EXPECT_TRUE(buyer.TgtPlayers().empty());
}

// The daily weighing drops and draws by place when the list holds no id twice, and by
// id otherwise; the two agree. The same long list of free, selling, contracted, own
// and too dear targets is weighed as the search writes it and with a gone id in
// front (dropped without a draw): the same purchase, price, list and next draw.
TEST_F(ClubSeasonTest, TheWeighingByPlaceAgreesWithTheWeighingById) {
  struct Outcome {
    std::vector<std::vector<int>> targets;  // after each weighing
    std::vector<int> clubs;
    std::int64_t money = 0;
    std::uint64_t next = 0;
  };
  auto weigh = [](UnitWorld& world, bool gone_first) {
    world.AddClub(700, 102, 60, -10);
    ClubData& buyer = world.AddClub(701, 101, 50, -20);
    std::vector<int> ids;
    for (int i = 0; i < 300; ++i) {
      const int club = i % 5 == 0 ? 0 : i % 11 == 0 ? 701 : 700;
      PlayerData& p = world.AddPlayer(1000 + i, 102, club, 30.0f + static_cast<float>(i % 40), 25);
      if (club == 700 && i % 3 != 0) p.StartSell();
      if (club == 700 && i % 7 == 0) {
        for (int d = 0; d < 800; ++d) p.StateUpd();
      }
      ids.push_back(p.ID());
    }
    buyer.Fiscal().AddIncome(world.root->PlayerMgr().GetData(1020)->Price());
    buyer.TrfWindow(1);
    buyer.TgtPlayers() = ids;
    if (gone_first) buyer.TgtPlayers().insert(buyer.TgtPlayers().begin(), 999999);
    GameTool::SetSeed(21);
    Outcome out;
    for (int day = 0; day < 3; ++day) {
      ClubSeason::PlayerTrf(buyer);
      out.targets.push_back(buyer.TgtPlayers());
    }
    for (int id : ids) out.clubs.push_back(world.root->PlayerMgr().GetData(id)->Club());
    out.money = buyer.Fiscal().Money();
    out.next = GameTool::NextRaw();
    return out;
  };
  UnitWorld by_id;
  by_id.DropClubs();
  OrgWorld::SetConst("ClubPlayerTrf", 100);  // the tables were read again
  const Outcome expected = weigh(by_id, true);
  const Outcome got = weigh(w, false);
  EXPECT_LT(expected.targets.back().size(), 300u);
  EXPECT_GT(expected.targets.back().size(), 20u);
  EXPECT_NE(std::count(expected.clubs.begin(), expected.clubs.end(), 701), 300 / 11 - 300 / 55);
  EXPECT_EQ(got.targets, expected.targets);
  EXPECT_EQ(got.clubs, expected.clubs);
  EXPECT_EQ(got.money, expected.money);
  EXPECT_EQ(got.next, expected.next);
}

TEST_F(ClubSeasonTest, AClosedWindowOrATooDearPlayerMeansNoPurchase) {
  w.AddClub(700, 102, 60, -10);
  ClubData& buyer = w.AddClub(701, 101, 50, -20);
  buyer.Fiscal().AddIncome(10);
  PlayerData& p = Wanted(1, 700, 50);
  ASSERT_GT(p.Price(), 10);
  for (int i = 0; i < 200; ++i) p.StateUpd();  // long enough under contract to be sold
  buyer.TgtPlayers().push_back(1);

  // Window closed: nothing happens, the target stays.
  ClubSeason::PlayerTrf(buyer);
  EXPECT_EQ(p.Club(), 700);
  EXPECT_EQ(buyer.TgtPlayers(), std::vector<int>{1});

  // Window open but the asking price exceeds the money: dropped for good.
  buyer.TrfWindow(1);
  buyer.TgtPlayers() = {1};
  ClubSeason::PlayerTrf(buyer);
  EXPECT_EQ(p.Club(), 700);
  EXPECT_TRUE(buyer.TgtPlayers().empty());

  // A target who has left the game counts as dropped.
  buyer.TgtPlayers() = {999};
  ClubSeason::PlayerTrf(buyer);
  EXPECT_TRUE(buyer.TgtPlayers().empty());
}

// The coaches are read through a roster kept between windows; a coach whose post or
// ability changed, who was added or who left the same day is seen as he is now.
TEST_F(ClubSeasonTest, TheCoachTargetsFollowCoachesChangedAddedOrGoneTheSameDay) {
  CoachData& coach = w.AddCoach(10, 102, 50.0f);
  ClubData& club = RichClub(800, coach.CA() - 2);
  ASSERT_NE(club.TeamMgr().GetData(2), nullptr);
  auto targets = [&club] {
    club.TrfWindow(0);
    club.TrfWindow(1);
    const std::vector<int>* list = club.TgtCoachs().Find(2);
    return list ? *list : std::vector<int>{-1};
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    std::vector<int> expected;
  };
  const std::vector<Step> steps = {
      {"as made", [] {}, {10}},
      {"his post taken at the club", [&] { coach.TeachData().Set(TeamMainClub, 2, 800, 1); }, {}},
      {"the post given up", [&] { coach.TeachData().Init(); }, {10}},
      {"a second added", [&] { w.AddCoach(11, 102, 50.0f); }, {10, 11}},
      {"the first raised past the band",
       [&] {
         for (int key : {CoachPropAttack, CoachPropDefend, CoachPropFoster, CoachPropAdmin}) coach.AddProp(key, 30.0f);
       },
       {11}},
      {"the second gone", [&] { w.root->CoachMgr().Del(11); }, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(targets(), step.expected);
  }
}

// A club without books flips a coin for every coach within the band of a kind it
// wants, in roster order, trying its kinds in order until one takes him; only the
// coaches within some band are read, and the flips are the same as over every coach.
// With one kind wanted the band is the one the registry keeps for its limit.
TEST_F(ClubSeasonTest, TheCoachTargetsOfAClubWithoutBooksAreItsCoinFlipsInRosterOrder) {
  for (const std::size_t wanted : {std::size_t{1}, std::size_t{2}}) {
    SCOPED_TRACE(wanted);
    auto populate = [wanted](UnitWorld& world) {
      // A second club team whose band overlaps the first's.
      auto& conf = ConfManager::Instance();
      if (wanted == 2) {
        conf.TeamKind1s.Find(19)->std_coach = 0.9f;
        for (TeamKind& row : *conf.TeamKind2s.Find(1)) {
          if (row.kind == 19) row.load = 1;
        }
      }
      for (int id : world.root->CoachMgr().Datas().Keys()) world.root->CoachMgr().Del(id);
      for (int id : world.root->PlayerMgr().Datas().Keys()) world.root->PlayerMgr().Del(id);
      world.AddClub(800, 101, 50, 0);
      for (int i = 0; i < 400; ++i) {
        CoachData& coach = world.AddCoach(100 + i, 102, 20.0f + static_cast<float>(i % 61));
        if (i % 9 == 0) coach.TeachData().Set(TeamMainClub, 2, 800, 1);
      }
    };
    UnitWorld plain;
    plain.DropClubs();
    populate(plain);
    const ClubData& club = *plain.root->ClubMgr().GetData(800);
    std::vector<int> kinds;
    for (const auto& [kind, team] : club.TeamMgr().Datas()) kinds.push_back(kind);
    ASSERT_EQ(kinds.size(), wanted);
    GameTool::SetSeed(5);
    std::vector<std::vector<int>> expected(kinds.size());
    for (const auto& [id, coach] : plain.root->CoachMgr().Datas()) {
      if (coach->TeachData().Ident() == club.ID()) continue;
      for (std::size_t k = 0; k < kinds.size(); ++k) {
        const int lim = club.CoackLimit(kinds[k]);
        if (coach->CA() < lim || coach->CA() > lim + 8) continue;
        if (GameTool::Random(0, 100) < 50) continue;
        expected[k].push_back(id);
        break;
      }
    }
    const std::uint64_t next = GameTool::NextRaw();

    UnitWorld searched;
    searched.DropClubs();
    populate(searched);
    GameTool::SetSeed(5);
    searched.Club(800).TrfWindow(1);
    for (std::size_t k = 0; k < kinds.size(); ++k) {
      SCOPED_TRACE(kinds[k]);
      const std::vector<int>* list = searched.Club(800).TgtCoachs().Find(kinds[k]);
      ASSERT_NE(list, nullptr);
      EXPECT_GT(expected[k].size(), 10u);
      EXPECT_EQ(*list, expected[k]);
    }
    EXPECT_EQ(GameTool::NextRaw(), next);
  }
}

TEST_F(ClubSeasonTest, AFreeCoachIsHiredAtHisWageAndTheTeamIsSigned) {
  CoachData& coach = w.AddCoach(10, 102, 50.0f);
  // A club whose coach limit (standard × 1.0 for its team) lies just under him.
  ClubData& club = RichClub(800, coach.CA() - 2);
  ASSERT_NE(club.TeamMgr().GetData(2), nullptr);
  club.TrfWindow(1);
  ASSERT_NE(club.TgtCoachs().Find(2), nullptr);
  ASSERT_EQ(*club.TgtCoachs().Find(2), std::vector<int>{10});
  const int wage = coach.TeachWage(club.StdPlayer(), 2);
  const std::int64_t money = club.Fiscal().Money();
  ClubSeason::CoachTrf(club);
  EXPECT_EQ(club.TeamMgr().GetData(2)->Coach(), 10);
  EXPECT_EQ(coach.TeachData().Ident(), 800);
  EXPECT_EQ(coach.TeachData().Wage(), wage);
  EXPECT_EQ(money - club.Fiscal().Money(), wage);
  EXPECT_FALSE(club.TgtCoachs().Has(2));
}

TEST_F(ClubSeasonTest, ACoachWhoRefusesLeavesTheTeamWithoutACoach) {
  CoachData& wanted = w.AddCoach(10, 102, 50.0f);
  ClubData& employer = w.AddClub(801, 102, 40, -10);
  wanted.DealTeach(&employer, 2, 1000);
  employer.SignCoach(wanted, *employer.TeamMgr().GetData(2));
  wanted.TeachData().Days(200);

  ClubData& club = RichClub(800, wanted.CA() - 2);
  CoachData& old = w.AddCoach(11, 101, 10.0f);
  old.DealTeach(&club, 2, 100);
  club.SignCoach(old, *club.TeamMgr().GetData(2));
  club.TrfWindow(1);
  club.TgtCoachs().Set(2, {10});

  // A team kind that pulls no coach: the wanted one always refuses.
  ConfManager::Instance().TeamKind1s.Find(2)->wish_teach = 0;
  ClubSeason::CoachTrf(club);
  EXPECT_EQ(club.TeamMgr().GetData(2)->Coach(), 0);
  EXPECT_EQ(old.TeachData().Main(), TeamMainNone);
  EXPECT_EQ(wanted.TeachData().Ident(), 801);
  EXPECT_EQ(employer.TeamMgr().GetData(2)->Coach(), 10);
  ASSERT_NE(club.TgtCoachs().Find(2), nullptr);
  EXPECT_TRUE(club.TgtCoachs().Find(2)->empty());
}

TEST_F(ClubSeasonTest, ASearchDropsEveryPlaceOfATargetLeftOutAndKeepsTheRestInOrder) {
  // Two coaches whose posts have lasted long enough to be bought, one whose post is
  // too new (listed twice), and an id of nobody.
  auto posted = [&](int id, int employer_id, int days) -> CoachData& {
    ClubData& employer = w.AddClub(employer_id, 102, 40, -10);
    CoachData& coach = w.AddCoach(id, 102, 50.0f);
    coach.DealTeach(&employer, 2, 1000);
    employer.SignCoach(coach, *employer.TeamMgr().GetData(2));
    coach.TeachData().Days(days);
    return coach;
  };
  const CoachData& first = posted(10, 801, 400);
  const CoachData& fresh = posted(12, 802, 10);
  posted(14, 803, 400);
  ClubData& club = RichClub(800, first.CA() - 2);
  club.TrfWindow(1);
  club.TgtCoachs().Set(2, {12, 10, 12, 99, 14});

  // Both bought ones refuse: the one drawn leaves the list, the other stays alone.
  ConfManager::Instance().TeamKind1s.Find(2)->wish_teach = 0;
  ClubSeason::CoachTrf(club);
  ASSERT_NE(club.TgtCoachs().Find(2), nullptr);
  const std::vector<int>& left = *club.TgtCoachs().Find(2);
  EXPECT_TRUE(left == std::vector<int>{10} || left == std::vector<int>{14});
  EXPECT_EQ(fresh.TeachData().Ident(), 802);
}

}  // namespace
