/*
 * Checks the money, naming, founding and ownership rules of clubs, along with owners, media and
 * the club registry. Each test that needs a world makes a fresh OrgWorld and then edits the shared
 * configuration rows, mostly the weights and level ranges, so that a random draw has a known
 * outcome. Clubs belong to the registry, and their owner, country and city hold links back to them
 * that must be made and removed together. Amounts and dates are set right at a limit to pin down
 * which side of it counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "OrgWorld.h"

TEST(ClubTest, FormulasInSinglePrecision) {
  struct Case {
    float std;
    std::int64_t keep;
  };
  // Floats between 2^32 and 2^33 are 512 apart, and 4649046016 is 512 * 9080168. A calculation in
  // double precision could give a value in between.
  for (const Case& c : std::vector<Case>{{50.0f, 23437500}, {90.0f, 4649046016}}) {
    EXPECT_EQ(ClubTool::KeepCost(c.std), c.keep) << c.std;
  }
  // Whole division drops the remainder: 4649046016 / 12 is 387420501.33.
  EXPECT_EQ(ClubTool::KeepCost(90.0f) / 12, 387420501);
  EXPECT_EQ(ClubTool::FanLimit(20.0f), 512);
  EXPECT_EQ(ClubTool::MemLimit(20.0f), 64);
  // A result too large for an int stops at the largest int instead of overflowing.
  EXPECT_EQ(ClubTool::FanLimit(1000.0f), INT32_MAX);
}

TEST(ClubTest, ImpactCountsHonoursOfTheRecentYears) {
  OrgWorld w;  // 2025, "ClubImpactYear" 2
  ClubData& club = w.Club(10101);
  const int base = club.StdPlayer() * 100;
  struct Case {
    int date;
    int gain;
  };
  // Two years back from 2025 reaches 2023, so an honour of June 2023 counts and one from the last
  // day of 2022 does not.
  for (const Case& c : std::vector<Case>{{20230610, 7}, {20221231, 0}, {20250101, 7}}) {
    club.Prizes().Clear();
    club.Awards().Clear();
    club.AppendPrize(5, c.date, 1, 3, 7);
    EXPECT_EQ(club.Impact(), base + c.gain) << c.date;
    club.Prizes().Clear();
    club.AppendAward(4, c.date, 1, 7);
    EXPECT_EQ(club.Impact(), base + c.gain) << c.date;
  }
  // A second award under the same id joins the first one's entry, and both gains count: 7 + 3 =
  // 10.
  club.AppendAward(4, 20250101, 2, 3);
  EXPECT_EQ(club.Awards().Find(4)->Infos().size(), 2u);
  EXPECT_EQ(club.Impact(), base + 10);
}

TEST(ClubTest, StandardOfAHomeClubFollowsItsMoney) {
  OrgWorld w;
  int next_id = 5000;
  auto home_club = [&](std::int64_t money) -> ClubData& {
    auto fresh = std::make_unique<ClubData>(w.root.get());
    fresh->Init(next_id++, "City1&Test", ClubKindMember, 1, 101, 100, 50);
    // Country 101 is the master's own, which OfMaster confirms below; the club starts at standard
    // 50.
    fresh->Fiscal().Tycon(-5);
    if (money >= 0) fresh->Fiscal().AddIncome(money);
    if (money < 0) fresh->Fiscal().AddExpend(-money);
    return *w.root->ClubMgr().Add(std::move(fresh));
  };
  const std::int64_t keep = ClubTool::KeepCost(51.0f);
  const std::int64_t month = keep / 12;
  struct Case {
    std::int64_t money;
    int std_after;
    std::int64_t cost;
  };
  // A rise needs more than a year's keep at 51 plus one month, and that month is paid at once;
  // having exactly that much is not enough. A fall costs nothing and comes only when the debt
  // exceeds a year's keep at 50.
  for (const Case& c : std::vector<Case>{{keep + month, 50, 0},
                                         {keep + month + 1, 51, month},
                                         {-ClubTool::KeepCost(50.0f), 50, 0},
                                         {-ClubTool::KeepCost(50.0f) - 1, 49, 0}}) {
    ClubData& club = home_club(c.money);
    ASSERT_TRUE(club.OfMaster());
    club.StdUpdate();
    EXPECT_EQ(club.StdPlayer(), c.std_after) << c.money;
    EXPECT_EQ(c.money - club.Fiscal().Money(), c.cost) << c.money;
  }
  // Deep in debt the standard falls one step per rest period, and never below 1.
  ClubData& poor = home_club(-ClubTool::KeepCost(50.0f) * 1000);
  poor.StdUpdate();
  poor.StdUpdate();
  EXPECT_EQ(poor.StdPlayer(), 48);
  // From 48 it takes 47 steps to reach 1, so the remaining updates press against the floor.
  for (int i = 0; i < 60; ++i) poor.StdUpdate();
  EXPECT_EQ(poor.StdPlayer(), 1);
}

TEST(ClubTest, CompareClubPutsTheStrongerFirst) {
  OrgWorld w;
  ClubData& a = w.Club(10101);
  ClubData& b = w.Club(10103);
  const int date = 20240110;
  EXPECT_EQ(ClubTool::CompareClub(a, a, date), 0);
  const int sign = ClubTool::CompareClub(a, b, date);
  EXPECT_EQ(ClubTool::CompareClub(b, a, date), -sign);
  // The placing is dated after the comparison date, so it counts and puts b ahead. A positive
  // result means the second club goes first.
  b.AppendPrize(5, 20240601, 1, 100000, 0);
  EXPECT_GT(ClubTool::CompareClub(a, b, date), 0);
  EXPECT_LT(ClubTool::CompareClub(b, a, date), 0);
  // Placings before the date do not count.
  EXPECT_EQ(ClubTool::CompareClub(b, a, 20250101), ClubTool::CompareClub(w.Club(10103), a, 20250101));
}

TEST(ClubTest, RandomNameAvoidsNamesUsedInTheCity) {
  OrgWorld w;
  auto& names = ConfManager::Instance().ClubNames;
  CityData& city = *w.root->CityMgr().GetData(1);
  names = {"ClubName1", "Fresh"};
  std::vector<std::string> used;
  for (ClubData* club : city.Clubs()) used.push_back(club->Name());
  ASSERT_FALSE(used.empty());
  // Club names are the city's name, an ampersand and the club's own part. With the own part of an
  // existing club on the list, only Fresh is left to draw.
  names = {used[0].substr(used[0].find('&') + 1), "Fresh"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ClubTool::RandomName(city), city.Name() + "&Fresh");
  // When all listed names are taken, the own part stays empty and the name ends at the ampersand.
  names = {used[0].substr(used[0].find('&') + 1)};
  EXPECT_EQ(ClubTool::RandomName(city), city.Name() + "&");
}

TEST(ClubTest, FoundedClubsFollowTheirKind) {
  OrgWorld w;
  auto& conf = ConfManager::Instance();
  CntryData& c = w.Cntry(101);
  CityData& city = *w.root->CityMgr().GetData(1);
  // A weight of 1 for one kind and 0 for the rest makes the random choice of kind certain.
  auto only_kind = [&conf](int kind) {
    for (auto& [k, row] : conf.ClubKinds) row.weight = k == kind ? 1 : 0;
  };
  only_kind(ClubKindMember);
  // The counter is read from a pack before founding, as the new club must take exactly this id.
  const int index = w.root->ClubMgr().Pack()->Find("index")->AsInt();
  auto club = ClubTool::CreateClub(c, city);
  ASSERT_TRUE(club);
  EXPECT_EQ(club->ID(), index);
  const float s = static_cast<float>(club->StdPlayer());
  // The standard is drawn between 45 and 55 percent of the country's; the 1 leaves room for
  // rounding down.
  EXPECT_GE(s, c.StdPlayer() * 0.45f - 1);
  EXPECT_LE(s, c.StdPlayer() * 0.55f);
  const std::int64_t fee = conf.GetConstInt("MembershipFee");
  // For a member club this field holds the negated number of members whose fees cover the keep,
  // rounded up. At a fee of 100, a cost of 1000 gives 999 / 100 + 1 = 10 and a cost of 1001 gives
  // 11.
  EXPECT_EQ(club->Fiscal().Tycon(), -((ClubTool::KeepCost(s) - 1) / fee + 1));
  // Without a fee no number of members could cover the keep, so no club is founded.
  OrgWorld::SetConst("MembershipFee", 0);
  EXPECT_FALSE(ClubTool::CreateClub(c, city));
  // The counter moved on for the refused club too.
  EXPECT_EQ(w.root->ClubMgr().Index(), index + 2);

  only_kind(ClubKindTycon);
  // Each owner now has a club, which leaves none for a club of the owner kind.
  for (auto& [id, t] : w.root->TyconMgr().Datas()) t->Club(id + 1000);
  EXPECT_FALSE(ClubTool::CreateClub(c, city));
  c.CitySet().Clear();
  EXPECT_FALSE(ClubTool::CreateClub(c));
}

TEST(ClubTest, OwnersAreChosenByLevelReachAndState) {
  OrgWorld w;
  ClubData& club = w.Club(10101);
  auto& conf = ConfManager::Instance();
  ClubLevel& level = *conf.ClubLevels.Find(club.Level());
  level.tycon_level = {3, 4};
  for (auto& [id, t] : w.root->TyconMgr().Datas()) t->Club(0);
  club.Fiscal().Tycon(0);
  // At the start only owners of the club's country with a fitting level are drawn.
  for (int i = 0; i < 30; ++i) {
    TyconData* t = TyconTool::RandomTycon(club, true);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Cntry(), 101);
    EXPECT_TRUE(t->Level() >= 3 && t->Level() <= 4);
  }
  level.tycon_level = {3, 3};
  for (auto& [id, t] : w.root->TyconMgr().Datas()) {
    // The only level allowed is 3 and its owners all have clubs, so the draw must come back empty.
    if (t->Level() == 3) t->Club(99);
  }
  EXPECT_EQ(TyconTool::RandomTycon(club, true), nullptr);
  // A buy-in never picks an owner in a poor state.
  level.tycon_level = {1, 6};
  for (auto& [id, t] : w.root->TyconMgr().Datas()) t->Club(0);
  // Owner 1 fits by level and is free, which leaves its state of -1 as the reason for passing it
  // over.
  auto table = Json::ParseObject(R"({"id": 1, "level": 4, "state": -1})");
  w.root->TyconMgr().GetData(1)->Init(table.get());
  for (int i = 0; i < 30; ++i) {
    TyconData* t = TyconTool::RandomTycon(club, false);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->ID(), 1);
  }
}

TEST(ClubTest, OwnerStateRerollWritesNewsOnlyForAChange) {
  OrgWorld w;
  auto& states = ConfManager::Instance().TyconStates;
  TyconData& t = *w.root->TyconMgr().GetData(1);
  auto force = [&states](int state) {
    for (auto& [id, row] : states) row.weight = id == state ? 1 : 0;
  };
  struct Case {
    int from, to;
    bool owned;
    const char* news;
  };
  // News needs both an owned club and a new state other than 0: staying at 1 or returning to 0 is
  // silent, and so is a change by an owner without a club.
  for (const Case& c : std::vector<Case>{{1, 1, true, ""},
                                         {1, 0, true, ""},
                                         {0, -2, true, "GameNote5002"},
                                         {0, 2, true, "GameNote5001"},
                                         {0, 2, false, ""}}) {
    auto table = Json::ParseObject("{\"id\": 1, \"level\": 4, \"state\": " + std::to_string(c.from) + "}");
    t.Init(table.get());
    // Set after Init, since the table names no club.
    t.Club(c.owned ? 10101 : 0);
    force(c.to);
    const std::size_t before = w.root->Notes().size();
    t.StateUpd();
    EXPECT_EQ(t.State(), c.to);
    if (*c.news) {
      ASSERT_EQ(w.root->Notes().size(), before + 1);
      EXPECT_EQ(w.root->Notes().back().Desc(), c.news);
    } else {
      EXPECT_EQ(w.root->Notes().size(), before);
    }
  }
  // With no weight on any state there is nothing to draw, and the owner keeps the 2 from the last
  // case.
  for (auto& [id, row] : states) row.weight = 0;
  t.StateUpd();
  EXPECT_EQ(t.State(), 2);
}

TEST(ClubTest, DetachingReleasesPlayersAndOwner) {
  OrgWorld w;
  ClubData& club = w.Club(10101);
  club.Fiscal().Tycon(1);
  club.AttachData();
  // The owner is looked up before the deletion, and the checks after it go through the owner,
  // country and city, no longer through the club.
  TyconData* owner = w.root->TyconMgr().GetData(club.Fiscal().Tycon());
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->Club(), 10101);
  w.root->ClubMgr().Del(10101);
  EXPECT_EQ(owner->Club(), 0);
  EXPECT_FALSE(w.Cntry(101).MemberSet().Has(10101));
  EXPECT_FALSE(w.root->CityMgr().GetData(1)->ClubSet().Has(10101));
}

TEST(ClubTest, MediaImpactStaysWithinTheLimits) {
  OrgWorld w;
  ASSERT_FALSE(w.root->MediaMgr().Datas().Empty());
  MediaData& m = *w.root->MediaMgr().Datas().begin()->second;
  m.UpdImpact(-1000000);
  // Impact is held between 100 and 10000 however large the change.
  EXPECT_EQ(m.Impact(), 100);
  m.UpdImpact(1000000);
  EXPECT_EQ(m.Impact(), 10000);
  // Above every band: the first band's level.
  auto& levels = ConfManager::Instance().MediaLevels;
  // With each band ending at 5000, an impact of 10000 lies beyond them all. Without any bands the
  // level is -1.
  for (auto& [lvl, row] : levels) row.up_impact = 5000;
  EXPECT_EQ(m.CalcLevel(), levels.begin()->first);
  MediaData back(w.root.get());
  back.Init(m.Pack().get());
  EXPECT_EQ(back.Impact(), 10000);
  levels.Clear();
  EXPECT_EQ(back.CalcLevel(), -1);
}

TEST(ClubTest, AnOfferedClubIsSavedWithTheRegistry) {
  OrgWorld w;
  auto offer = std::make_unique<ClubData>(w.root.get());
  offer->Init(777001, "City1&Offered", ClubKindTycon, 1, 101, 1000, 30);
  offer->Fiscal().Tycon(1);
  // The registry takes over the offered club but keeps it apart from its members until there is an
  // answer.
  w.root->ClubMgr().Pends().Set(777001, std::move(offer));
  JsonObjectPtr table = w.root->ClubMgr().Pack();
  ASSERT_TRUE(table->Has("pends"));

  ClubMgr loaded(w.root.get());
  loaded.Init(table.get());
  ASSERT_EQ(loaded.Pends().Size(), 1u);
  const std::unique_ptr<ClubData>* held = loaded.Pends().Find(777001);
  ASSERT_TRUE(held && *held);
  const ClubData& club = **held;
  EXPECT_EQ(club.Name(), "City1&Offered");
  EXPECT_EQ(club.Kind(), ClubKindTycon);
  EXPECT_EQ(club.City(), 1);
  EXPECT_EQ(club.StdPlayer(), 30);
  EXPECT_EQ(club.Fiscal().Tycon(), 1);
  // Waiting for an answer is not membership.
  EXPECT_EQ(loaded.GetData(777001), nullptr);
  // Packing the loaded registry must give the same text for the offers, so a second save loses
  // nothing of them.
  EXPECT_EQ(Json::Write(*loaded.Pack()->Find("pends")), Json::Write(*table->Find("pends")));

  // A save written before offers were kept loads with none, dropping any held one.
  ASSERT_TRUE(table->Erase("pends"));
  loaded.Init(table.get());
  EXPECT_TRUE(loaded.Pends().Empty());
  EXPECT_NE(loaded.GetData(10101), nullptr);
}
