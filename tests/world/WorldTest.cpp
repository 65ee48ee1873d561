/*
 * Checks how the world body orders countries and clubs and how it hands out an award. CalcAward
 * picks the winners, stores their ids in the award, writes a record into the winning club, adds a
 * note and queues an event; the tests read each of these places. ClubAwardToday prepares that path
 * by editing the row of award 4 that CalcAward then works from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "OrgWorld.h"
#include "framework/EventData.h"

namespace {

// Points the world body's award 4 (clubs) at today with the given number of places.
GAwardData& ClubAwardToday(OrgWorld& w, int count, int kind = 4) {
  auto& conf = ConfManager::Instance();
  AwardItem& row = *conf.AwardItem1s.Find(4);
  row.date = OrgWorld::kToday % 10000;
  row.count = count;
  row.kind = kind;
  return *w.root->World()->Awards().Find(4);
}

}  // namespace

TEST(WorldTest, CountriesRankByScoreThenImpact) {
  OrgWorld w;
  auto set_score = [&w](int id, int score) {
    CntryData& c = w.Cntry(id);
    // AddScore takes a change, so the difference to the target is passed: going from 700 to 500
    // adds -200.
    c.AddScore(score - c.Score());
  };
  set_score(101, 500);
  set_score(102, 500);
  set_score(103, 900);
  set_score(201, 100);
  // Equal ratings: the country with more impact ranks higher.
  PrizeRank place;
  place.id = 77;
  place.rank = 1;
  ConfManager::Instance().PrizeRanks[77].Set(1, place);
  // One more than country 101's whole impact puts 102 ahead of it at equal scores. The prize
  // counts only because its place 1 was listed above.
  w.Cntry(102).AppendPrize(77, 2025, 1, 0, w.Cntry(101).Impact() + 1);
  w.root->World()->CntryRank(false);
  EXPECT_EQ(w.Cntry(103).Rank(), 1);
  EXPECT_EQ(w.Cntry(102).Rank(), 2);
  EXPECT_EQ(w.Cntry(101).Rank(), 3);
  EXPECT_EQ(w.Cntry(201).Rank(), 4);
  ASSERT_FALSE(w.root->Notes().empty());
  EXPECT_EQ(w.root->Notes().back().Desc(), "GameNote0004");
  EXPECT_EQ(w.root->Notes().back().Args().size(), 3u);
}

TEST(WorldTest, ClubsRankByStandardAndRecentScores) {
  OrgWorld w;
  ClubData& low = w.Club(10103);
  low.AppendPrize(5, OrgWorld::kToday - 100, 1, 1000000, 0);
  w.root->World()->ClubRank(true);
  EXPECT_EQ(low.Rank(), 1);
  std::vector<int> ranks;
  for (auto& [id, club] : w.root->ClubMgr().Datas()) ranks.push_back(club->Rank());
  std::sort(ranks.begin(), ranks.end());
  // The sorted ranks must read 1, 2, 3 and so on, so a shared or skipped rank fails here.
  for (std::size_t i = 0; i < ranks.size(); ++i) EXPECT_EQ(ranks[i], static_cast<int>(i) + 1);
}

TEST(WorldTest, AwardKeepsAtMostCountWinnersAndAlwaysQueuesTheCeremony) {
  struct Case {
    int count;
    int kind;
    std::size_t winners;
  };
  // Three places give three winners, fifty give only ten, and kind 5 gives none yet still queues
  // the ceremony.
  for (const Case& c : std::vector<Case>{{3, 4, 3}, {50, 4, 10}, {2, 5, 0}}) {
    OrgWorld w;
    GAwardData& award = ClubAwardToday(w, c.count, c.kind);
    const int events = w.root->EventMgr()->Count();
    w.root->World()->CalcAward(award);
    EXPECT_EQ(w.root->EventMgr()->Count(), events + 1);
    const EventData* event = w.root->EventMgr()->First();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->name, "AwardGive");
    EXPECT_EQ(event->args->Find("award")->AsInt(), 4);
    if (c.winners == 0) {
      EXPECT_TRUE(award.Infos().empty());
      EXPECT_EQ(w.root->Notes().back().Desc(), "GameNote9001");
      continue;
    }
    ASSERT_EQ(award.Infos().size(), 1u);
    EXPECT_EQ(award.Infos()[0].Date(), 2025);
    ASSERT_EQ(award.Infos()[0].Datas().size(), c.winners);
    EXPECT_EQ(w.root->Notes().back().Desc(), "GameNote9002");
    // Places follow the club order; each winner's record is dated a year back.
    const auto& ids = award.Infos()[0].Datas();
    for (std::size_t i = 0; i + 1 < ids.size(); ++i) {
      EXPECT_LE(ClubTool::CompareClub(w.Club(ids[i]), w.Club(ids[i + 1]), OrgWorld::kToday - 10000), 0);
    }
    const WAwardData* won = w.Club(ids[0]).Awards().Find(4);
    ASSERT_NE(won, nullptr);
    // Dates hold year, month and day in one number, so subtracting 10000 goes back one year. The
    // award's own entry keeps just the year, 2025.
    EXPECT_EQ(won->Infos()[0].Date(), OrgWorld::kToday - 10000);
    EXPECT_EQ(won->Infos()[0].Rank(), 1);
  }
}

TEST(WorldTest, EqualCandidatesLetTheLaterOneRankHigher) {
  OrgWorld w;
  // Make every club identical: same standard, no honours, so the best list keeps the
  // last visited first.
  std::vector<int> order;
  for (auto& [id, club] : w.root->ClubMgr().Datas()) {
    auto table = club->Pack();
    table->Set("std_player", 40);
    club->Init(table.get());
    order.push_back(id);
  }
  GAwardData& award = ClubAwardToday(w, 2);
  w.root->World()->CalcAward(award);
  ASSERT_EQ(award.Infos().size(), 1u);
  // If the clubs were visited as A, B, C, the two places go to C, then B.
  EXPECT_EQ(award.Infos()[0].Datas(), (std::vector<int>{order[order.size() - 1], order[order.size() - 2]}));
}

TEST(WorldTest, PlaceImpactScalesWithTheWorldImpact) {
  OrgWorld w;
  OrgWorld::SetConst("WorldImpact", 1000);
  AwardRank row;
  row.add_impact = 50.0f;
  // The row's add_impact works as a percentage of WorldImpact: 1000 × 50 / 100 = 500.
  EXPECT_EQ(w.root->World()->CalcAward(row), 500);
  // A place without a rank row brings no impact.
  ConfManager::Instance().AwardRanks.Clear();
  GAwardData& award = ClubAwardToday(w, 1);
  w.root->World()->CalcAward(award);
  const int winner = award.Infos()[0].Datas()[0];
  // The winner still gets its record, only with an impact of 0.
  EXPECT_EQ(w.Club(winner).Awards().Find(4)->Infos()[0].Impact(), 0);
}
