#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "PeopleWorld.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeMgr.h"
#include "world/team/TeamMgr.h"

namespace {

TEST(CoachTest, PostRecordsSetRenewAndSave) {
  TeachData post;
  post.Init();
  post.Set(1, 2, 900001, 5000);
  post.Days(200);
  post.Upd(6000);
  EXPECT_EQ(post.Main(), 1);
  EXPECT_EQ(post.Kind(), 2);
  EXPECT_EQ(post.Ident(), 900001);
  EXPECT_EQ(post.Wage(), 6000);
  EXPECT_EQ(post.Days(), 0);
  post.Days(17);
  TeachData back;
  back.Init(post.Pack().get());
  EXPECT_EQ(Json::Write(JsonValue(back.Pack())), Json::Write(JsonValue(post.Pack())));
  auto no_days = Json::ParseObject(R"({"main": 2, "kind": 1, "ident": 101, "wage": 9})");
  back.Init(no_days.get());
  EXPECT_EQ(back.Days(), 0);
  EXPECT_EQ(back.Main(), 2);
  back.Set(0, 0, 0, 0);
  EXPECT_EQ(back.Main(), 0);
}

TEST(CoachTest, AddPropClampsForCoachesAndReferees) {
  PeopleWorld w;
  CoachData& c = w.AddCoach(1, PeopleWorld::kOther, 50.0f);
  JudgeData& j = w.AddJudge(2, PeopleWorld::kOther, 50.0f);
  struct Case {
    int key;
    float start, add, want;
  } cases[] = {{3, 97.0f, 5.0f, 100.0f}, {1, 4.0f, -10.0f, 0.0f}, {4, 80.0f, 30.0f, 100.0f}};
  for (const Case& k : cases) {
    c.AddProp(k.key, k.start - c.GetProp(k.key));
    c.AddProp(k.key, k.add);
    EXPECT_FLOAT_EQ(c.GetProp(k.key), k.want);
    j.AddProp(k.key, k.start - j.GetProp(k.key));
    j.AddProp(k.key, k.add);
    EXPECT_FLOAT_EQ(j.GetProp(k.key), k.want);
  }
  j.AddProp(5, -200.0f);
  EXPECT_EQ(j.Ambit(), 0);
  const float ca = c.RawCA();
  c.AddProp(6, 1.0f);
  EXPECT_FLOAT_EQ(c.RawCA(), ca);
}

TEST(CoachTest, RefereeSavesUnderTheCoachKeys) {
  PeopleWorld w;
  JudgeData& j = w.AddJudge(1, PeopleWorld::kOther, 40.0f);
  j.AddProp(1, 15.7f);
  JsonObjectPtr saved = j.Pack();
  EXPECT_FLOAT_EQ(static_cast<float>(saved->Find("attack")->AsDouble()), j.GetProp(1));
  EXPECT_TRUE(saved->Has("moral"));
  JudgeData back(w.root.get());
  back.Init(saved.get());
  EXPECT_FLOAT_EQ(back.GetProp(1), j.GetProp(1));
  EXPECT_FLOAT_EQ(back.RawCA(), j.RawCA());
  EXPECT_EQ(Json::Write(JsonValue(back.Pack())), Json::Write(JsonValue(saved)));
}

TEST(CoachTest, RefereeRetiresOnTheFirstDayPastTheLimit) {
  PeopleWorld w;
  w.AddJudge(1, PeopleWorld::kMaster, 40.0f, 50);
  w.AddJudge(2, PeopleWorld::kMaster, 40.0f, 51);
  ASSERT_TRUE(w.Cntry(PeopleWorld::kMaster).JudgeSet().Has(2));
  w.root->JudgeMgr().NextDay();
  EXPECT_NE(w.root->JudgeMgr().GetData(1), nullptr);
  EXPECT_EQ(w.root->JudgeMgr().GetData(2), nullptr);
  EXPECT_FALSE(w.Cntry(PeopleWorld::kMaster).JudgeSet().Has(2));
  EXPECT_TRUE(w.HasNews("GameNote1009"));
}

// Days on which no referee is past the age and none has retired pass without a walk;
// whatever makes a retirement due again (a new referee, one read anew, one read
// retired) must be seen on the next day.
TEST(CoachTest, RefereesAreWalkedAgainOnceARetirementIsDue) {
  PeopleWorld w;
  JudgeMgr& judges = w.root->JudgeMgr();
  w.AddJudge(1, PeopleWorld::kMaster, 40.0f, 50);
  judges.NextDay();
  judges.NextDay();
  ASSERT_NE(judges.GetData(1), nullptr);

  w.AddJudge(2, PeopleWorld::kMaster, 40.0f, 51);
  judges.NextDay();
  EXPECT_EQ(judges.GetData(2), nullptr);

  JudgeData& one = *judges.GetData(1);
  JsonObjectPtr saved = one.Pack();
  saved->Set("birth", JsonValue(PeopleWorld::BirthFor(51)));
  one.Init(saved.get());
  judges.NextDay();
  EXPECT_EQ(judges.GetData(1), nullptr);

  auto registry = Json::ParseObject(R"({"datas": {"5": {"id": 5, "cntry": 101, "birth": 20000101, "state": 0},
                                                  "6": {"id": 6, "cntry": 101, "birth": 20000101, "state": 1}}})");
  judges.Init(registry.get());
  judges.NextDay();
  EXPECT_EQ(judges.GetData(5), nullptr);
  EXPECT_NE(judges.GetData(6), nullptr);
}

