/*
 * Checks how competitions choose their entrants, divide them into groups and run through their
 * dates, and how friendly rivals are drawn. Most tests write configuration rows, make the matches,
 * put ranks or past results in place, and then call MatchTool::StartHandle, which fills Joins(),
 * or MatchTool::StepHandle, which fills a stage's groups. The calendar tests step the world with
 * NextDay() instead. Configuration is reached through ConfManager::Instance() and MatchWorld's
 * static functions, and has to be written before the handler that reads it runs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MatchWorld.h"
#include "framework/EventMgr.h"
#include "world/assist/AssistData.h"
#include "world/match/MatchStgy.h"
#include "world/match/MatchTool.h"

namespace {

// Keeps the set's own order, which is the order of entry, so a test can check who was taken first:
// {102, 101} is not equal to {101, 102}.
std::vector<int> Ids(const IdentSet& set) { return std::vector<int>(set.begin(), set.end()); }

class StgyTest : public ::testing::Test {
 protected:
  // A lower number is a better rank, so 102 stands first, then 101, 103 and 201. Continent 1 has
  // 101 to 103 and continent 2 has 201; the expected entrants below rest on this.
  StgyTest() {
    world.Cntry(101).Rank(2);
    world.Cntry(102).Rank(1);
    world.Cntry(103).Rank(3);
    world.Cntry(201).Rank(4);
  }

  // The row is completed before MatchTool::Init and MakeMatch run, so both see the strategy name
  // and the limit. A count_lmt of 0 sets no limit: the national cup below takes all four clubs
  // with 0 and two with 2.
  MatchData& Match(int id, int main, int union_id, const std::string& stgy, int count_lmt = 0) {
    MatchItem& row = MatchWorld::Item(id, main, MatchKindCup, union_id);
    row.stgy = stgy;
    row.count_lmt = count_lmt;
    MatchTool::Init();
    return world.MakeMatch(id);
  }

  // Clubs id, id + 1, ... of the country, ranked in id order from rank.
  void Clubs(int cntry, int first, int count, int rank) {
    for (int i = 0; i < count; ++i) world.AddClub(first + i, cntry, 50).Rank(rank + i);
  }

  MatchWorld world;
};

TEST_F(StgyTest, FirstStageDealsTheEntrantsEvenly) {
  MatchData& match = Match(300, MatchMainCntry, 1, "ContCntryPreStgy");
  MatchWorld::Step(300, 1, 4, 1).dates = {301, 302, 303};
  for (int id = 1; id <= 10; ++id) match.Joins().Add(id);
  StepData& step = match.Steps().emplace_back();
  step.Init(1);
  MatchTool::StepHandle(match, step);
  ASSERT_EQ(step.Groups().size(), 4u);
  std::vector<std::size_t> sizes;
  std::set<int> all;
  for (const GroupData& g : step.Groups()) {
    sizes.push_back(g.Units().Size());
    for (const auto& [id, u] : g.Units()) all.insert(id);
  }
  // 10 entrants over 4 groups is 2 each with 2 left over, which go to the first two groups. Sizes
  // that add up to 10 and 10 distinct ids together show that each entrant was placed once.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{3, 3, 2, 2}));
  EXPECT_EQ(all.size(), 10u);
  // Configured dates: as many as the matchdays, as written.
  EXPECT_EQ(step.Dates(), (std::vector<int>{301, 302, 303}));
}

TEST_F(StgyTest, LaterStagesTakeTheBestOfEveryGroup) {
  struct Case {
    int prev_groups, up, buckets;
  };
  // {4, 2, 4}: the best two of four groups make 8 teams, so each new group gets one winner and one
  // second. {1, 4, 2}: four teams of one group are dealt in turn, 11 and 13 to the first new
  // group, 12 and 14 to the second.
  for (const Case c : {Case{4, 2, 4}, Case{1, 4, 2}}) {
    MatchData& match = Match(310, MatchMainCntry, 1, "ContCntryPreStgy");
    MatchWorld::Step(310, 1, c.prev_groups, 1).up_count = c.up;
    MatchWorld::Step(310, 2, c.buckets, 1).dates = {601};
    match.Steps().clear();
    StepData& prev = match.Steps().emplace_back();
    prev.Init(1);
    // Group g holds teams 10g + 1 .. 10g + 4, the lower the id the more wins.
    for (int g = 1; g <= c.prev_groups; ++g) {
      // The ids go in worst first, and team 11 gets 10 - 1 = 9 wins while team 14 gets 6, so
      // taking the first teams as stored would pick the wrong ones; they have to be put in table
      // order.
      GroupData& group = prev.AddGroup(g, {10 * g + 4, 10 * g + 3, 10 * g + 2, 10 * g + 1}, 1);
      for (auto& [id, unit] : group.Units()) unit.win = 10 - id % 10;
    }
    StepData& next = match.Steps().emplace_back();
    next.Init(2);
    MatchTool::StepHandle(match, next);
    ASSERT_EQ(static_cast<int>(next.Groups().size()), c.buckets);
    if (c.prev_groups == 4) {
      for (const GroupData& g : next.Groups()) {
        ASSERT_EQ(g.Units().Size(), 2u);
        const int first = g.Units().At(0).first, second = g.Units().At(1).first;
        EXPECT_EQ(first % 10, 1);
        EXPECT_EQ(second % 10, 2);
      }
      std::set<int> winners_from, seconds_from;
      for (const GroupData& g : next.Groups()) {
        winners_from.insert(g.Units().At(0).first / 10);
        seconds_from.insert(g.Units().At(1).first / 10);
      }
      EXPECT_EQ(winners_from.size(), 4u);
      EXPECT_EQ(seconds_from.size(), 4u);
    } else {
      EXPECT_EQ(next.Groups()[0].Units().Keys(), (std::vector<int>{11, 13}));
      EXPECT_EQ(next.Groups()[1].Units().Keys(), (std::vector<int>{12, 14}));
    }
  }
}

TEST_F(StgyTest, WorldCupWithoutQualifierResultsFallsBackOnRanks) {
  ConfManager& conf = ConfManager::Instance();
  // Continent 1 names a qualifier, but no competition 152 is made in this test, so there is no
  // result to read. Continent 2 names none, and its country 201 is not among the entrants.
  conf.ContItems.Find(1)->cntry_cup_pre = 152;
  conf.ContItems.Find(1)->world_pre = 0;
  conf.ContItems.Find(2)->cntry_cup_pre = 0;
  MatchData& cup = Match(320, MatchMainCntry, 0, "WorldCntryCup1Stgy");
  MatchTool::StartHandle(cup);
  EXPECT_EQ(Ids(cup.Joins()), (std::vector<int>{102, 101}));  // the best direct, the next a candidate
  // Average standard (69 + 42) / 2 = 55.5 → 5550 + 1000.
  EXPECT_EQ(cup.Score(), 6550);
  cup.Joins().Clear();
  conf.MatchItems.Find(320)->count_lmt = 1;
  MatchTool::StartHandle(cup);
  EXPECT_EQ(Ids(cup.Joins()), (std::vector<int>{102}));
}

TEST_F(StgyTest, ContinentalQualifierAndNationalCupHonourTheirLimits) {
  MatchData& pre = Match(330, MatchMainCntry, 1, "ContCntryPreStgy", 2);
  MatchTool::StartHandle(pre);
  EXPECT_EQ(Ids(pre.Joins()), (std::vector<int>{102, 101}));

  Clubs(101, 1, 4, 10);
  MatchData& open = Match(331, MatchMainClub, 101, "CntryClubCupStgy", 0);
  MatchTool::StartHandle(open);
  EXPECT_EQ(Ids(open.Joins()), (std::vector<int>{1, 2, 3, 4}));
  MatchData& closed = Match(332, MatchMainClub, 101, "CntryClubCupStgy", 2);
  world.root->ClubMgr().GetData(4)->Rank(1);
  MatchTool::StartHandle(closed);
  EXPECT_EQ(Ids(closed.Joins()), (std::vector<int>{4, 1}));
}

TEST_F(StgyTest, ContinentalClubCupFillsQuotasFromTopLeagues) {
  ConfManager& conf = ConfManager::Instance();
  // The best-ranked country of the continent gets 2 direct places, the next one 1. Country 102
  // fills its two from the order of league 510, first in its list; 101 has no such result, so its
  // best-ranked club 11 goes in.
  conf.ContItems.Find(1)->clup_cup_join = {2, 1};
  conf.CntryItems.Find(102)->leagues = {510, 511};
  conf.CntryItems.Find(101)->leagues = {520};
  conf.CntryItems.Find(103)->leagues = {530};
  Clubs(102, 1, 4, 1);   // rank 1 country: clubs 1-3 in its top league, 4 below it
  Clubs(101, 11, 3, 5);  // rank 2: no league results yet
  Clubs(103, 21, 2, 9);  // rank 3: beyond the quotas
  MatchData& top = Match(510, MatchMainClub, 102, "CntryClubLeagStgy");
  top.Prize().Add(2024, {3, 1, 2});
  MatchData& cup = Match(340, MatchMainClub, 1, "ContClubCupStgy", 0);
  MatchTool::StartHandle(cup);
  // Direct places first (3 and 1 by the record, 11 by club rank), then every candidate.
  const auto joins = Ids(cup.Joins());
  ASSERT_GE(joins.size(), 3u);
  EXPECT_EQ(std::vector<int>(joins.begin(), joins.begin() + 3), (std::vector<int>{3, 1, 11}));
  // Compared as a set because the order of the candidates is left open.
  EXPECT_EQ(std::set<int>(joins.begin(), joins.end()), (std::set<int>{3, 1, 11, 2, 12, 13, 21, 22}));
  // With a limit, the free places are drawn among the candidates only.
  cup.Joins().Clear();
  conf.MatchItems.Find(340)->count_lmt = 5;
  MatchTool::StartHandle(cup);
  EXPECT_EQ(cup.Joins().Count(), 5);
  EXPECT_FALSE(cup.Joins().Has(4));
}

// The world cup of national teams takes each continent's cup: the best up_count of its
// last final order, or, before any, the continent's best-ranked members.
TEST_F(StgyTest, WorldCupOfContinentalChampionsTakesTheirLastOrderOrTheRanks) {
  ConfManager& conf = ConfManager::Instance();
  conf.ContItems.Find(1)->cntry_cup = 350;
  conf.ContItems.Find(2)->cntry_cup = 351;
  MatchData& first = Match(350, MatchMainCntry, 1, "ContCntryCupStgy");
  conf.MatchItems.Find(350)->up_count = 2;
  // With up_count 2 the later order gives 103 and 101, while the earlier one would give 101 and
  // 102, so the test can tell which year was read.
  first.Prize().Add(2023, {101, 102, 103});
  first.Prize().Add(2024, {103, 101, 102});
  Match(351, MatchMainCntry, 2, "ContCntryCupStgy");
  conf.MatchItems.Find(351)->up_count = 1;
  MatchData& world_cup = Match(352, MatchMainCntry, 0, "WorldCntryCup2Stgy");
  MatchTool::StartHandle(world_cup);
  EXPECT_EQ(Ids(world_cup.Joins()), (std::vector<int>{103, 101, 201}));
  EXPECT_EQ(world_cup.Score(), (6400 + 4200 + 7200) / 3 + 1000);
}

// The world club cup takes each continent's club cup the same way, its clubs ranked
// across the continent's countries before any result.
TEST_F(StgyTest, WorldClubCupTakesTheContinentalClubCupsOrTheBestClubs) {
  ConfManager& conf = ConfManager::Instance();
  conf.ContItems.Find(1)->club_cup = 360;
  conf.ContItems.Find(2)->club_cup = 361;
  Clubs(101, 1, 3, 10);
  Clubs(201, 31, 3, 5);
  // Ranks in continent 2 become 1 for club 33, 5 for 31 and 6 for 32, so 33 and 31 go in. In
  // continent 1 the record {3, 1, 2} goes before the ranks, which would give 1 and 2.
  world.root->ClubMgr().GetData(33)->Rank(1);
  MatchData& one = Match(360, MatchMainClub, 1, "ContClubCupStgy");
  conf.MatchItems.Find(360)->up_count = 2;
  one.Prize().Add(2024, {3, 1, 2});
  Match(361, MatchMainClub, 2, "ContClubCupStgy");
  conf.MatchItems.Find(361)->up_count = 2;
  MatchData& cup = Match(362, MatchMainClub, 0, "WorldClubCupStgy");
  MatchTool::StartHandle(cup);
  EXPECT_EQ(Ids(cup.Joins()), (std::vector<int>{3, 1, 33, 31}));
}

// A continental cup of national teams takes the qualifier's groups (up_count of each), or
// every member country before the qualifier has been played.
TEST_F(StgyTest, ContinentalCupTakesTheQualifiersGroupsOrEveryMember) {
  ConfManager& conf = ConfManager::Instance();
  conf.ContItems.Find(1)->cntry_cup_pre = 371;
  MatchData& pre = Match(371, MatchMainCntry, 1, "ContCntryPreStgy");
  conf.MatchItems.Find(371)->up_count = 1;
  MatchData& cup = Match(370, MatchMainCntry, 1, "ContCntryCupStgy");
  MatchTool::StartHandle(cup);
  EXPECT_EQ(Ids(cup.Joins()), (std::vector<int>{101, 102, 103}));  // no qualifier result: all, in member order
  pre.Prize().Add(2023, {101, 102});
  pre.Prize().Add(2024, {103, 101});
  // A second order for the same year stands beside the first as another group. With up_count 1
  // each group of 2024 sends its first, 103 and 102, and 101 from 2023 stays out.
  pre.Prize().Add(2024, {102, 101});
  cup.Joins().Clear();
  MatchTool::StartHandle(cup);
  EXPECT_EQ(std::set<int>(cup.Joins().begin(), cup.Joins().end()), (std::set<int>{103, 102}));
  EXPECT_EQ(cup.Joins().Count(), 2);
}

TEST_F(StgyTest, RegistryCreatesOnlyLoadedOrOwnCompetitionsAndSharesStrategies) {
  MatchItem& own = MatchWorld::Item(350, MatchMainClub, MatchKindLeague, 101);
  own.stgy = "CntryClubLeagStgy";
  MatchItem& other = MatchWorld::Item(351, MatchMainClub, MatchKindLeague, 102);
  other.stgy = "CntryClubLeagStgy";
  MatchItem& loaded = MatchWorld::Item(352, MatchMainCntry, MatchKindCup, 1);
  loaded.stgy = "NoSuchStgy";
  loaded.load = 1;
  world.root->MatchMgr().Init();
  EXPECT_EQ(world.root->MatchMgr().Datas().Keys(), (std::vector<int>{350, 352}));
  EXPECT_EQ(MatchTool::stgys.Keys(), (std::vector<std::string>{"CntryClubLeagStgy"}));

  world.root->MatchMgr().GetData(350)->Prize().Add(2024, {5, 6});
  const std::string text = Json::Write(JsonValue(world.root->MatchMgr().Pack()));
  // A second manager read from the text must pack to the same text; the prize makes sure that
  // there is recorded data to carry over.
  MatchMgr back(world.root.get());
  back.Init(Json::ParseObject(text).get());
  EXPECT_EQ(Json::Write(JsonValue(back.Pack())), text);
}

TEST_F(StgyTest, EditionYears) {
  struct Case {
    int inter_year, last_year, year;
    bool held;
  };
  // With inter_year 4 the edition years lie whole multiples of 4 from last_year: 2030 - 2026 = 4
  // is held, 2027 is not. With 0, 2026 itself is held and 2027 is not, while with -1 and 1 the
  // year tried, 2031, is held.
  const Case cases[] = {{4, 2026, 2026, true}, {4, 2026, 2027, false}, {4, 2026, 2030, true}, {0, 2026, 2026, true},
                        {0, 2026, 2027, false}, {-1, 2026, 2031, true}, {1, 2000, 2031, true}};
  for (const Case& c : cases) {
    MatchItem& row = MatchWorld::Item(360, MatchMainClub, MatchKindLeague, 102);
    row.is_fight = 0;
    row.inter_year = c.inter_year;
    row.last_year = c.last_year;
    row.start_date = 102;
    row.over_date = 105;
    // For 2026 this is 20260101, so the one NextDay() lands on 2 January, the start_date 102.
    world.root->TimeMgr()->Init(c.year * 10000 + 101);
    MatchData& match = world.MakeMatch(360);
    world.NextDay();
    // Not simulated: straight to waiting for the closing date, or unchanged.
    EXPECT_EQ(match.Over(), c.held ? 0 : 1) << c.inter_year << " " << c.year;
    EXPECT_EQ(match.Date(), c.held ? 105 : 102);
  }
}

TEST_F(StgyTest, MaskedCompetitionOfThePlayerAsksNothing) {
  MatchItem& row = MatchWorld::Item(370, MatchMainClub, MatchKindLeague, 101);
  row.is_fight = 0;
  row.start_date = 111;
  row.over_date = 112;
  MatchData& match = world.MakeMatch(370);
  world.root->Assist()->MaskMatchs().Add(370);
  world.NextDay();
  world.NextDay();
  EXPECT_EQ(world.root->EventMgr()->Count(), 0);
  EXPECT_EQ(match.Over(), 1);
  world.root->Assist()->MaskMatchs().Clear();
  // Back to 10 January, so that the same two days, the start on the 11th and the close on the
  // 12th, run again without the mask.
  world.root->TimeMgr()->Init(20260110);
  world.NextDay();
  world.NextDay();
  std::vector<std::string> names;
  // First() gives null once the queue is empty, which ends the loop; the name is copied before
  // Remove() drops the event.
  while (EventData* e = world.root->EventMgr()->First()) {
    names.push_back(e->name);
    world.root->EventMgr()->Remove();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"RelayChose", "MatchOver"}));
}

TEST_F(StgyTest, FriendlyRivalsAreRealCountriesByBand) {
  InviteData& invite = world.Cntry(101).Invite();
  for (int i = 0; i < 10; ++i) {
    invite.Update(world.Cntry(101));
    EXPECT_EQ(invite.Count(), 3);
    EXPECT_EQ(invite.Kind(), 2);
    const auto rivals = invite.Rivals();
    ASSERT_EQ(rivals.size(), 3u);
    EXPECT_EQ(std::set<int>(rivals.begin(), rivals.end()).size(), 3u);
    for (int id : rivals) {
      EXPECT_NE(id, 101);
      EXPECT_NE(world.root->CntryMgr().GetData(id), nullptr);
    }
  }
  const auto kept = invite.Rivals();
  invite.Refresh(world.Cntry(101), false);
  EXPECT_EQ(invite.Rivals(), kept);
}

}  // namespace

namespace {

// In a world of 60 clubs the three proposed rivals come one from each rank band around
// the club's own rank 30 (band width CombatRandStd 10): above rank 20, from 20 to 40,
// below 40 (the last-ranked club weighs 0).
TEST_F(StgyTest, FriendlyRivalsComeOneFromEachRankBandInALargeWorld) {
  for (int id = 1; id <= 60; ++id) world.AddClub(id, 101, 50).Rank(id);
  ClubData& self = *world.root->ClubMgr().GetData(30);
  InviteData& invite = world.Cntry(101).Invite();
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    invite.Update(self);
    EXPECT_EQ(invite.Kind(), 1);
    const auto rivals = invite.Rivals();
    ASSERT_EQ(rivals.size(), 3u);
    const int above = world.root->ClubMgr().GetData(rivals[0])->Rank();
    const int near = world.root->ClubMgr().GetData(rivals[1])->Rank();
    const int below = world.root->ClubMgr().GetData(rivals[2])->Rank();
    EXPECT_LT(above, 20);
    EXPECT_GE(near, 20);
    EXPECT_LE(near, 40);
    EXPECT_NE(near, 30);
    EXPECT_GT(below, 40);
    EXPECT_LT(below, 60);
    seen.insert(rivals.begin(), rivals.end());
  }
  // 40 rounds give 120 picks; a fixed choice would leave just 3 ids in seen.
  EXPECT_GT(seen.size(), 20u);  // drawn, not fixed
}

}  // namespace
