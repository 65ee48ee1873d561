#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SeasonWorld.h"
#include "config/CntryItem.h"
#include "world/timing/TimingData.h"
#include "world/union/CntryData.h"

class TimingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& conf = ConfManager::Instance();
    conf.ConstInts.Set("TimingColdDw", 3);
    conf.ConstInts.Set("TimingColdUp", 5);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(0)));
    root().OnTimingChange.Add(this, [this](TimingData* t) { changes.push_back(t->Kind()); });
  }
  void TearDown() override { root().OnTimingChange.RemoveAll(this); }

  ChiefData& root() { return dm.Chief(); }
  TimingMgr& mgr() { return root().TimingMgr(); }
  CntryLevel& level() { return ConfManager::Instance().CntryLevels[root().Master()->Level()]; }
  // Days until an offer is shown (at most a bound), or -1.
  TimingData* DayUntilShown(int bound = 40) {
    for (int i = 0; i < bound; ++i) {
      mgr().NextDay();
      for (auto& [kind, t] : mgr().Datas()) {
        if (t->State() == TimingStateShow) return t.get();
      }
    }
    return nullptr;
  }

  SeasonWorld world;
  DataManager dm{SeasonWorld::kKey};
  std::vector<int> changes;
};

TEST_F(TimingTest, ANewGameStartsWithEveryOfferCoolingAndOneAnnouncementEach) {
  changes.clear();
  mgr().Init();
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
  for (auto& [kind, t] : mgr().Datas()) {
    EXPECT_EQ(t->State(), TimingStateCool);
    EXPECT_EQ(t->ArgsKey(), 0);
  }
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    mgr().Refresh();
    seen.insert(mgr().Cd());
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

TEST_F(TimingTest, OneOfferAtATimeTheCountdownFallsWhileShownAndGivingUpRollsItAgain) {
  level().spons_count = 0;  // sponsorships may not be offered
  for (int round = 0; round < 20; ++round) {
    TimingData* shown = DayUntilShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->Kind(), TimingKindSpons);
    EXPECT_EQ(shown->Day(), 3);
    EXPECT_EQ(mgr().Cd(), 0);
    mgr().NextDay();
    mgr().NextDay();
    EXPECT_EQ(mgr().Cd(), -2);
    int showing = 0;
    for (auto& [kind, t] : mgr().Datas()) showing += t->State() == TimingStateShow ? 1 : 0;
    EXPECT_EQ(showing, 1);
    // Given up, or run out on its third day (the new countdown then falls that day).
    const int fell = round % 2;
    if (fell == 0) {
      shown->SetState(TimingStateCool);
    } else {
      mgr().NextDay();
      EXPECT_EQ(shown->State(), TimingStateCool);
    }
    EXPECT_GE(mgr().Cd(), 3 - fell);
    EXPECT_LE(mgr().Cd(), 5 - fell);
  }
}

TEST_F(TimingTest, AcceptedOffersGrantOnceAndTheBoostMultipliesWhileItLasts) {
  CntryData& master = *root().Master();
  auto& conf = ConfManager::Instance();
  level().supot_power = {40, 41};
  level().supot_money = {700, 701};
  // No new offer may come up while the days below pass.
  conf.ConstInts.Set("TimingColdDw", 1000);
  conf.ConstInts.Set("TimingColdUp", 1000);
  mgr().Refresh();

  struct Case {
    int res_weight;  // percent chance of action power
    int power_gain;
    std::int64_t money_gain;
  };
  for (const Case& c : {Case{100, 40, 0}, Case{0, 0, 700}}) {
    conf.ConstInts.Set("CntryResWeight", c.res_weight);
    TimingData& funding = *mgr().GetData(TimingKindSupot);
    funding.SetState(TimingStateShow);
    const int power = master.Power();
    const std::int64_t money = master.Money();
    funding.SetState(TimingStateLast);
    EXPECT_EQ(master.Power() - power, c.power_gain);
    EXPECT_EQ(master.Money() - money, c.money_gain);
    EXPECT_EQ(funding.Day(), 5);
    for (int i = 0; i < 5; ++i) mgr().NextDay();
    EXPECT_EQ(funding.State(), TimingStateCool);
    EXPECT_EQ(master.Power() - power, c.power_gain);
  }

  conf.ConstInts.Set("WorkMulWeight", 100);
  TimingData& work = *mgr().GetData(TimingKindWork);
  EXPECT_EQ(mgr().WorkMul(), 1);
  work.SetState(TimingStateShow);
  EXPECT_EQ(work.ArgsKey(), 3);
  EXPECT_EQ(mgr().WorkMul(), 1);
  work.SetState(TimingStateLast);
  EXPECT_EQ(mgr().WorkMul(), 3);
  for (int i = 0; i < 5; ++i) mgr().NextDay();
  EXPECT_EQ(mgr().WorkMul(), 1);
}

TEST_F(TimingTest, ASponsorshipIsOfferedOnlyWhileOneMayBeSignedAndDrawn) {
  CntryData& master = *root().Master();
  auto& sponss = ConfManager::Instance().SponsItem2s[level().spons_level];
  SponsItem row;
  row.id = 77;
  row.weight = 1;
  row.dw_ratio = 1.0f;
  row.up_ratio = 1.0f;
  sponss = {row};
  level().spons_count = 1;
  TimingData& spons = *mgr().GetData(TimingKindSpons);
  EXPECT_TRUE(spons.CanShow());
  spons.SetState(TimingStateShow);
  EXPECT_EQ(spons.ArgsKey(), 77);
  spons.SetState(TimingStateLast);
  EXPECT_TRUE(master.Sponss().Has(77));
  EXPECT_EQ(master.Sponss().Find(77)->Date(), root().Today() + 10000);
  EXPECT_FALSE(spons.CanShow());  // the level's one sponsorship is taken
  level().spons_count = 2;
  EXPECT_FALSE(spons.CanShow());  // and its only sponsor is signed
  // Forced to show with nothing to offer, it cools down again with a new countdown.
  spons.SetState(TimingStateCool);
  spons.SetState(TimingStateShow);
  EXPECT_EQ(spons.State(), TimingStateCool);
  EXPECT_GE(mgr().Cd(), 3);
}