// A coach's DayCount reads one bound by whether he is posted instead of the state's
// row: at every edge of his days it must count and leave the rest to do as the step
// written out in full does.
TEST(CoachTest, TheDayCountAgreesWithTheFullStepAtEveryEdge) {
  PeopleWorld w;
  const FigureDay day = FigureDay::Of(*w.root, FigureKindCoach);
  const int max = std::numeric_limits<int>::max();
  for (int main : {TeamMainNone, TeamMainClub}) {
    const std::int64_t due = day.due[main != TeamMainNone ? CoachStateContract : CoachStateFree];
    std::vector<int> days = {-3, -2, -1, 0, 1, 365, max - 2, max - 1, max};
    if (due < max) {
      for (int d : {-2, -1, 0, 1}) days.push_back(static_cast<int>(due) + d);
    }
    for (int state : {CoachStateFree, CoachStateContract, CoachStateRetire}) {
      for (int d : days) {
        auto table = Json::ParseObject(R"({"id": 1, "birth": 19900101, "kind": 1})");
        table->Set("state", JsonValue(state));
        auto teach = Json::ParseObject(R"({"kind": 1, "ident": 900001, "wage": 10})");
        teach->Set("main", JsonValue(main));
        teach->Set("days", JsonValue(d));
        table->Set("teach", JsonValue(teach));
        CoachData c(w.root.get());
        c.Init(table.get());
        const int want = d < max ? d + 1 : d;
        const DayLeft want_left = want >= due                   ? DayLeft::kDue
                                  : state == CoachStateRetire ? DayLeft::kRetired
                                                              : DayLeft::kNone;
        const DayLeft left = c.DayCount(day);
        EXPECT_EQ(c.TeachData().Days(), want) << main << " " << state << " " << d;
        EXPECT_EQ(static_cast<int>(left), static_cast<int>(want_left)) << main << " " << state << " " << d;
      }
    }
  }
}

