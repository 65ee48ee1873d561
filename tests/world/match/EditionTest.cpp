/*
 * Plays whole editions of leagues and cups through the world's calendar and checks what they leave
 * behind: entrants, stages, tables, prizes, news and save text. A test writes its competition and
 * stage rows first, then calls MatchTool::Init, makes the match and adds the clubs. RunTo then
 * moves the days on and answers the events as they come up, so an edition opens, plays and closes
 * by its dates alone. The tests share the process-wide configuration, which the fixture's world
 * reloads for each of them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "MatchWorld.h"
#include "framework/EventMgr.h"
#include "framework/JsonOut.h"
#include "world/match/MatchTool.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/record/NoteData.h"
#include "testing/PackText.h"

namespace {

class EditionTest : public ::testing::Test {
 protected:
  // The world member is built before this body runs, and its constructor loads the configuration,
  // so these rows replace loaded ones. One level spans impacts 0 to 100000, and broadcaster 7 is
  // the sole one in both relay tables, so a draw from either gives 7.
  EditionTest() {
    ConfManager& conf = ConfManager::Instance();
    MatchLevel level;
    level.level = 1;
    level.dw_impact = 0;
    level.up_impact = 100000;
    level.relay_level = 1;
    conf.MatchLevels.Clear();
    conf.MatchLevels.Set(1, level);
    RelayItem relay;
    relay.id = 7;
    relay.level = 1;
    relay.weight = 1;
    relay.dw_ratio = 1.0f;
    relay.up_ratio = 1.0f;
    conf.RelayItem1s.Clear();
    conf.RelayItem1s.Set(7, relay);
    conf.RelayItem2s.Clear();
    conf.RelayItem2s[1].push_back(relay);
  }

  // Runs the competitions day by day to the date (yyyymmdd), answering every event the
  // way the headless runner does; returns the names of the events answered.
  std::vector<std::string> RunTo(int date) {
    std::vector<std::string> names;
    // A date that is not after today runs no day and returns an empty list. The queue is read
    // again after each removal, so an event raised by an answer is handled on the same day, before
    // the date moves on.
    while (world.root->Today() < date) {
      world.NextDay();
      while (EventData* event = world.root->EventMgr()->First()) {
        names.push_back(event->name);
        ScriptedAnswerer::Answer(*world.root, *event);
        world.root->EventMgr()->Remove();
      }
    }
    return names;
  }

  // A cup of eight clubs of country 102: four two-legged ties, two, then a final.
  MatchData& MakeCup() {
    MatchItem& row = MatchWorld::Item(600, MatchMainClub, MatchKindCup, 102);
    row.stgy = "CntryClubCupStgy";
    row.start_date = 301;
    row.over_date = 701;
    for (int s = 1; s <= 3; ++s) {
      MatchStep& step = MatchWorld::Step(600, s, s == 1 ? 4 : (s == 2 ? 2 : 1), s == 3 ? 1 : 2);
      // One club goes on from each tie: 8 clubs in 4 groups of two leave 4, these fill 2 groups,
      // and their 2 winners meet in the single final group.
      step.up_count = 1;
      step.is_point = 1;
      step.start_date = s == 1 ? 305 : -7;
      step.note = s == 3 ? 4 : 2;
    }
    MatchTool::Init();
    MatchData& cup = world.MakeMatch(600);
    for (int id = 11; id <= 18; ++id) world.AddClub(id, 102, 50);
    return cup;
  }

  static int Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }

  MatchWorld world;
};

TEST_F(EditionTest, LeagueOfThePlayersCountryRunsToItsChampion) {
  MatchItem& row = MatchWorld::Item(500, MatchMainClub, MatchKindLeague, 101);
  row.stgy = "CntryClubLeagStgy";
  row.start_date = 115;
  row.over_date = 601;
  row.join_div = 50;
  MatchStep& step = MatchWorld::Step(500, 1, 1, 2);
  step.start_date = 120;
  step.rank_div = 40;
  step.note = 1;  // group matchdays make news
  PrizeRank first;
  first.id = 500;
  first.rank = 1;
  first.add_score = 10.0f;
  first.add_impact = 5.0f;
  ConfManager::Instance().PrizeRanks[500].Set(1, first);
  MatchTool::Init();
  MatchData& league = world.MakeMatch(500);
  for (int id = 1; id <= 6; ++id) world.AddClub(id, 101, 40 + id).UpdMatch(&league);
  world.AddClub(9, 101, 90);  // a club of another league

  // One day past the opening on 15 January and before the stage's start date, the 20th: the
  // entrants and the broadcaster are settled, but the edition is not over.
  const auto events = RunTo(20250116);
  EXPECT_EQ(league.Over(), -1);
  EXPECT_EQ(league.Joins().Count(), 6);
  EXPECT_FALSE(league.Joins().Has(9));
  EXPECT_EQ(league.Score(), 4350 + 1000);  // average standard 43.5 → 4350
  EXPECT_EQ(league.Relay(), 7);
  EXPECT_EQ(Count(events, "RelayChose"), 1);
  EXPECT_EQ(Count(events, "MatchSetup"), 1);

  RunTo(20250602);
  EXPECT_EQ(league.Over(), 1);
  EXPECT_EQ(league.Date(), 115);
  EXPECT_EQ(league.Money(), 0);
  ASSERT_EQ(league.Steps().size(), 1u);
  const StepData& played = league.Steps()[0];
  EXPECT_TRUE(played.IsOver());
  // Six clubs need five matchdays to meet once, and loop 2 plays that twice: 10 matchdays, and 10
  // matches for each club.
  EXPECT_EQ(played.Dates().size(), 10u);
  for (int md : played.Dates()) EXPECT_FALSE(world.Cntry(101).CanTransfer(md));
  for (const auto& [id, unit] : played.Groups()[0].Units()) EXPECT_EQ(unit.Count(), 10);
  ASSERT_EQ(league.Prize().Infos().size(), 1u);
  const auto& order = league.Prize().Infos()[0].Datas();
  const auto ranked = league.GroupRank(1, played.Groups()[0]);
  ASSERT_EQ(order.size(), 6u);
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], ranked[i].id);
  EXPECT_EQ(league.Prize().Infos()[0].Date(), 2025);
  // Only the placing with a row is recorded on its club: the champion's, dated today.
  const WPrizeData* won = world.root->ClubMgr().GetData(order[0])->Prizes().Find(500);
  ASSERT_NE(won, nullptr);
  ASSERT_EQ(won->Infos().size(), 1u);
  EXPECT_EQ(won->Infos()[0].Rank(), 1);
  // Both figures are 30 times the prize row's: 10 × 30 = 300 and 5 × 30 = 150.
  EXPECT_EQ(won->Infos()[0].Score(), 300);
  EXPECT_EQ(won->Infos()[0].Impact(), 150);
  EXPECT_EQ(world.root->ClubMgr().GetData(order[1])->Prizes().Find(500), nullptr);

  // The player's league makes news: its start, each of its ten matchdays, the final
  // table and its one placed club.
  std::vector<const NoteData*> news;
  for (const auto& note : world.root->Notes()) news.push_back(&note);
  auto count = [&](const std::string& desc) {
    int n = 0;
    for (const NoteData* note : news) n += note->Desc() == desc;
    return n;
  };
  EXPECT_EQ(count("GameNote8002"), 1);
  EXPECT_EQ(count("GameNote8007"), 10);
  // A last stage with one group gives one table note and one note of the winner; 8081 lists a
  // single club because only rank 1 has a prize row.
  EXPECT_EQ(count("GameNote8003"), 1);
  EXPECT_EQ(count("GameNote8004"), 1);
  EXPECT_EQ(count("GameNote8081"), 1);
  const std::string champion = world.root->ClubMgr().GetData(order[0])->Name();
  for (const NoteData* note : news) {
    if (note->Desc() == "GameNote8081") EXPECT_EQ(note->Args(), (std::vector<std::string>{"Match500", champion}));
    if (note->Desc() == "GameNote8007") {
      ASSERT_EQ(note->Args().size(), 9u);
      EXPECT_EQ(note->Args()[0], "Match500");
      EXPECT_EQ(note->Args()[1], "Step1");
    }
  }
}

TEST_F(EditionTest, CupWithTwoLeggedTiesAndAFinal) {
  MatchData& cup = MakeCup();
  const auto events = RunTo(20250702);
  // The cup is country 102's and the player's is 101, so no match is put to the player.
  EXPECT_EQ(Count(events, "MatchDual"), 0);
  ASSERT_EQ(cup.Steps().size(), 3u);
  // The clubs still in the cup: each stage may field only these, and its group winners replace
  // them for the next. After the final one is left.
  std::set<int> alive(cup.Joins().begin(), cup.Joins().end());
  EXPECT_EQ(alive.size(), 8u);
  for (const StepData& step : cup.Steps()) {
    const std::size_t groups = step.Step() == 1 ? 4 : (step.Step() == 2 ? 2 : 1);
    ASSERT_EQ(step.Groups().size(), groups);
    EXPECT_TRUE(step.IsOver());
    std::set<int> next;
    for (const GroupData& group : step.Groups()) {
      ASSERT_EQ(group.Units().Size(), 2u);
      for (const auto& [id, unit] : group.Units()) EXPECT_TRUE(alive.count(id));
      const auto ranked = cup.GroupRank(step.Step(), group);
      // Level after both legs means a shoot-out decided the tie.
      if (ranked[0].Goal() == ranked[1].Goal()) EXPECT_GT(ranked[0].point, ranked[1].point);
      next.insert(ranked[0].id);
    }
    alive = next;
  }
  ASSERT_EQ(cup.Prize().Infos().size(), 1u);
  const auto& final_order = cup.Prize().Infos()[0].Datas();
  ASSERT_EQ(final_order.size(), 2u);
  EXPECT_EQ(final_order[0], *alive.begin());
  EXPECT_EQ(cup.Over(), 1);
}

// Saved every few days over two editions, the cup's text written straight is the tree's,
// whatever its stages, ties and prizes kept from the save before.
TEST_F(EditionTest, SaveTextFollowsTwoEditionsDayByDay) {
  MatchData& cup = MakeCup();
  auto straight = [&cup] { return testing_support::PackText(cup); };
  int saves = 0;
  // The first pass runs no day and saves the cup before it opens. Steps of 3 days over the 546
  // days to 10 July 2026 make 182 saves, and the last, on 7 July, comes after the second edition's
  // closing date.
  for (int date = 20250110; date < 20260710; date = MatchStgy::AddDays(date, 3)) {
    RunTo(date);
    ASSERT_EQ(straight(), Json::Write(JsonValue(cup.Pack()))) << "on " << date;
    ++saves;
  }
  EXPECT_GT(saves, 150);
  EXPECT_EQ(cup.Prize().Infos().size(), 2u);
}

TEST_F(EditionTest, WorldCupFedByItsQualifierThroughThePlayersMatches) {
  ConfManager& conf = ConfManager::Instance();
  conf.ContItems.Find(1)->world_pre = 700;
  conf.ContItems.Find(1)->cntry_cup_pre = 101;  // one direct place, a play-off candidate
  conf.ContItems.Find(2)->world_pre = 0;
  conf.ContItems.Find(2)->cntry_cup_pre = 100;
  MatchItem& pre = MatchWorld::Item(700, MatchMainCntry, MatchKindCup, 1);
  pre.stgy = "ContCntryPreStgy";
  pre.start_date = 115;
  // The qualifier must close before the cup opens on 1 May, because its prize list supplies
  // entrants.
  pre.over_date = 401;
  pre.up_count = 2;
  MatchStep& pre_step = MatchWorld::Step(700, 1, 1, 1);
  pre_step.start_date = 201;
  MatchItem& cup = MatchWorld::Item(800, MatchMainCntry, MatchKindCup, 0);
  cup.stgy = "WorldCntryCup1Stgy";
  cup.start_date = 501;
  cup.over_date = 901;
  cup.count_lmt = 4;
  MatchStep& group_step = MatchWorld::Step(800, 1, 1, 1);
  group_step.start_date = 510;
  // The single group of four sends two countries to the final, which is one match and so needs the
  // shoot-out rule when it is level.
  group_step.up_count = 2;
  MatchStep& final_step = MatchWorld::Step(800, 2, 1, 1);
  final_step.start_date = -3;
  final_step.note = 4;
  final_step.is_point = 1;
  MatchTool::Init();
  MatchData& qualifier = world.MakeMatch(700);
  MatchData& world_cup = world.MakeMatch(800);

  auto events = RunTo(20250402);
  EXPECT_EQ(qualifier.Joins().Count(), 3);
  ASSERT_EQ(qualifier.Prize().Infos().size(), 1u);
  const std::vector<int> qualified = qualifier.Prize().Infos()[0].Datas();
  EXPECT_GE(Count(events, "MatchDual"), 2);  // the player's country plays two of three matchdays
  EXPECT_EQ(Count(events, "MatchStart"), 1);
  EXPECT_EQ(Count(events, "MatchOver"), 1);

  events = RunTo(20250902);
  std::set<int> joins(world_cup.Joins().begin(), world_cup.Joins().end());
  // The limit of 4 is filled by all three countries of the qualifier and by 201, which comes in
  // without one.
  EXPECT_EQ(joins, (std::set<int>{qualified[0], qualified[1], qualified[2], 201}));
  ASSERT_EQ(world_cup.Steps().size(), 2u);
  const auto& final_group = world_cup.Steps()[1].Groups()[0];
  ASSERT_EQ(final_group.Units().Size(), 2u);
  const auto winners = world_cup.Prize().Infos().back().Datas();
  ASSERT_EQ(winners.size(), 2u);
  EXPECT_TRUE(final_group.Units().Has(winners[0]));
  // Whoever plays the final, the player's bodies run the cup: its final is shown.
  EXPECT_GE(Count(events, "MatchDual"), 1);
  EXPECT_EQ(world_cup.Over(), 1);
  EXPECT_EQ(world_cup.Date(), 501);
}

}  // namespace

namespace {

// The news of a matchday names its focus match and its highest-scoring one: two
// different matches whenever the matchday has two.
TEST_F(EditionTest, MatchdayNewsNamesTwoDifferentMatches) {
  // The news is read only after the whole season, so the limit is raised far enough for the first
  // matchdays' notes to be there still.
  ConfManager::Instance().ConstInts.Set("NoteCountLimit", 1000);
  MatchItem& row = MatchWorld::Item(510, MatchMainClub, MatchKindLeague, 101);
  row.stgy = "CntryClubLeagStgy";
  row.start_date = 115;
  row.over_date = 1201;
  MatchStep& step = MatchWorld::Step(510, 1, 1, 2);
  step.start_date = 120;
  step.note = 1;
  MatchTool::Init();
  MatchData& league = world.MakeMatch(510);
  // Uneven sides, so the focus match is now and then the one with the most goals.
  for (int id = 1; id <= 8; ++id) world.AddClub(id, 101, 20 + 10 * id).UpdMatch(&league);

  RunTo(20251202);
  int notes = 0;
  for (const NoteData& note : world.root->Notes()) {
    if (note.Desc() != "GameNote8007") continue;
    ++notes;
    ASSERT_EQ(note.Args().size(), 9u);
    const auto& a = note.Args();
    // Arguments 3 and 5 name the two sides of one match, 6 and 8 those of the other. Eight clubs
    // play four matches a matchday, so a second match is always there to name.
    EXPECT_FALSE(a[3] == a[6] && a[5] == a[8]) << "matchday " << a[2] << " names " << a[3] << " v " << a[5] << " twice";
  }
  // Eight clubs meet once in 7 matchdays, and loop 2 makes 14, each with one note.
  EXPECT_EQ(notes, 14);
}

}  // namespace
