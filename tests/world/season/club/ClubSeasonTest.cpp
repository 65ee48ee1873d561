#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "../ops/UnitWorld.h"
#include "world/club/TyconData.h"
#include "world/people/FigureTool.h"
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

}  // namespace