TEST(CoachTest, GrowthStopsAtPotentialAndPeak) {
  PeopleWorld w;
  CoachData& at_pa = w.AddCoach(1, PeopleWorld::kOther, 45.0f, 45, 40);
  CoachData& at_peak = w.AddCoach(2, PeopleWorld::kOther, 40.0f, 55, 90);
  CoachData& young = w.AddCoach(3, PeopleWorld::kOther, 40.0f, 45, 90);
  JudgeData& judge_peak = w.AddJudge(4, PeopleWorld::kOther, 40.0f, 40, 90);
  for (FigureData* f : std::vector<FigureData*>{&at_pa, &at_peak, &young, &judge_peak}) {
    const float ca = f->RawCA();
    if (auto* c = dynamic_cast<CoachData*>(f)) c->GrowHandle(80.0f);
    if (auto* j = dynamic_cast<JudgeData*>(f)) j->GrowHandle(80.0f);
    if (f == &young) {
      EXPECT_GT(f->RawCA(), ca);
    } else {
      EXPECT_FLOAT_EQ(f->RawCA(), ca) << f->ID();
    }
  }
}

TEST(CoachTest, RetiringUnderContractFreesTheTeam) {
  PeopleWorld w;
  ClubData& club = w.AddClub(900001, PeopleWorld::kMaster, 30);
  CoachData& c = w.AddCoach(1, PeopleWorld::kMaster, 60.0f, 69);
  TeamData& team = *club.TeamMgr().GetData(2);
  c.DealTeach(&club, 2, 1000);
  team.Coach(c.ID());
  ASSERT_EQ(c.StateEnum(), CoachStateContract);
  EXPECT_TRUE(w.HasNews("GameNote1004"));
  w.root->CoachMgr().NextDay();
  EXPECT_EQ(w.root->CoachMgr().GetData(1), nullptr);
  EXPECT_EQ(team.Coach(), 0);
  EXPECT_FALSE(w.Cntry(PeopleWorld::kMaster).CoachSet().Has(1));
  EXPECT_TRUE(w.HasNews("GameNote1009"));
  EXPECT_FALSE(w.HasNews("GameNote1006"));
}

TEST(CoachTest, TheYearEndDecidesTheContract) {
  PeopleWorld w;
  const int year = ConfManager::Instance().GetConstInt("OneYearDays");

  // The player's own national coach: the renewal waits for the screen, nothing is paid.
  CntryData& master = w.Cntry(PeopleWorld::kMaster);
  CoachData& own = w.AddCoach(1, PeopleWorld::kMaster, 60.0f);
  own.DealTeach(&master, 1, 1000);
  own.TeachData().Days(year - 1);
  const std::int64_t money = master.Money();
  const int queued = w.root->EventMgr()->Count();
  own.StateUpd();
  EXPECT_EQ(w.root->EventMgr()->Count(), queued + 1);
  EXPECT_EQ(master.Money(), money);
  EXPECT_EQ(own.StateEnum(), CoachStateContract);

  // Another country renews when it can pay, at no less than 10 % more.
  CntryData& rich = w.Cntry(PeopleWorld::kOther);
  rich.AddMoney(1000000000);
  CoachData& kept = w.AddCoach(2, PeopleWorld::kOther, 60.0f);
  kept.DealTeach(&rich, 1, 1000);
  kept.TeachData().Days(year - 1);
  kept.StateUpd();
  EXPECT_EQ(kept.StateEnum(), CoachStateContract);
  EXPECT_GE(kept.TeachData().Wage(), 1100);
  EXPECT_EQ(kept.TeachData().Days(), 0);
  EXPECT_EQ(rich.Money(), 1000000000 - kept.TeachData().Wage());

  // A country without the money loses him.
  CntryData& poor = w.Cntry(201);
  CoachData& lost = w.AddCoach(3, 201, 60.0f);
  lost.DealTeach(&poor, 1, 1000);
  lost.TeachData().Days(year - 1);
  lost.StateUpd();
  EXPECT_EQ(lost.StateEnum(), CoachStateFree);
  EXPECT_EQ(lost.TeachData().Main(), 0);
  EXPECT_TRUE(PeopleWorld::HasNote(lost, "FigureNote006"));

  // A club without an owner field renews whatever its money, while he still fits.
  ClubData& club = w.AddClub(900001, PeopleWorld::kOther, 30);
  club.Fiscal().Tycon(0);
  CoachData& club_coach = w.AddCoach(4, PeopleWorld::kOther, 60.0f);
  club_coach.DealTeach(&club, 2, 1000);
  club_coach.TeachData().Days(year - 1);
  club_coach.StateUpd();
  EXPECT_EQ(club_coach.StateEnum(), CoachStateContract);
  EXPECT_EQ(club_coach.TeachData().Days(), 0);
}

