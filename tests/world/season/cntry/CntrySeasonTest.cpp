/*
 * Runs CntrySeason's steps for a country, such as daily growth, club offers, promotion and the
 * coach market, against a small world held by UnitWorld. A test puts rows and constants into
 * ConfManager and OrgWorld, sets the date, calls a step on a country and then reads back clubs,
 * coaches, competitions, money or news. Country 101 is the player's and 102 is run by the
 * computer, which matters where a step treats them differently. Random outcomes are pinned by
 * chances of 100 or weights of 0, checked as ranges, or replayed from a fixed seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../ops/UnitWorld.h"
#include "world/club/TyconData.h"
#include "world/match/MatchData.h"
#include "world/match/StepData.h"
#include "world/NumTool.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/place/CityData.h"
#include "world/record/SponsData.h"
#include "world/season/cntry/CntrySeason.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"

namespace {

class CntrySeasonTest : public ::testing::Test {
 protected:
  CntryData& master() { return w.Cntry(101); }

  // GoogleTest builds a new fixture object for each test, so this world starts afresh and tests
  // share no clubs, dates or money through it.
  UnitWorld w;
};

TEST_F(CntrySeasonTest, ActionPowerGrowsDailyAndTheWorkBoostHelpsOnlyThePlayersCountry) {
  auto& conf = ConfManager::Instance();
  for (int kind = 1; kind <= 3; ++kind) {
    TimingKind row;
    row.kind = kind;
    row.show_day = 3;
    row.span_day = 5;
    conf.TimingKinds.Set(kind, row);
  }
  OrgWorld::SetConst("WorkMulWeight", 100);
  w.root->TimingMgr().Init();
  struct Case {
    int cntry;
    bool boost;
    int lo;
    int hi;
  };
  // The order matters: the boost stays on once set, so the plain case of 101 comes first. The
  // boosted range is the plain one times three: a gain of 100 to 299 becomes 300 to 897, hence
  // below 900. Country 102 runs with the boost still active and must stay in the plain range.
  for (const Case& c : {Case{101, false, 100, 300}, Case{101, true, 300, 900}, Case{102, true, 100, 300}}) {
    SCOPED_TRACE(std::to_string(c.cntry) + (c.boost ? " boosted" : ""));
    if (c.boost) {
      TimingData& work = *w.root->TimingMgr().GetData(TimingKindWork);
      work.SetState(TimingStateShow);
      work.SetState(TimingStateLast);
      ASSERT_EQ(w.root->TimingMgr().WorkMul(), 3);
    }
    CntryData& cntry = w.Cntry(c.cntry);
    // The daily gain varies within its range, so a single call would prove little; fifty calls
    // test both bounds, of which hi is exclusive.
    for (int i = 0; i < 50; ++i) {
      const int before = cntry.Power();
      CntrySeason::PropUpdate(cntry);
      EXPECT_GE(cntry.Power() - before, c.lo);
      EXPECT_LT(cntry.Power() - before, c.hi);
    }
  }
}

TEST_F(CntrySeasonTest, RegistrationsChangeOnlyOnTheUpdateDayAndStayInTheirLimits) {
  CntryData& c = master();
  c.CitySet().Clear();  // no city effect: no growth
  const auto [player_dw, player_up] = c.LmtPlayer();
  const auto [coach_dw, coach_up] = c.LmtCoach();
  // Keeps the count set below, coach_dw - 5, from going negative.
  ASSERT_GE(coach_dw, 5);
  // Players start 1000 above their upper limit and coaches 5 below their lower one, so the clamp
  // gives known changes of -1000 and +5. Judges are left as they are and must not move.
  c.RegPlayer(player_up + 1000);
  c.RegCoach(coach_dw - 5);
  const int judges = c.RegJudge();
  (void)coach_up;

  // On the day before the update even a count outside its limits is left alone, and no news is
  // written.
  w.Date(20250114);
  CntrySeason::PropUpdate(c);
  EXPECT_EQ(c.RegPlayer(), player_up + 1000);
  EXPECT_EQ(w.CountNews("GameNote3002"), 0u);

  w.Date(20250115);
  CntrySeason::PropUpdate(c);
  EXPECT_EQ(c.RegPlayer(), player_up);
  EXPECT_EQ(c.RegCoach(), coach_dw);
  EXPECT_EQ(c.RegJudge(), judges);
  ASSERT_EQ(w.CountNews("GameNote3002"), 1u);
  const std::vector<std::string>& args = w.root->Notes().back().Args();
  // The last three arguments are the signed changes of players, coaches and judges. An unchanged
  // count is still written with a sign, as +0.
  ASSERT_EQ(args.size(), 5u);
  EXPECT_EQ(args[2], "-1000");
  EXPECT_EQ(args[3], "+5");
  EXPECT_EQ(args[4], "+0");
  (void)player_dw;

  // A computer-run country writes no registration news.
  w.Cntry(102).CitySet().Clear();
  CntrySeason::PropUpdate(w.Cntry(102));
  EXPECT_EQ(w.CountNews("GameNote3002"), 1u);
}

TEST_F(CntrySeasonTest, TransferWindowsOpenAndCloseAtTheEndsOfTheRestPeriods) {
  w.DropClubs();
  ClubData& club = w.AddClub(500, 101, 40, -20);
  struct Case {
    int date;
    int window;
  };
  // Winter rest 1216 to 0214, summer rest 0701 to 0714.
  const std::vector<Case> cases = {{20251216, 1}, {20260110, 1}, {20260214, 0}, {20260301, 0},
                                   {20260701, 1}, {20260705, 1}, {20260714, 0}};
  // The dates run forward on one club, so days inside a period check that the window keeps its
  // value: 20260110 still finds it open from 20251216. The last day of a rest already counts as
  // closed, as 20260214 shows.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    w.Date(c.date);
    CntrySeason::RestUpdate(master());
    EXPECT_EQ(club.TrfWindow(), c.window);
  }
  // A day that ends one rest period and starts the other opens the windows.
  ConfManager::Instance().CntryItems.Find(101)->summer_rest = {214, 714};
  // February 14 is now both the last winter day and the first summer day. The loop left the window
  // at 0, so a 1 here shows that opening wins over closing.
  w.Date(20270214);
  CntrySeason::RestUpdate(master());
  EXPECT_EQ(club.TrfWindow(), 1);
}

TEST_F(CntrySeasonTest, ASponsorshipEndsOnItsEndDate) {
  CntryData& c = master();
  SponsData ending;
  // The end date itself counts as over: a deal ending today is removed, one ending a day later
  // stays.
  ending.Init(1, 100, w.root->Today());
  SponsData lasting;
  lasting.Init(2, 100, w.root->Today() + 1);
  c.Sponss().Set(1, ending);
  c.Sponss().Set(2, lasting);
  CntrySeason::SponsUpdate(c);
  EXPECT_FALSE(c.Sponss().Has(1));
  EXPECT_TRUE(c.Sponss().Has(2));
}

TEST_F(CntrySeasonTest, AnOfferedClubWaitsSavedUntilThePlayerAnswers) {
  ConfManager::Instance().CntryEnvirs.Find(master().EnvIndex())->club_create = 100;
  // Empties the queue of events raised while the world was set up, so what is drained later comes
  // from ClubCreate.
  w.Drain();
  std::vector<std::pair<std::string, std::string>> events;
  // Builds the first day of each month, for instance 20250001 + 3 * 100 = 20250301. A month may
  // bring no offer, so up to twelve are tried, stopping at the first event.
  for (int month = 1; month <= 12 && events.empty(); ++month) {
    w.Date(20250001 + month * 100);
    CntrySeason::ClubCreate(master());
    events = w.Drain();
  }
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "ClubCreate");
  auto& pends = w.root->ClubMgr().Pends();
  ASSERT_EQ(pends.Size(), 1u);
  const int id = pends.At(0).first;
  EXPECT_EQ(events[0].second, "{\"id\":" + std::to_string(id) + "}");
  // Until it is answered, the club exists only among the pending offers: neither the registry nor
  // the country knows its id.
  EXPECT_EQ(w.root->ClubMgr().GetData(id), nullptr);
  EXPECT_FALSE(master().MemberSet().Has(id));
  // The index has already moved past the offered id, so a club numbered from it meanwhile cannot
  // take the same id.
  EXPECT_GT(w.root->ClubMgr().Index(), id);

  // The offer survives a save and a load.
  auto table = Json::ParseObject(w.Packed());
  ASSERT_TRUE(table);
  ChiefData loaded;
  loaded.Init(table.get());
  ASSERT_TRUE(loaded.ClubMgr().Pends().Has(id));
  EXPECT_EQ(loaded.ClubMgr().GetData(id), nullptr);

  // Refused, it never becomes a member; accepted, it joins the registry and the country.
  CntrySeason::RefuseClub(loaded, id);
  // The loaded world is separate from w.root, so refusing here leaves the original offer open to
  // be accepted below.
  EXPECT_TRUE(loaded.ClubMgr().Pends().Empty());
  EXPECT_EQ(loaded.ClubMgr().GetData(id), nullptr);
  EXPECT_EQ(CntrySeason::AcceptClub(loaded, id), nullptr);

  ClubData* club = CntrySeason::AcceptClub(*w.root, id);
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(w.root->ClubMgr().GetData(id), club);
  EXPECT_TRUE(master().MemberSet().Has(id));
  EXPECT_TRUE(w.root->ClubMgr().Pends().Empty());

  // An offer whose owner has bought another club meanwhile lapses.
  TyconData* owner = w.root->TyconMgr().GetData(1);
  ASSERT_NE(owner, nullptr);
  // This offer is built by hand and names tycon 1 as its owner. It must be pending before the
  // owner gets club 10101, since the case is about a change between offer and answer.
  auto offer = std::make_unique<ClubData>(w.root.get());
  offer->Init(777777, "City1&ClubName9", ClubKindTycon, 1, 101, 1000, 30);
  offer->Fiscal().Tycon(1);
  w.root->ClubMgr().Pends().Set(777777, std::move(offer));
  owner->Club(10101);
  // Accepting checks the owner again. The lapsed offer yields null, enters neither the registry
  // nor the country, and leaves the owner with the club he has.
  EXPECT_EQ(CntrySeason::AcceptClub(*w.root, 777777), nullptr);
  EXPECT_EQ(w.root->ClubMgr().GetData(777777), nullptr);
  EXPECT_FALSE(master().MemberSet().Has(777777));
  EXPECT_EQ(owner->Club(), 10101);
}

TEST_F(CntrySeasonTest, PromotionAndRelegationMoveTheEndsOfEachTable) {
  w.DropClubs();
  auto& conf = ConfManager::Instance();
  for (int id : {9101, 9102}) {
    MatchItem row;
    row.id = id;
    row.name = "Match" + std::to_string(id);
    row.union_ = 101;
    row.up_count = 1;
    row.dw_count = 1;
    row.impact = 1000;
    conf.MatchItems.Set(id, row);
  }
  // Competitions keep a pointer to their row: made once every row is in place.
  for (int id : {9101, 9102}) {
    auto match = std::make_unique<MatchData>(w.root.get());
    match->Init(*conf.MatchItems.Find(id));
    w.root->MatchMgr().Datas().Set(id, std::move(match));
  }
  CntryItem& row = *conf.CntryItems.Find(101);
  row.leagues = {9101, 9102};
  MatchData& top = *w.root->MatchMgr().GetData(9101);
  MatchData& last = *w.root->MatchMgr().GetData(9102);
  // Membership is held on both sides, the club's pointer to its league and the league's Joins, so
  // both are filled in here and both are checked after the move.
  auto fill = [&](MatchData& league, std::vector<int> ids) {
    for (int id : ids) {
      w.AddClub(id, 101, 40, -10).UpdMatch(&league);
      league.Joins().Add(id);
    }
    StepData step;
    step.Init(1);
    step.AddGroup(1, ids, 2);  // an unplayed table orders by id
    league.Steps().push_back(step);
  };
  fill(top, {11, 12, 13});
  fill(last, {21, 22, 23});
  // Club 31 plays in no league and has a standard above 0, which makes it the one that can fill
  // the place left in the lower league.
  w.AddClub(31, 101, 30, -10);
  w.AddClub(32, 101, 0, -10);  // standard 0: never drawn to fill a place

  w.Date(20251220);
  CntrySeason::LeagueUpdw(master());
  struct Case {
    int club;
    int league;
  };
  // Tables order by id, so 13 is last in the top league and 21 first in the lower one, and they
  // swap. Club 23 drops out of the lower league and 31 takes its place. The leagues end as 11, 12,
  // 21 and 13, 22, 31, still three clubs each; league 0 means none.
  for (const Case& c : {Case{11, 9101}, Case{12, 9101}, Case{13, 9102}, Case{21, 9101}, Case{22, 9102},
                        Case{23, 0}, Case{31, 9102}, Case{32, 0}}) {
    SCOPED_TRACE(c.club);
    EXPECT_EQ(w.Club(c.club).Match(), c.league);
    EXPECT_EQ(top.Joins().Has(c.club), c.league == 9101);
    EXPECT_EQ(last.Joins().Has(c.club), c.league == 9102);
  }
}

// Sets up a market in which each national team of country 102 already has a coach of 60, while a
// better one, coach 10 at 85, is under contract to club 801.
class CoachMarketTest : public CntrySeasonTest {
 protected:
  CoachMarketTest() {
    OrgWorld::SetConst("CntryCoachTrf", 100);
    ConfManager::Instance().CoachStates.Find(CoachStateFree)->trf_weight = 0;  // always the contracted
    w.DropClubs();
    CntryData& c = w.Cntry(102);
    // Enough money that neither fee nor wage can stop a move, so the outcome hangs on the wishes
    // set by each test.
    UnitWorld::SetMoney(c, 1000000000000LL);
    int id = 20;
    for (auto& [kind, team] : c.TeamMgr().Datas()) {
      CoachData& coach = w.AddCoach(id++, 102, 60.0f);
      // A post is recorded twice, in the coach's contract and on the team; both must agree for the
      // setup to be consistent.
      coach.DealTeach(&c, kind, 1000);
      team->Coach(coach.ID());
    }
    employer = &w.AddClub(801, 102, 40, -10);
    CoachData& coach = w.AddCoach(10, 201, 85.0f);
    coach.DealTeach(employer, 2, 1000);
    employer->SignCoach(coach, *employer->TeamMgr().GetData(2));
    // Fixes the transfer fee, which counts 365 - 200 = 165 days of the contract.
    coach.TeachData().Days(200);
  }

  CoachData& wanted() { return *w.root->CoachMgr().GetData(10); }
  // The national coaches who lost their post.
  int Unposted() {
    int n = 0;
    for (auto& [kind, team] : w.Cntry(102).TeamMgr().Datas()) n += team->Coach() == 0 ? 1 : 0;
    return n;
  }

  ClubData* employer = nullptr;
};

TEST_F(CoachMarketTest, TheDrawnTeamLosesItsCoachEvenWhenTheEmployerRefuses) {
  // Kind 2 is the post coach 10 holds at the club. Weighting it above the others makes him prefer
  // to stay, so the move fails; the next test turns the weights round.
  for (auto& [kind, row] : ConfManager::Instance().TeamKind1s) row.wish_teach = kind == 2 ? 10 : 0;
  const std::int64_t money = w.Cntry(102).Money();
  CntrySeason::CoachTrf(w.Cntry(102));
  // The drawn team gives up its coach before the outcome is known, so a failed move leaves one
  // post empty. The contract with 801 and the country's money stay untouched.
  EXPECT_EQ(Unposted(), 1);
  EXPECT_EQ(wanted().TeachData().Ident(), 801);
  EXPECT_EQ(employer->TeamMgr().GetData(2)->Coach(), 10);
  EXPECT_EQ(w.Cntry(102).Money(), money);
}

TEST_F(CoachMarketTest, AnAgreedMovePaysTheFeeToTheEmployerAndSignsTheCoach) {
  for (auto& [kind, row] : ConfManager::Instance().TeamKind1s) row.wish_teach = kind == 2 ? 0 : 10;
  const std::int64_t money = w.Cntry(102).Money();
  // Read before the move, because signing replaces the contract from which the fee is worked out.
  const int fee = wanted().TrfCost();
  // 165 * 1000 / 365 is 452 in integer division.
  EXPECT_EQ(fee, (365 - 200) * 1000 / 365);
  CntrySeason::CoachTrf(w.Cntry(102));
  EXPECT_EQ(Unposted(), 0);
  EXPECT_EQ(wanted().TeachData().Main(), TeamMainCntry);
  EXPECT_EQ(wanted().TeachData().Ident(), 102);
  // Which national team is drawn is not fixed, so its kind is taken from the coach's new contract.
  EXPECT_EQ(w.Cntry(102).TeamMgr().GetData(wanted().TeachData().Kind())->Coach(), 10);
  EXPECT_EQ(employer->TeamMgr().GetData(2)->Coach(), 0);
  EXPECT_EQ(employer->Fiscal().Money(), fee);
  // The country pays the fee and also the wage of the new contract, while the club receives the
  // fee alone.
  EXPECT_EQ(money - w.Cntry(102).Money(), fee + wanted().TeachData().Wage());
  EXPECT_EQ(w.CountNews("GameNote3011"), 1u);
}

// A free coach is signed only when he is able enough for the team and the country can
// pay his wage: the cheapest who is not able enough and the able one who asks too much
// are passed over, whichever test they fail first.
TEST_F(CntrySeasonTest, AFreeCoachIsSignedOnlyWhenAbleAndAffordable) {
  OrgWorld::SetConst("CntryCoachTrf", 100);
  for (auto& [state, row] : ConfManager::Instance().CoachStates) row.trf_weight = state == CoachStateFree ? 1 : 0;
  w.DropClubs();
  // Makes sure no other coach is free, so the three added below are the whole choice.
  for (auto& [id, coach] : w.root->CoachMgr().Datas()) ASSERT_NE(coach->TeachData().Main(), TeamMainNone) << id;
  CntryData& c = w.Cntry(102);
  // With the senior team alone left, each search is for the post whose terms are computed below.
  for (int kind : c.TeamMgr().Datas().Keys()) {
    if (kind != TeamKindSenior) c.TeamMgr().Remove(kind);
  }
  const CoachData::TeachTerms terms = CoachData::Terms(c.StdPlayer(), TeamKindSenior);
  const int need = NumTool::ToInt(terms.divisor);
  // The three abilities sit around the need: with a need of 60 they would be 56, 64 and 80. The
  // assertions then confirm that the first fails the terms and that the wage rises with ability,
  // on which the cases rely.
  CoachData& weak = w.AddCoach(31, 102, static_cast<float>(need) - 4.0f);
  CoachData& fit = w.AddCoach(32, 102, static_cast<float>(need) + 4.0f);
  CoachData& dear = w.AddCoach(33, 102, static_cast<float>(need) + 20.0f);
  ASSERT_FALSE(weak.CanTeach(terms));
  ASSERT_TRUE(fit.CanTeach(terms));
  ASSERT_TRUE(dear.CanTeach(terms));
  ASSERT_LT(weak.TeachWage(terms), fit.TeachWage(terms));
  ASSERT_LT(fit.TeachWage(terms), dear.TeachWage(terms));
  TeamData& senior = *c.TeamMgr().GetData(TeamKindSenior);
  struct Case {
    std::int64_t money;
    int signed_coach;
  };
  // One short of the able one's wage first, as a signing ends the search for good.
  for (const Case& k : {Case{fit.TeachWage(terms) - 1, 0}, Case{fit.TeachWage(terms), fit.ID()}}) {
    SCOPED_TRACE(k.money);
    UnitWorld::SetMoney(c, k.money);
    // One call may draw a coach who fails a test and sign nobody, so the search is repeated up to
    // twenty times and stops at a signing.
    for (int i = 0; i < 20 && senior.Coach() == 0; ++i) CntrySeason::CoachTrf(c);
    EXPECT_EQ(senior.Coach(), k.signed_coach);
  }
  EXPECT_EQ(weak.TeachData().Main(), TeamMainNone);
  EXPECT_EQ(dear.TeachData().Main(), TeamMainNone);
  EXPECT_EQ(fit.TeachData().Ident(), 102);
}

TEST_F(CntrySeasonTest, ANewYearRenewsTheFriendlies) {
  CntryData& c = master();
  // Uses up the friendlies first, so that a count back at the limit can only come from the new
  // year.
  c.Invite().Count(0);
  CntrySeason::NextYear(c);
  EXPECT_EQ(c.Invite().Count(), c.Invite().Limit());
}

TEST_F(CntrySeasonTest, CityPoliciesAreAdoptedOrDroppedByTheEnvironmentsChance) {
  auto& conf = ConfManager::Instance();
  CntryEnvir& env = *conf.CntryEnvirs.Find(master().EnvIndex());
  // Counts policies over the whole country, since the step may pick any of its cities.
  auto held = [&] {
    int n = 0;
    for (const CityData* city : master().Citys()) n += city->Policys().Count();
    return n;
  };
  w.Date(20250210);  // the policy day of the month
  const int start = held();
  // At least one policy must be held, or the dropping case would have nothing to remove.
  ASSERT_GT(start, 0);
  struct Case {
    int chance;
    int change;
  };
  // The sign of the chance picks the action: 100 surely adopts one policy, -100 surely drops one,
  // and 0 does neither. One call changes a single policy in the whole country, not one per city.
  for (const Case& c : {Case{100, 1}, Case{-100, -1}, Case{0, 0}}) {
    SCOPED_TRACE(c.chance);
    env.city_policy = c.chance;
    const int before = held();
    CntrySeason::CityPolicy(master());
    EXPECT_EQ(held() - before, c.change);
  }
  // Not on another day of the month.
  env.city_policy = 100;
  w.Date(20250211);
  const int before = held();
  CntrySeason::CityPolicy(master());
  EXPECT_EQ(held(), before);
  // Dropping with no policy held anywhere does nothing.
  w.Date(20250210);
  env.city_policy = -100;
  for (CityData* city : master().Citys()) {
    // The ids are copied first because DelPolicy changes the set that would otherwise be walked.
    for (int id : std::vector<int>(city->Policys().begin(), city->Policys().end())) {
      if (const ::CityPolicy* row = conf.CityPolicys.Find(id)) city->DelPolicy(*row);
    }
  }
  ASSERT_EQ(held(), 0);
  CntrySeason::CityPolicy(master());
  EXPECT_EQ(held(), 0);
}

TEST_F(CntrySeasonTest, AComputerCountryNeverPromotesACompetitionAtItsCeiling) {
  auto& conf = ConfManager::Instance();
  MatchLevel level;
  level.level = 1;
  level.up_impact = 1000000;
  level.spread_cost = 1000;
  level.spread_add = {100, 101};
  conf.MatchLevels.Clear();
  conf.MatchLevels.Set(1, level);
  CntryRand promote;
  promote.kind = 5;
  promote.weight = 10;
  // With a single row to draw from, RandUpdate can pick nothing but the promotion.
  conf.CntryRands = {promote};
  MatchItem row;
  row.id = 9201;
  row.name = "Match9201";
  row.union_ = 102;
  row.impact = 3000;
  conf.MatchItems.Set(9201, row);
  auto match = std::make_unique<MatchData>(w.root.get());
  match->Init(*conf.MatchItems.Find(9201));
  // The reference is taken before the pointer is moved into the registry. Moving a unique_ptr does
  // not move the object, so cup stays valid.
  MatchData& cup = *match;
  w.root->MatchMgr().Datas().Set(9201, std::move(match));
  CntryData& other = w.Cntry(102);
  other.MatchSet().Add(9201);
  UnitWorld::SetMoney(other, 5000);
  w.Date(20250721);  // its development day

  // A rise far beyond the limit is cut off, so the value read next is the ceiling itself.
  cup.UpdImpact(1000000);  // at the ceiling
  const int ceiling = cup.Impact();
  CntrySeason::RandUpdate(other);
  // At the ceiling nothing is bought, so the cost of 1000 is not charged either.
  EXPECT_EQ(other.Money(), 5000);
  EXPECT_EQ(cup.Impact(), ceiling);

  cup.UpdImpact(-500);
  CntrySeason::RandUpdate(other);
  // From 500 below the ceiling the promotion goes through: 5000 - 1000 = 4000 in money, and -500 +
  // 100 leaves the impact 400 short.
  EXPECT_EQ(other.Money(), 4000);
  EXPECT_EQ(cup.Impact(), ceiling - 400);
}

// Each month an association's coaches and then its referees grow, each in its order; an
// id the registry does not hold is passed over.
TEST(CntrySeasonMonthTest, TheAssociationsCoachesAndRefereesGrowInItsOrder) {
  UnitWorld a;
  UnitWorld b;
  // Both worlds get the same people in the same order, so any later difference comes from how they
  // grew. The ids are deliberately unsorted, to tell the association's own order from order by id.
  for (UnitWorld* w : {&a, &b}) {
    for (int id : {31, 30, 32}) w->AddCoach(id, 102, 40.0f, 30);
    for (int id : {41, 40}) {
      auto judge = std::make_unique<JudgeData>(w->root.get());
      judge->Init(id, 95, "Given1a&Family1a", 1, 1, 0, 102, w->BirthFor(30), 40.0f, 40.0f, 40.0f, 40.0f, 50.0f);
      w->root->JudgeMgr().Add(std::move(judge));
    }
    w->Cntry(102).CoachSet().Add(999);
    w->Cntry(102).JudgeSet().Add(998);
  }
  const std::string before = a.Packed();
  GameTool::SetSeed(3);
  CntrySeason::NextMonth(a.Cntry(102));
  // Growth draws on the shared random generator, so the seed is set again to give the second world
  // the same sequence. A different order of people would hand the draws to the wrong ones and the
  // packed worlds would differ.
  GameTool::SetSeed(3);
  CntryData& cntry = b.Cntry(102);
  for (int id : {31, 30, 32}) b.root->CoachMgr().GetData(id)->GrowHandle(static_cast<float>(cntry.StdCoach()));
  for (int id : {41, 40}) b.root->JudgeMgr().GetData(id)->GrowHandle(static_cast<float>(cntry.StdJudge()));
  // Shows that something grew at all; without it, two unchanged worlds would pass the comparison
  // below.
  EXPECT_NE(a.Packed(), before);
  EXPECT_EQ(a.Packed(), b.Packed());
}

TEST_F(CntrySeasonTest, TheMonthStepInvestsAndOffersClubsOnlyWhenItsDaysAreTheFirst) {
  CntryEnvir& env = *ConfManager::Instance().CntryEnvirs.Find(master().EnvIndex());
  env.tycon_invest = 100;
  env.club_create = 100;
  // Both chances are certain, so only the day holds the actions back: the dates below are firsts
  // of the month while the constants ask for the second.
  OrgWorld::SetConst("TyconInvestDay", 2);
  OrgWorld::SetConst("ClubCreateDay", 2);
  w.Drain();
  const std::size_t owners = w.CountNews("GameNote2006");
  for (int month = 1; month <= 12; ++month) {
    w.Date(20250001 + month * 100);
    CntrySeason::NextMonth(master());
  }
  EXPECT_TRUE(w.Drain().empty());
  EXPECT_TRUE(w.root->ClubMgr().Pends().Empty());
  EXPECT_EQ(w.CountNews("GameNote2006"), owners);

  // With the first of the month, the offers come (when a club can be founded at all).
  OrgWorld::SetConst("ClubCreateDay", 1);
  for (int month = 1; month <= 12 && w.root->ClubMgr().Pends().Empty(); ++month) {
    w.Date(20260001 + month * 100);
    CntrySeason::NextMonth(master());
  }
  EXPECT_FALSE(w.root->ClubMgr().Pends().Empty());
  // The investment day is still 2, so moving the club day alone must bring no new investment news.
  EXPECT_EQ(w.CountNews("GameNote2006"), owners);
}

}  // namespace
