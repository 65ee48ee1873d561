/*
 * Runs the association's operations on a small hand-made world and checks their return codes,
 * prices and effects. The fixture adds one match with a known promotion price, and the three tests
 * then cover refusals, the cost formulas alone, and paid operations. The refusal test compares the
 * packed game before and after each call, so a side effect in the packed state shows up. Steps
 * inside a test share one world and build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "UnitWorld.h"
#include "world/match/MatchData.h"
#include "world/season/ops/UnionOprt.h"

namespace {

constexpr int kMatch = 9001;

class UnionOprtTest : public ::testing::Test {
 protected:
  // The member w is already built when this body runs, so the rows go in on top of its world. The
  // match needs three entries under the same id: its table row, its MatchData in the manager and
  // its id in the country's set.
  UnionOprtTest() {
    auto& conf = ConfManager::Instance();
    MatchLevel level;
    level.level = 1;
    level.dw_impact = 0;
    level.up_impact = 1000000;
    level.spread_cost = 1000;
    level.spread_add = {100, 200};
    conf.MatchLevels.Clear();
    conf.MatchLevels.Set(1, level);
    MatchItem row;
    row.id = kMatch;
    row.name = "Match9001";
    row.union_ = OrgWorld::kMaster;
    row.impact = 3000;
    conf.MatchItems.Set(kMatch, row);
    auto match = std::make_unique<MatchData>(w.root.get());
    match->Init(*conf.MatchItems.Find(kMatch));
    w.root->MatchMgr().Datas().Set(kMatch, std::move(match));
    master().MatchSet().Add(kMatch);
  }

  CntryData& master() { return w.Cntry(OrgWorld::kMaster); }
  MatchData& match() { return *w.root->MatchMgr().GetData(kMatch); }

  UnitWorld w;
};

// Each row calls one operation with resources that must be refused. Rows with neither money nor
// power expect NoMoney, which fixes that money is checked before power.
TEST_F(UnionOprtTest, RefusedOperationsReturnTheirCodeAndChangeNothing) {
  PlayerData& foreign = w.AddPlayer(50, 102, 0, 60.0f);
  struct Case {
    const char* name;
    std::int64_t money;
    int power;
    std::function<void()> prepare;
    std::function<ErrorType()> run;
    ErrorType expected;
  };
  ContData& cont2 = *w.root->ContMgr().GetData(2);
  auto join = [&] { return UnionOprt::JoinUnion(master(), cont2); };
  auto natise = [&] { return UnionOprt::DealNatise(master(), foreign); };
  auto upgrade = [&] { return UnionOprt::UpStandard(master(), FigureKindPlayer); };
  auto envir = [&] { return UnionOprt::UpEnvir(master()); };
  auto foster = [&] { return UnionOprt::DealFoster(master(), foreign); };
  // Starts at -1 so that the final check for 0 proves a refused promotion still writes its gain.
  int add = -1;
  auto spread = [&] { return UnionOprt::DealSpread(master(), match(), add); };
  auto none = [] {};
  // What a row prepares stays in force for the rows after it: the standard of 99 and the
  // environment of 10 are not reset. The promotion row has 999, one short of the fixture's price
  // of 1000. The largest sums exceed 2147483647, so they need the 64-bit field.
  const std::vector<Case> cases = {
      {"join without money or power", 0, 0, none, join, ErrorType::NoMoney},
      {"join without power", 50000000, 0, none, join, ErrorType::NoPower},
      {"naturalise without money or power", 0, 0, none, natise, ErrorType::NoMoney},
      {"naturalise without power", 4000000000LL, 0, none, natise, ErrorType::NoPower},
      {"upgrade without money or power", 0, 0, none, upgrade, ErrorType::NoMoney},
      {"upgrade without power", 100000000, 0, none, upgrade, ErrorType::NoPower},
      {"upgrade at the top", 100000000000LL, 1000000, [&] { master().StdPlayer(99); }, upgrade, ErrorType::Limit},
      {"environment without power", 100000000, 1999, none, envir, ErrorType::NoPower},
      {"environment at the top", 100000000, 1000000, [&] { master().EnvIndex(10); }, envir, ErrorType::Limit},
      {"training without power", 100000000, 0, none, foster, ErrorType::NoPower},
      {"promotion without money", 999, 0, none, spread, ErrorType::NoMoney},
      {"promotion at the ceiling", 100000000, 0, [&] { match().UpdImpact(1000000); }, spread, ErrorType::Limit},
  };
  // The snapshot is taken after the preparation and the new balances, so only the operation itself
  // can make the two texts differ.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    UnitWorld::SetMoney(master(), c.money);
    UnitWorld::SetPower(master(), c.power);
    const std::string before = w.Packed();
    EXPECT_EQ(c.run(), c.expected);
    EXPECT_EQ(w.Packed(), before);
  }
  EXPECT_EQ(add, 0);
}

// The outputs start at -1, so the refused levels 100 and 120 must overwrite them with 0. Level 99
// gives 9.9^4 = 9605.96, cut to 9605 power. The money tolerance of 128 is two steps of single
// precision at that size, where neighbouring values lie 64 apart.
TEST_F(UnionOprtTest, CostsFollowTheirFormulas) {
  struct Case {
    int std;
    bool result;
    std::int64_t money;
    int power;
  };
  // 9.9 is not exact in single precision: 9.9f^9 is 913516928, not 913517247.
  for (const Case& c : {Case{100, false, 0, 0}, Case{120, false, 0, 0}, Case{99, true, 913516928, 9605},
                        Case{10, true, 1, 1}}) {
    SCOPED_TRACE(c.std);
    std::int64_t money = -1;
    int power = -1;
    EXPECT_EQ(UnionOprt::FigureUpCost(FigureKindPlayer, c.std, money, power), c.result);
    EXPECT_NEAR(static_cast<double>(money), static_cast<double>(c.money), 128.0);
    EXPECT_EQ(power, c.power);
  }
  int power = -1;
  EXPECT_FALSE(UnionOprt::FigureFoster(FigureKindCoach, 100, power));
  EXPECT_EQ(power, 0);
  EXPECT_TRUE(UnionOprt::FigureFoster(FigureKindCoach, 50, power));
  EXPECT_EQ(power, 125);  // 5^3

  // The ratio is 45 / 90, so the power is 6561 / 2 = 3280.5, cut to 3280. The tolerance of 32 is
  // again two single precision steps.
  std::int64_t money = -1;
  UnionOprt::PlayerNatise(90, 45, money, power);  // 9^9 / 2 and 9^4 / 2
  EXPECT_NEAR(static_cast<double>(money), 193710244.5, 32.0);
  EXPECT_EQ(power, 3280);
  UnionOprt::PlayerNatise(0, 40, money, power);  // no potential: no ratio, no cost
  EXPECT_EQ(money, 0);
  EXPECT_EQ(power, 0);
}

// One country goes through all the steps, and the balances carry over: joining takes 30000000
// money and 6000 power, and later checks count from what is left.
TEST_F(UnionOprtTest, SuccessfulOperationsPayAndAct) {
  CntryData& c = master();
  UnitWorld::SetMoney(c, 100000000);
  UnitWorld::SetPower(c, 10000);

  // Joining moves the country from its continent to the new one.
  ContData& cont1 = *w.root->ContMgr().GetData(1);
  ContData& cont2 = *w.root->ContMgr().GetData(2);
  ASSERT_TRUE(cont1.MemberSet().Has(c.ID()));
  EXPECT_EQ(UnionOprt::JoinUnion(c, cont2), ErrorType::Success);
  EXPECT_FALSE(cont1.MemberSet().Has(c.ID()));
  EXPECT_TRUE(cont2.MemberSet().Has(c.ID()));
  EXPECT_EQ(c.ContUnion(), 2);
  EXPECT_EQ(c.Money(), 70000000);
  EXPECT_EQ(c.Power(), 4000);

  // A player at ability 100 is trained for nothing.
  PlayerData& star = w.AddPlayer(60, 101, 0, 100.0f, 25, 100);
  ASSERT_GE(star.CA(), 100);
  EXPECT_EQ(UnionOprt::DealFoster(c, star), ErrorType::Success);
  EXPECT_EQ(c.Power(), 4000);

  // A promotion whose gain is clamped by the ceiling reports the real gain.
  match().UpdImpact(match().Score() - match().Impact() - 50);
  // Only 50 is left below Score(), less than either spread_add figure of 100 or 200, so the gain
  // is 50 whichever applies, while the full 1000 is still paid.
  int add = 0;
  EXPECT_EQ(UnionOprt::DealSpread(c, match(), add), ErrorType::Success);
  EXPECT_EQ(add, 50);
  EXPECT_EQ(c.Money(), 70000000 - 1000);

  // Naturalising moves the player's country and keeps his former one.
  PlayerData& foreign = w.AddPlayer(61, 102, 0, 30.0f, 25, 40);
  EXPECT_EQ(UnionOprt::DealNatise(c, foreign), ErrorType::Success);
  EXPECT_EQ(foreign.Cntry(), 101);
  EXPECT_EQ(foreign.Other(), 102);
  EXPECT_TRUE(c.PlayerSet().Has(61));
  EXPECT_FALSE(w.Cntry(102).PlayerSet().Has(61));

  // The news tells a rise from a fall or a standstill.
  struct Case {
    std::function<void()> run;
    const char* news;
  };
  // The lambdas read the current value when they run, so the second row raises the environment
  // that the first has just lowered.
  const std::vector<Case> cases = {
      {[&] { UnionOprt::UpdEnvir(c, c.EnvIndex() - 1); }, "GameNote3004"},
      {[&] { UnionOprt::UpdEnvir(c, c.EnvIndex() + 1); }, "GameNote3003"},
      {[&] { UnionOprt::UpdPlayer(c, c.StdPlayer()); }, "GameNote3006"},
      {[&] { UnionOprt::UpdCoach(c, c.StdCoach() + 1); }, "GameNote3007"},
      {[&] { UnionOprt::UpdJudge(c, c.StdJudge() - 1); }, "GameNote3010"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.news);
    k.run();
    ASSERT_FALSE(w.root->Notes().empty());
    EXPECT_EQ(w.root->Notes().back().Desc(), k.news);
  }

  // The computer's and the player's upgrades share one path: power, then money.
  const int std_before = c.StdPlayer();
  UnitWorld::SetMoney(c, 100000000);
  UnitWorld::SetPower(c, 10000);
  std::int64_t money = 0;
  int power = 0;
  // The price is asked for the level to be reached, not the present one, and before the upgrade
  // changes it.
  ASSERT_TRUE(UnionOprt::FigureUpCost(FigureKindPlayer, std_before + 1, money, power));
  EXPECT_EQ(UnionOprt::UpStandard(c, FigureKindPlayer), ErrorType::Success);
  EXPECT_EQ(c.StdPlayer(), std_before + 1);
  EXPECT_EQ(c.Money(), 100000000 - money);
  EXPECT_EQ(c.Power(), 10000 - power);
}

}  // namespace