// A free coach search reads the coaches without a post from a kept list: it must follow
// every post taken or left and every coach added or removed, in registry order.
TEST(CoachTest, TheUnpostedListFollowsPostsAndTheRegistry) {
  PeopleWorld w;
  ClubData& club = w.AddClub(900001, PeopleWorld::kOther, 30);
  for (int id = 1; id <= 4; ++id) w.AddCoach(id, PeopleWorld::kOther, 50.0f);
  CoachMgr& coaches = w.root->CoachMgr();
  auto ids = [&coaches] {
    std::vector<int> out;
    for (const CoachData* c : coaches.Unposted()) out.push_back(c->ID());
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
  coaches.GetData(2)->DealTeach(&club, 2, 1000);
  EXPECT_EQ(ids(), (std::vector<int>{1, 3, 4}));
  coaches.GetData(2)->DoLeave(&club);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
  coaches.Del(3);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 4}));
  w.AddCoach(5, PeopleWorld::kOther, 50.0f);
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 4, 5}));
  coaches.GetData(4)->DealTeach(&club, 2, 1000);
  coaches.GetData(1)->DealTeach(&club, 2, 1000);
  EXPECT_EQ(ids(), (std::vector<int>{2, 5}));
  auto no_post = Json::ParseObject(R"({"main": 0, "kind": 0, "ident": 0, "wage": 0})");
  coaches.GetData(4)->TeachData().Init(no_post.get());
  EXPECT_EQ(ids(), (std::vector<int>{2, 4, 5}));
  TeachData free_post;
  free_post.Init();
  coaches.GetData(1)->TeachData() = free_post;
  EXPECT_EQ(ids(), (std::vector<int>{1, 2, 4, 5}));
}

