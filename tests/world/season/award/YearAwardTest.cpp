/*
 * Checks the yearly awards from the ranking of candidates to what a ceremony leaves behind. The
 * first test feeds the bounded insertion by hand; the others run a country's or a continent's
 * ceremony in a small made world. They then read the award's own record, the winners' records, the
 * news and the events sent to the player. Events pile up until drained, so a test drains them
 * before the step whose events it counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ops/UnitWorld.h"
#include "world/record/GAwardData.h"
#include "world/season/award/YearAward.h"

namespace {

TEST(YearAwardTest, BoundedInsertionKeepsTheBestAndPrefersTheLaterOfEquals) {
  struct Case {
    std::vector<std::int64_t> values;
    int count;
    std::vector<int> winners;  // 1-based visiting positions, best first
  };
  // In the first case the list goes 1, then 2 1, then 2 3 1; the fourth value equals the 700 of 2
  // and goes in front of it, and the cut to three drops 1. A count of 0 keeps nobody, and a count
  // above the number of values keeps them all.
  const std::vector<Case> cases = {
      {{500, 700, 600, 700}, 3, {4, 2, 3}},
      {{500, 700, 600, 700}, 0, {}},
      {{300, 100}, 3, {1, 2}},
      {{100, 100, 100}, 2, {3, 2}},
  };
  for (const Case& c : cases) {
    std::vector<YearAward::Entry> best;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      YearAward::Offer(best, {c.values[i], 0, static_cast<int>(i) + 1, ""}, c.count);
    }
    std::vector<int> ids;
    for (const auto& e : best) ids.push_back(e.id);
    EXPECT_EQ(ids, c.winners);
  }
  // Equal values: the higher impact ranks first.
  std::vector<YearAward::Entry> best;
  YearAward::Offer(best, {100, 5, 1, ""}, 2);
  // Being later would put this one in front if only the values were compared; its impact of 3
  // against 5 keeps it behind.
  YearAward::Offer(best, {100, 3, 2, ""}, 2);
  EXPECT_EQ(best.front().id, 1);
}

class YearAwardWorldTest : public ::testing::Test {
 protected:
  // Starts on the award day, 22 December, and throws away the events left from setting up the
  // world.
  YearAwardWorldTest() : w(20261222) {
    w.root->EventMgr()->Init();
    w.Drain();
  }

  // Only for an award id the union already holds, since the result is a reference into its list.
  GAwardData& Award(UnionData& u, int id) {
    GAwardData* award = u.Awards().Find(id);
    EXPECT_NE(award, nullptr);
    return *award;
  }

  UnitWorld w;
};

TEST_F(YearAwardWorldTest, TheCountryCrownsItsBestPlayersOnTheAwardDay) {
  CntryData& master = w.Cntry(101);
  // Abilities are 40, 50, 60 and 70 for ids 100 to 103, so the three places go to 103, 102 and
  // 101, and 100 gets no entry.
  for (int i = 0; i < 4; ++i) w.AddPlayer(100 + i, 101, 0, 40.0f + 10.0f * static_cast<float>(i));
  w.AddPlayer(200, 102, 0, 99.0f);  // another country's player is not a candidate
  // The day before the ceremony gives nothing.
  w.Date(20261221);
  master.NextDay();
  EXPECT_TRUE(Award(master, 1011).Infos().empty());

  w.Date(20261222);
  w.Drain();
  master.CalcAward(Award(master, 1011));
  const GAwardData& award = Award(master, 1011);
  ASSERT_EQ(award.Infos().size(), 1u);
  EXPECT_EQ(award.Infos()[0].Date(), 2026);
  EXPECT_EQ(award.Infos()[0].Datas(), (std::vector<int>{103, 102, 101}));
  const PlayerData& first = *w.root->PlayerMgr().GetData(103);
  const WAwardData* entry = first.Awards().Find(1011);
  ASSERT_NE(entry, nullptr);
  // The award's record holds just the year, 2026, while the winner's entry has a full date one
  // year before the ceremony: 20261222 - 10000 = 20251222.
  EXPECT_EQ(entry->Infos()[0].Date(), 20251222);
  EXPECT_EQ(entry->Infos()[0].Rank(), 1);
  EXPECT_EQ(entry->Infos()[0].Impact(), master.CalcAward(*ConfManager::Instance().AwardRanks.Find(1011)->Find(1)));
  EXPECT_EQ(w.root->PlayerMgr().GetData(100)->Awards().Find(1011), nullptr);
  EXPECT_EQ(w.CountNews("GameNote3016"), 1u);
  EXPECT_EQ(w.CountNews("GameNote3017"), 1u);
  const auto events = w.Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "AwardGive");
  EXPECT_EQ(events[0].second, R"({"union":101, "award":1011})");
}

TEST_F(YearAwardWorldTest, AwardsWithoutWinnersAreAnnouncedOnly) {
  auto& conf = ConfManager::Instance();
  // A country award of a computer-run country, of a kind that has no winners.
  AwardItem row;
  // The count of 3 and the player added below leave the kind as the only reason for having no
  // winners.
  row.id = 1021;
  row.name = "Award1021";
  row.load = 1;
  row.date = 1222;
  row.kind = 5;
  row.union_ = 102;
  row.count = 3;
  conf.AwardItem1s.Set(1021, row);
  CntryData& other = w.Cntry(102);
  // The world was built before this row was added to the table, so the country's record for it is
  // put in by hand.
  GAwardData fresh;
  fresh.Init(1021);
  other.Awards().Set(1021, fresh);
  w.AddPlayer(300, 102, 0, 60.0f);
  other.CalcAward(Award(other, 1021));
  EXPECT_TRUE(Award(other, 1021).Infos().empty());
  // GameNote3016 comes with or without winners, GameNote3017 only when there are some.
  EXPECT_EQ(w.CountNews("GameNote3016"), 1u);
  EXPECT_EQ(w.CountNews("GameNote3017"), 0u);
  EXPECT_TRUE(w.Drain().empty());  // not the player's country

  // A continental award with no places: announced, and the player's continent hears.
  conf.AwardItem1s.Find(11)->count = 0;
  ContData& cont = *w.root->ContMgr().GetData(1);
  cont.CalcAward(Award(cont, 11));
  EXPECT_TRUE(Award(cont, 11).Infos().empty());
  EXPECT_EQ(w.CountNews("GameNote9001"), 1u);
  EXPECT_EQ(w.CountNews("GameNote9002"), 0u);
  const auto events = w.Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].second, R"({"union":1, "award":11})");

  // Continent 2 holds no country of the player's: no event.
  ContData& far = *w.root->ContMgr().GetData(2);
  far.CalcAward(Award(far, 21));
  EXPECT_TRUE(w.Drain().empty());
}

TEST_F(YearAwardWorldTest, AContinentCrownsTheBestOfAllItsMembersWithTruncatedImpact) {
  auto& conf = ConfManager::Instance();
  // The impact is a percentage of the continent's: 30 * 12.5 / 100 = 3.75. Rounding would give 4,
  // so the 3 expected below shows the fraction is cut off.
  conf.ContItems.Find(1)->impact = 30;
  conf.AwardRanks.Find(11)->Find(1)->add_impact = 12.5f;  // 3.75 truncated to 3
  w.AddPlayer(400, 101, 0, 50.0f);
  w.AddPlayer(401, 102, 0, 70.0f);
  w.AddPlayer(402, 201, 0, 90.0f);  // continent 2
  ContData& cont = *w.root->ContMgr().GetData(1);
  cont.CalcAward(Award(cont, 11));
  const GAwardData& award = Award(cont, 11);
  ASSERT_EQ(award.Infos().size(), 1u);
  // Players of both member countries compete in one list; 402 would lead with 90 if the other
  // continent counted.
  EXPECT_EQ(award.Infos()[0].Datas(), (std::vector<int>{401, 400}));
  const WAwardData* entry = w.root->PlayerMgr().GetData(401)->Awards().Find(11);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Infos()[0].Impact(), 3);
  EXPECT_EQ(w.CountNews("GameNote9002"), 1u);
}

}  // namespace
