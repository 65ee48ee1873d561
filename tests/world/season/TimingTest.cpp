/*
 * Takes the timed offers of one country through their states: cooling, shown and, once accepted,
 * lasting. Days are passed through the offer manager alone or states are set by hand, so the rest
 * of the game's day does not run. One countdown shared by the offers decides when the next is
 * shown. The tests edit the global config tables to pin the random draws to a known result or a
 * narrow range, so each edit has to come before the refresh or state change that reads it.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SeasonWorld.h"
#include "config/CntryItem.h"
#include "config/DescribeTool.h"
#include "config/LangInfo.h"
#include "config/SponsItem.h"
#include "world/timing/TimingData.h"
#include "world/union/CntryData.h"

class TimingTest : public ::testing::Test {
 protected:
  // The cooling bounds are set before the game is created, so any countdown rolled from then on
  // falls in 3 to 5.
  void SetUp() override {
    auto& conf = ConfManager::Instance();
    conf.ConstInts.Set("TimingColdDw", 3);
    conf.ConstInts.Set("TimingColdUp", 5);
    ASSERT_TRUE(dm.SyncCreate(SeasonWorld::NewGame(0)));
    root().OnTimingChange.Add(this, [this](TimingData* t) { changes.push_back(t->Kind()); });
  }
  // The handler writes to changes, which is destroyed before dm because it is declared after it;
  // unhooking here keeps a late announcement from reaching a dead vector.
  void TearDown() override { root().OnTimingChange.RemoveAll(this); }

  ChiefData& root() { return dm.Chief(); }
  TimingMgr& mgr() { return root().TimingMgr(); }
  // Gives the row of the config singleton itself, not a copy, so what a test writes here is what
  // the offers read afterwards.
  CntryLevel& level() { return ConfManager::Instance().CntryLevels[root().Master()->Level()]; }
  // Days until an offer is shown (at most a bound), or -1.
  TimingData* DayUntilShown(int bound = 40) {
    // The day passes before the offers are looked at, so the result is an offer seen after at
    // least one day, or nullptr when bound days bring none.
    for (int i = 0; i < bound; ++i) {
      mgr().NextDay();
      for (auto& [kind, t] : mgr().Datas()) {
        if (t->State() == TimingStateShow) return t.get();
      }
    }
    return nullptr;
  }

  // Declared before dm on purpose: the tables, storage root and seed must be ready when dm is
  // built, and dm must be gone before the root is put back.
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
  // Both ends of the range can be rolled: with 3 and 5 set, 200 rolls must meet 3, 4 and 5 and
  // nothing else.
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
    // The three days are the show_day of the fixture's rows, and the offer comes up on the day the
    // countdown reaches 0.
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
    // Two of the three shown days are used up by now. Even rounds give up, and the new roll stands
    // at 3 to 5; odd rounds pass the third day, which ends the offer, rolls again and takes one
    // off, leaving 2 to 4.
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
  // The upper end is expected to be left out of the draw, so {40, 41} can only give 40 and {700,
  // 701} only 700, which makes the gains below exact.
  level().supot_power = {40, 41};
  level().supot_money = {700, 701};
  // No new offer may come up while the days below pass.
  conf.ConstInts.Set("TimingColdDw", 1000);
  conf.ConstInts.Set("TimingColdUp", 1000);
  // Changing the bounds does not touch a countdown already rolled from 3 to 5, so it has to be
  // rolled again here.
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
    // Read after the offer is shown, so the differences hold only what accepting it grants.
    const int power = master.Power();
    const std::int64_t money = master.Money();
    funding.SetState(TimingStateLast);
    EXPECT_EQ(master.Power() - power, c.power_gain);
    EXPECT_EQ(master.Money() - money, c.money_gain);
    EXPECT_EQ(funding.Day(), 5);
    // Five days are the whole span_day. The power is compared again afterwards to show that the
    // grant is neither repeated nor taken back when the offer ends.
    for (int i = 0; i < 5; ++i) mgr().NextDay();
    EXPECT_EQ(funding.State(), TimingStateCool);
    EXPECT_EQ(master.Power() - power, c.power_gain);
  }

  conf.ConstInts.Set("WorkMulWeight", 100);
  TimingData& work = *mgr().GetData(TimingKindWork);
  EXPECT_EQ(mgr().WorkMul(), 1);
  work.SetState(TimingStateShow);
  // The factor is already drawn when the offer is shown, but WorkMul() stays at 1 until it is
  // accepted.
  EXPECT_EQ(work.ArgsKey(), 3);
  EXPECT_EQ(mgr().WorkMul(), 1);
  work.SetState(TimingStateLast);
  EXPECT_EQ(mgr().WorkMul(), 3);
  for (int i = 0; i < 5; ++i) mgr().NextDay();
  EXPECT_EQ(mgr().WorkMul(), 1);
}

TEST_F(TimingTest, ASponsorshipIsOfferedOnlyWhileOneMayBeSignedAndDrawn) {
  CntryData& master = *root().Master();
  // With a single row in the level's list the draw can only give sponsor 77.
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
  // Dates are yyyymmdd numbers, so adding 10000 moves one year on: 20250110 becomes 20260110.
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

// The offer screen's texts: the shown offer's description filled in per kind, in the
// player's country's unit words; the button and the end tip as written.
TEST_F(TimingTest, OfferTextsAreFilledInWhileShown) {
  auto& conf = ConfManager::Instance();
  auto text = [&](const std::string& key, const std::string& value) {
    LangInfo row;
    row.key = key;
    row.schinese = value;
    conf.LangInfos.Set(key, row);
  };
  text("Spons", "{0} offers {1}");
  text("Supot", "a grant of {0} {1}");
  text("Work", "work x{0}");
  text("Accept", "Take it");
  text("Done", "Taken");
  text("PowerDesc", "power");
  text("MoneyDesc", "money");
  text("SponsorA", "Acme");
  text("Wan", "W");
  AcsiiInfo units;
  units.ascii = 10000;
  units.units.Set(1, "Wan");
  units.units.Set(2, "Yi");
  units.units.Set(3, "Zhao");
  conf.AcsiiInfos.Set(10000, units);
  // Indexed by kind, which starts at 1, so the first entry is only a filler.
  const char* descs[] = {"", "Spons", "Supot", "Work"};
  for (auto& [kind, row] : conf.TimingKinds) {
    row.show_desc = descs[kind];
    row.show_oprt = "Accept";
    row.end_desc = "Done";
  }
  // The unit words were set for 10000 only, so the country must use that unit for the amounts
  // below to match.
  ASSERT_EQ(root().Master()->Ascii(), 10000);
  // 1234500 / 10000 = 123.45, written with the first unit word, W. The weight of 0 below makes the
  // grant money rather than power.
  level().supot_money = {1234500, 1234501};
  conf.ConstInts.Set("CntryResWeight", 0);
  conf.ConstInts.Set("WorkMulWeight", 100);

  TimingData& funding = *mgr().GetData(TimingKindSupot);
  EXPECT_EQ(funding.ShowDesc(), "a grant of {0} {1}");  // cooling: as written
  funding.SetState(TimingStateShow);
  EXPECT_EQ(funding.ShowDesc(), "a grant of 123.45W money");
  EXPECT_EQ(funding.ShowOprt(), "Take it");
  EXPECT_EQ(funding.EndDesc(), "Taken");

  TimingData& work = *mgr().GetData(TimingKindWork);
  work.SetState(TimingStateShow);
  EXPECT_EQ(work.ShowDesc(), "work x3");
  work.SetState(TimingStateLast);
  // The factor is filled in only while the offer is shown; once accepted, the text is the unfilled
  // one again.
  EXPECT_EQ(work.ShowDesc(), "work x{0}");

  // A sponsorship names its sponsor row's name.
  SponsItem sponsor;
  sponsor.id = 77;
  sponsor.name = "SponsorA";
  sponsor.level = level().spons_level;
  sponsor.weight = 1;
  sponsor.dw_ratio = 1.0f;
  sponsor.up_ratio = 1.0f;
  conf.SponsItem1s.Set(77, sponsor);
  conf.SponsItem2s[level().spons_level] = {sponsor};
  level().spons_count = 5;
  TimingData& spons = *mgr().GetData(TimingKindSpons);
  spons.SetState(TimingStateShow);
  ASSERT_EQ(spons.ArgsKey(), 77);
  // The amount is drawn, so the expected text is built from the offer's own number, in plain
  // digits if the helper gives no text.
  const std::string amount =
      DescribeTool::AddUnitDesc(spons.ArgsNum(), 10000, 2).value_or(std::to_string(spons.ArgsNum()));
  EXPECT_EQ(spons.ShowDesc(), "Acme offers " + amount);
}

// A cooling offer's day counter counts down from the int maximum, as the other states'.
TEST_F(TimingTest, TheCooldownCounterCountsDown) {
  TimingData& work = *mgr().GetData(TimingKindWork);
  ASSERT_EQ(work.State(), TimingStateCool);
  EXPECT_EQ(work.Day(), TimingData::kCoolDay);
  // Called on the offer itself, not through the manager, so the shared countdown is not stepped.
  work.NextDay();
  work.NextDay();
  EXPECT_EQ(work.Day(), TimingData::kCoolDay - 2);
  EXPECT_EQ(work.State(), TimingStateCool);
}