// A search for coaches under contract reads those whose post has lasted long enough from
// a kept list: after any change it must hold every such coach, in registry order, the
// same as a walk over every coach finds.
TEST(CoachTest, TheLongPostListHoldsEveryLongPost) {
  PeopleWorld w;
  ClubData& club = w.AddClub(900001, PeopleWorld::kOther, 30);
  for (int id = 1; id <= 4; ++id) w.AddCoach(id, PeopleWorld::kOther, 50.0f).DealTeach(&club, 2, 1000);
  CoachMgr& coaches = w.root->CoachMgr();
  auto post = [&coaches](int id) -> TeachData& { return coaches.GetData(id)->TeachData(); };
  auto listed = [&coaches](int days) {
    std::vector<int> out;
    for (const CoachData* c : coaches.LongPosted(days)) {
      if (c->TeachData().Main() != TeamMainNone && c->TeachData().Days() >= days) out.push_back(c->ID());
    }
    return out;
  };
  auto walked = [&coaches](int days) {
    std::vector<int> out;
    for (const auto& [id, c] : coaches.Datas()) {
      if (c->TeachData().Main() != TeamMainNone && c->TeachData().Days() >= days) out.push_back(id);
    }
    return out;
  };
  TeachData long_post;
  long_post.Set(TeamMainClub, 2, 900001, 1000);
  long_post.Days(500);
  auto saved = Json::ParseObject(R"({"main": 1, "kind": 2, "ident": 900001, "wage": 9, "days": 420})");
  struct Step {
    const char* what;
    std::function<void()> change;
    int days;  // the length searched for
    std::vector<int> expected;
  };
  const std::vector<Step> steps = {
      {"new posts", [] {}, 300, {}},
      {"one a day short", [&] { post(3).Days(299); }, 300, {}},
      {"and a day on", [&] { coaches.GetData(3)->StateUpd(); }, 300, {3}},
      {"one read long", [&] { post(1).Init(saved.get()); }, 300, {1, 3}},
      {"one copied over by a long one", [&] { post(2) = long_post; }, 300, {1, 2, 3}},
      {"one long for a shorter search", [&] { post(4).Days(250); }, 200, {1, 2, 3, 4}},
      {"one renewed", [&] { post(3).Upd(1200); }, 200, {1, 2, 4}},
      {"one given up while long", [&] { coaches.GetData(1)->DoLeave(&club); }, 200, {2, 4}},
      {"a free one long", [&] { post(1).Days(900); }, 200, {2, 4}},
      {"the free one posted again and long", [&] {
         coaches.GetData(1)->DealTeach(&club, 2, 1000);
         post(1).Days(200);
       }, 200, {1, 2, 4}},
      {"one dropped", [&] { coaches.Del(2); }, 200, {1, 4}},
      {"one added long", [&] {
         w.AddCoach(5, PeopleWorld::kOther, 50.0f).DealTeach(&club, 2, 1000);
         post(5).Days(365);
       }, 300, {5}},
      // Lists made before a post reached the length hold again once it is renewed.
      {"one reaching the length while lists are made, renewed at once", [&] {
         post(4).Upd(900);
         post(3).Days(199);
         coaches.LongPosted(200);
         post(3).Days(200);
         coaches.LongPosted(200);
         post(3).Upd(900);
       }, 200, {1, 5}},
      {"then another reaching it", [&] {
         post(4).Days(199);
         post(4).Days(200);
       }, 200, {1, 4, 5}},
      {"two reaching it, the second renewed", [&] {
         post(3).Days(200);
         post(1).Upd(900);
         post(1).Days(200);
         post(1).Upd(900);
       }, 200, {3, 4, 5}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(walked(step.days), step.expected);
    EXPECT_EQ(listed(step.days), step.expected);
  }
}

// The roster a club's target search reads is kept between calls: after a post taken or
// left it must name each coach's employer again, and after an ability change or a new
// coach it must be ordered by ability again.
TEST(CoachTest, TheRosterFollowsPostsAbilitiesAndTheRegistry) {
  PeopleWorld w;
  ClubData& club = w.AddClub(900001, PeopleWorld::kOther, 30);
  const float attrs[] = {60.0f, 40.0f, 50.0f};
  for (int id = 1; id <= 3; ++id) w.AddCoach(id, PeopleWorld::kOther, attrs[id - 1]);
  CoachMgr& coaches = w.root->CoachMgr();
  // Each coach as (id, employer), in ability order.
  auto ranked = [&coaches] {
    const CoachRoster& roster = coaches.Roster();
    std::vector<std::pair<int, int>> out;
    for (const CoachRoster::Rank& r : roster.by_ca) {
      const CoachRoster::Entry& e = roster.at[r.pos];
      EXPECT_EQ(e.ca, r.ca);
      EXPECT_EQ(e.ca, e.coach->CA());
      out.emplace_back(e.id, e.ident);
    }
    return out;
  };
  using Row = std::vector<std::pair<int, int>>;
  EXPECT_EQ(ranked(), (Row{{2, 0}, {3, 0}, {1, 0}}));
  coaches.GetData(3)->DealTeach(&club, 2, 1000);
  EXPECT_EQ(ranked(), (Row{{2, 0}, {3, 900001}, {1, 0}}));
  coaches.GetData(3)->DoLeave(&club);
  EXPECT_EQ(ranked(), (Row{{2, 0}, {3, 0}, {1, 0}}));
  coaches.GetData(2)->AddProp(1, 40.0f);
  coaches.GetData(2)->AddProp(2, 40.0f);
  EXPECT_EQ(ranked().back().first, 2);
  w.AddCoach(4, PeopleWorld::kOther, 10.0f);
  EXPECT_EQ(ranked().front().first, 4);
}

// The bands a club's target search reads are kept between calls: after each change,
// every band kept (two limits at once, and one of no width) must be the one a walk of
// the registry makes afresh.
TEST(CoachTest, TheKeptBandsAreTheBandsMadeAfresh) {
  PeopleWorld w;
  ClubData& club = w.AddClub(900001, PeopleWorld::kOther, 30);
  for (int id = 1; id <= 40; ++id) w.AddCoach(id, PeopleWorld::kOther, 20.0f + static_cast<float>((id * 7) % 30));
  CoachMgr& coaches = w.root->CoachMgr();
  auto check = [&] {
    for (const auto& [lim, width] : {std::pair{30, 8}, std::pair{38, 8}, std::pair{30, 8}, std::pair{25, 0}}) {
      SCOPED_TRACE(std::to_string(lim) + "+" + std::to_string(width));
      std::vector<int> idents;
      std::vector<int> ids;
      std::vector<CoachData*> units;
      for (const auto& [id, coach] : coaches.Datas()) {
        if (coach->CA() < lim || coach->CA() > lim + width) continue;
        idents.push_back(coach->TeachData().Ident());
        ids.push_back(id);
        units.push_back(coach.get());
      }
      const CoachBand& band = coaches.Band(lim, width);
      EXPECT_EQ(band.ids, ids);
      EXPECT_EQ(band.idents, idents);
      EXPECT_EQ(band.coaches, units);
    }
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"as made", [] {}},
      {"a post taken", [&] { coaches.GetData(3)->DealTeach(&club, 2, 1000); }},
      {"the post given up", [&] { coaches.GetData(3)->DoLeave(&club); }},
      {"an ability raised", [&] { coaches.GetData(4)->AddProp(1, 9.0f); }},
      {"a coach added", [&] { w.AddCoach(41, PeopleWorld::kOther, 33.0f); }},
      {"a coach gone", [&] { coaches.Del(9); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    check();
  }
}

TEST(CoachTest, FreeCoachesRetireAfterTheirStateDays) {
  PeopleWorld w;
  CoachData& c = w.AddCoach(1, PeopleWorld::kOther, 50.0f);
  c.TeachData().Days(728);
  c.StateUpd();
  EXPECT_EQ(c.StateEnum(), CoachStateFree);
  c.StateUpd();
  EXPECT_EQ(c.StateEnum(), CoachStateRetire);
}

}  // namespace

// The registry's day against each coach's own step in registry order (the retired
// removed after), over changes made between days: posts taken up and given up, a
// renewal and days set by hand, a step taken outside the day, coaches added and removed,
// a renewal and a retirement coming due, a birthday past the age, a post copied over and
// a birth given anew: every coach must end each day as his own steps leave him.
TEST(CoachTest, TheRegistrysDayLeavesEveryCoachAsHisOwnStepsWould) {
  constexpr int kClub = 900001;
  struct Side {
    PeopleWorld w;
    Side() {
      ClubData& club = w.AddClub(kClub, PeopleWorld::kOther, 30);
      club.Fiscal().Tycon(0);
      w.Cntry(PeopleWorld::kOther).AddMoney(1000000000);
      w.AddCoach(1, PeopleWorld::kOther, 60.0f).TeachData().Days(730 - 7);  // retires on the seventh day
      CoachData& renewed = w.AddCoach(2, PeopleWorld::kOther, 60.0f);
      renewed.DealTeach(&w.Cntry(PeopleWorld::kOther), 1, 1000);
      renewed.TeachData().Days(365 - 5);  // renewed on the fifth day
      w.AddCoach(3, PeopleWorld::kOther, 60.0f).DealTeach(&club, 2, 1000);
      CoachData& old = w.AddCoach(4, PeopleWorld::kOther, 60.0f);
      old.Init(4, 90, "Given1a&Family1a", 1, 1, 0, PeopleWorld::kOther, 19570120, 1, 60, 60, 60, 60, 50.0f);
      w.AddCoach(5, PeopleWorld::kMaster, 60.0f);
      auto post = JsonObject::Make();
      for (const auto& [key, value] : {std::pair<const char*, int>{"main", TeamMainClub}, {"kind", 2}, {"ident", +kClub},
                                       {"wage", 1000}, {"days", 365 - 3}}) {
        post->Set(key, value);
      }
      near_due.Init(post.get());
    }
    TeachData near_due;  // a post whose renewal comes due on the third day after it is copied
    CoachMgr& Coachs() { return w.root->CoachMgr(); }
    CoachData& C(int id) { return *Coachs().GetData(id); }
    ClubData& Club() { return *w.root->ClubMgr().GetData(kClub); }
  };
  struct Change {
    int day;
    const char* what;
    void (*make)(Side&);
  };
  const Change changes[] = {
      {2, "a free coach takes up a post", [](Side& s) { s.C(5).DealTeach(&s.Club(), 1, 1000); }},
      {3, "days set by hand, a renewal coming due", [](Side& s) { s.C(3).TeachData().Days(365 - 3); }},
      {4, "a step outside the day, the renewal due now", [](Side& s) { s.C(3).StateUpd(); }},
      {7, "a coach joins the registry", [](Side& s) { s.w.AddCoach(6, PeopleWorld::kOther, 60.0f); }},
      {10, "a coach leaves the registry", [](Side& s) { s.Coachs().Del(5); }},
      {12, "a renewal by hand", [](Side& s) { s.C(2).TeachData().Upd(2000); }},
      {14, "a post given up", [](Side& s) { s.C(3).DoLeave(); }},
      {16, "a post taken up again", [](Side& s) { s.C(3).DealTeach(&s.Club(), 2, 1000); }},
      {17, "a post near its renewal copied over", [](Side& s) { s.C(3).TeachData() = s.near_due; }},
      {18, "a coach given anew a birth past the age",
       [](Side& s) { s.C(6).Init(6, 90, "Given1a&Family1a", 1, 1, 0, PeopleWorld::kOther, 19570120, 1, 60, 60, 60, 60, 50.0f); }},
  };
  Side kept;
  Side walked;
  auto rows = [](Side& s) {
    std::vector<std::vector<int>> out;
    for (const auto& [id, c] : s.Coachs().Datas()) {
      out.push_back({id, c->StateEnum(), c->TeachData().Main(), c->TeachData().Days(), c->TeachData().Wage()});
    }
    return out;
  };
  for (int day = 1; day <= 20; ++day) {
    for (const Change& c : changes) {
      if (c.day != day) continue;
      c.make(kept);
      c.make(walked);
    }
    const int date = PeopleWorld::kToday + day;  // 11 to 30 January
    kept.w.root->TimeMgr()->Init(date);
    walked.w.root->TimeMgr()->Init(date);
    kept.Coachs().NextDay();
    const FigureDay figure_day = FigureDay::Of(*walked.w.root, FigureKindCoach);
    std::vector<int> retired;
    for (int id : walked.Coachs().Datas().Keys()) {
      // His step as DayStep takes it.
      CoachData& c = walked.C(id);
      if (c.DayCount(figure_day) == DayLeft::kDue) c.DayDue(figure_day);
      if (c.StateEnum() == CoachStateRetire) retired.push_back(id);
    }
    for (int id : retired) walked.Coachs().Del(id);
    ASSERT_EQ(rows(kept), rows(walked)) << "day " << day;
  }
  // The changes were met: the free coach and the old one retired, the posts renewed.
  EXPECT_EQ(kept.Coachs().GetData(1), nullptr);
  EXPECT_EQ(kept.Coachs().GetData(4), nullptr);
  EXPECT_EQ(kept.Coachs().GetData(6), nullptr);
  EXPECT_LT(kept.C(2).TeachData().Days(), 20);
  // The copied post's year came to its end.
  EXPECT_LT(kept.C(3).TeachData().Days(), 5);
}
