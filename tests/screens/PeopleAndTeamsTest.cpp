// The people screen with training and naturalisation, the coach market and contracts,
// and the national teams screen, driven headless on a new game of the shipped world.
#include <algorithm>

#include "ScreensWorld.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/ui/RectTransform.h"
#include "screens/ScreensII.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenKit.h"
#include "screens/people/FigureControl.h"
#include "screens/team/CoachDeal.h"
#include "screens/team/CoachMarket.h"
#include "screens/team/TeamsControl.h"
#include "shell/LayoutControl.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/people/JudgeData.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/season/ops/UnionOprt.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace {

class PeopleAndTeams : public ScreensWorld {
 protected:
  PeopleAndTeams() {
    screens::RegisterScreensII();
    NewGame(11);
  }

  CntryData& Master() { return *Root().Master(); }
  static void SetMoney(CntryData& c, std::int64_t money) { c.AddMoney(money - c.Money()); }
  static void SetPower(CntryData& c, int power) { c.AddPower(power - c.Power()); }
  std::string Packed() { return Json::Write(JsonValue(Root().Pack())); }

  JsonObjectPtr Data(int id) {
    auto a = JsonObject::Make();
    a->Set("data", id);
    return a;
  }

  // Presses the node as the player would, through the hit test at its centre.
  void PressNode(engine::Object* node) {
    ASSERT_NE(node, nullptr);
    static int serial = 0;
    // List rows share one name; the pressed one and its row get their own for the press.
    std::vector<std::pair<engine::Object*, std::string>> renamed;
    for (engine::Object* o = node; o; o = o->parent()) {
      if (o != node && o->name() != "Row") continue;
      renamed.emplace_back(o, o->name());
      o->SetName(o->name() + "#" + std::to_string(++serial));
    }
    std::string path;
    for (engine::Object* o = node; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
    auto r = driver.Click(path);
    for (auto& [o, name] : renamed) o->SetName(name);
    ASSERT_TRUE(r) << r.message;
  }
  // The list's row showing item index, scrolled into view.
  static engine::Object* RowAt(kit::ListView* list, std::size_t index) {
    list->View()->SetVerticalOffset(static_cast<float>(index) * list->RowHeight());
    return list->RowOf(index);
  }
  static bool Interactable(engine::Object* button) {
    const auto* b = button ? button->GetComponent<engine::ui::Button>() : nullptr;
    return b && b->interactable && button->ActiveInHierarchy();
  }
  std::string LastToast() { return TipsControl::Instance()->LastQueued(); }

  // A free coach signed by another association's adult team at that wage.
  CoachData* CoachAbroad(int wage) {
    CntryData* other = nullptr;
    for (const auto& [id, c] : Root().CntryMgr().Datas()) {
      if (id != Master().ID() && c->TeamMgr().GetData(1) && !c->TeamMgr().GetData(1)->CoachData()) {
        other = c.get();
        break;
      }
    }
    for (const auto& [id, c] : Root().CoachMgr().Datas()) {
      if (!other || c->TeachData().Main() != TeamMainNone) continue;
      c->DealTeach(other, 1, wage);
      UnionOprt::SignCoach(*other, *c, *other->TeamMgr().GetData(1));
      return c.get();
    }
    return nullptr;
  }
};

TEST_F(PeopleAndTeams, APlayerIsTrainedToHisPotentialAndHisButtonGoesAtThatValue) {
  CntryData& m = Master();
  SetPower(m, 100000000);
  ASSERT_TRUE(driver.Open("FigureControl", Data(m.ID())));
  auto* people = Screen<FigureControl>("FigureControl");
  ASSERT_EQ(people->view, 1);
  ASSERT_EQ(people->player_list.size(), m.Players().size());
  // The first player in view who is below his potential.
  std::size_t index = 0;
  PlayerData* p = nullptr;
  for (; index < people->player_list.size(); ++index) {
    p = Root().PlayerMgr().GetData(people->player_list[index]);
    if (p->CA() < p->PA() && people->List()->RowOf(index)) break;
  }
  ASSERT_LT(index, people->player_list.size());
  engine::Object* row = people->List()->RowOf(index);
  EXPECT_EQ(screen::TextAt(row, "Ability"), screen::AbilityLine(*p));
  EXPECT_EQ(screen::TextAt(row, "Oprt"), LanguageTool::Get("FosterDesc"));
  PressNode(row->FindChild("Oprt"));
  ASSERT_TRUE(driver.IsOpen("FigureFoster"));
  engine::Object* button = Node("FigureFoster", "FosterBtn");
  for (int presses = 0; p->CA() < p->PA(); ++presses) {
    ASSERT_LT(presses, 2000) << "training never reached the potential";
    int cost = 0;
    UnionOprt::FigureFoster(FigureKindPlayer, p->CA(), cost);
    ASSERT_EQ(Text("FigureFoster", "Power"), std::to_string(cost));
    ASSERT_TRUE(Interactable(button)) << "CA " << p->CA() << " PA " << p->PA();
    const int power = m.Power();
    Press("FigureFoster", "FosterBtn");
    ASSERT_EQ(m.Power(), power - cost);
    ASSERT_EQ(Text("FigureFoster", "AbilityText"), screen::AbilityLine(*p));
  }
  EXPECT_EQ(p->CA(), p->PA());
  EXPECT_FALSE(Interactable(button));
  EXPECT_EQ(Text("FigureFoster", "FosterBtn"), LanguageTool::Get("AlreadyFull"));
  int cost = 0;
  UnionOprt::FigureFoster(FigureKindPlayer, p->CA(), cost);
  EXPECT_EQ(Text("FigureFoster", "Power"), std::to_string(cost));
  Press("FigureFoster", "OnCloseClick");
  // The row he was opened from is filled again in place: no button, the new ability.
  row = people->List()->RowOf(index);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(screen::TextAt(row, "Ability"), screen::AbilityLine(*p));
  EXPECT_FALSE(row->FindChild("Oprt")->ActiveSelf());
}

TEST_F(PeopleAndTeams, ANaturalisedPlayerMovesFromTheFourthTabToTheFirst) {
  CntryData& m = Master();
  // Three players of other countries whose second country is the player's.
  std::vector<PlayerData*> others;
  for (const auto& [id, p] : Root().PlayerMgr().Datas()) {
    if (p->Cntry() != m.ID() && p->PA() > 0 && others.size() < 3) {
      p->Other(m.ID());
      others.push_back(p.get());
    }
  }
  ASSERT_EQ(others.size(), 3u);
  std::size_t candidates = 0;
  for (const auto& [id, p] : Root().PlayerMgr().Datas()) candidates += p->Other() == m.ID();
  SetMoney(m, 1'000'000'000'000'000LL);
  SetPower(m, 100000000);
  ASSERT_TRUE(driver.Open("FigureControl", Data(m.ID())));
  auto* people = Screen<FigureControl>("FigureControl");
  Press("FigureControl", "NatiseBtn");
  ASSERT_EQ(people->view, 4);
  ASSERT_EQ(people->natise_list.size(), candidates);
  for (std::size_t i = 1; i < candidates; ++i) {
    EXPECT_GE(Root().PlayerMgr().GetData(people->natise_list[i - 1])->Impact(),
              Root().PlayerMgr().GetData(people->natise_list[i])->Impact());
  }
  PlayerData* p = Root().PlayerMgr().GetData(people->natise_list[1]);
  const int former = p->Cntry();
  engine::Object* row = people->List()->RowOf(1);
  EXPECT_EQ(screen::TextAt(row, "Oprt"), LanguageTool::Get("NatiseDesc"));
  PressNode(row->FindChild("Oprt"));
  ASSERT_TRUE(driver.IsOpen("PlayerNatise"));
  std::int64_t money = 0;
  int power = 0;
  UnionOprt::PlayerNatise(p->PA(), p->CA(), money, power);
  EXPECT_EQ(Text("PlayerNatise", "Money"), screen::Money(money));
  EXPECT_EQ(Text("PlayerNatise", "Power"), screen::Money(power));
  const std::int64_t money_before = m.Money();
  const int power_before = m.Power();
  Press("PlayerNatise", "NatiseBtn");
  EXPECT_FALSE(driver.IsOpen("PlayerNatise"));
  EXPECT_EQ(m.Money(), money_before - money);
  EXPECT_EQ(m.Power(), power_before - power);
  EXPECT_EQ(p->Cntry(), m.ID());
  EXPECT_EQ(p->Other(), former);
  // Gone from the fourth tab at once, in the first in impact order.
  EXPECT_EQ(people->natise_list.size(), candidates - 1);
  EXPECT_EQ(people->List()->Count(), candidates - 1);
  EXPECT_EQ(std::count(people->natise_list.begin(), people->natise_list.end(), p->ID()), 0);
  Press("FigureControl", "PlayerBtn");
  const auto& players = people->player_list;
  ASSERT_EQ(std::count(players.begin(), players.end(), p->ID()), 1);
  EXPECT_TRUE(std::is_sorted(players.begin(), players.end(), [this](int a, int b) {
    return Root().PlayerMgr().GetData(a)->Impact() > Root().PlayerMgr().GetData(b)->Impact();
  }));
}

TEST_F(PeopleAndTeams, APlayerWithoutPotentialIsNaturalisedForNothing) {
  CntryData& m = Master();
  PlayerData* p = nullptr;
  for (const auto& [id, q] : Root().PlayerMgr().Datas()) {
    if (q->Cntry() != m.ID()) {
      p = q.get();
      break;
    }
  }
  ASSERT_NE(p, nullptr);
  p->Other(m.ID());
  // A damaged save's player: no potential, so no ability ratio to charge by.
  auto table = p->Pack();
  table->Set("pa", 0);
  p->Init(table.get());
  SetMoney(m, 0);
  SetPower(m, 0);
  ASSERT_TRUE(driver.Open("PlayerNatise", Data(p->ID())));
  EXPECT_EQ(Text("PlayerNatise", "Money"), screen::Money(0));
  Press("PlayerNatise", "NatiseBtn");
  EXPECT_FALSE(driver.IsOpen("PlayerNatise"));
  EXPECT_EQ(p->Cntry(), m.ID());
}

// Each code a screen of the people and the national teams can be refused with, once:
// the toast shows its text, the screen stays open and the game is unchanged.
TEST_F(PeopleAndTeams, ARefusalShowsItsCodeAndChangesNothing) {
  CntryData& m = Master();
  PlayerData* trainee = nullptr;
  PlayerData* foreigner = nullptr;
  for (const auto& [id, p] : Root().PlayerMgr().Datas()) {
    if (!trainee && p->Cntry() == m.ID() && p->CA() < p->PA() && p->CA() >= 10) trainee = p.get();
    if (!foreigner && p->Cntry() != m.ID() && p->PA() >= 20 && p->CA() >= 10) foreigner = p.get();
  }
  ASSERT_TRUE(trainee && foreigner);
  foreigner->Other(m.ID());
  std::int64_t natise_money = 0;
  int natise_power = 0;
  UnionOprt::PlayerNatise(foreigner->PA(), foreigner->CA(), natise_money, natise_power);
  ASSERT_GT(natise_power, 0);
  // A coach with a post elsewhere for the adult team, and one whose renewal is due.
  TeamData* adult = m.TeamMgr().GetData(1);
  ASSERT_NE(adult, nullptr);
  if (CoachData* old = adult->CoachData()) old->DoLeave();
  CoachData* hire = nullptr;
  for (const auto& [id, c] : Root().CoachMgr().Datas()) {
    if (c->TeachData().Main() == TeamMainNone && CoachData::CanWage(m.StdPlayer(), 1)) {
      hire = c.get();
      break;
    }
  }
  ASSERT_NE(hire, nullptr);
  const CoachDeal terms = CoachDeal::Terms(*hire, m, 1);
  ASSERT_GT(terms.Total(), 0);

  struct Case {
    const char* what;
    ErrorType code;
    std::int64_t money;
    int power;
    const char* screen;
    JsonObjectPtr args;
    const char* button;
  };
  auto employ = JsonObject::Make();
  employ->Set("data", hire->ID());
  employ->Set("cntry", m.ID());
  employ->Set("team", 1);
  auto foster = Data(trainee->ID());
  foster->Set("kind", FigureKindPlayer);
  const std::vector<Case> cases = {
      {"training without power", ErrorType::NoPower, 1'000'000'000, 0, "FigureFoster", foster, "FosterBtn"},
      // Money is checked first: short of both, the refusal is the money's.
      {"naturalising without money or power", ErrorType::NoMoney, natise_money - 1, 0, "PlayerNatise",
       Data(foreigner->ID()), "NatiseBtn"},
      {"naturalising without power", ErrorType::NoPower, natise_money, natise_power - 1, "PlayerNatise",
       Data(foreigner->ID()), "NatiseBtn"},
      {"hiring for one less than fee and wage", ErrorType::NoMoney, terms.Total() - 1, 1000, "CoachEmploy", employ,
       "EmployBtn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetMoney(m, c.money);
    SetPower(m, c.power);
    const std::string before = Packed();
    ASSERT_TRUE(driver.Open(c.screen, c.args));
    Press(c.screen, c.button);
    EXPECT_EQ(LastToast(), DescribeTool::GetErrorDesc(static_cast<int>(c.code)));
    EXPECT_TRUE(driver.IsOpen(c.screen));
    EXPECT_TRUE(Packed() == before) << "a refused operation changed the game";
    FormRegistry::Instance().Find(c.screen)->Close();
    driver.Advance(10);  // the toast ends, so the next one is not dropped as a repeat
  }
}

// A coach's fee and wage near the int range: their sum is checked and shown in 64 bits.
TEST_F(PeopleAndTeams, AContractsCostIsAddedInSixtyFourBits) {
  CntryData& m = Master();
  TeamData* adult = m.TeamMgr().GetData(1);
  if (CoachData* old = adult->CoachData()) old->DoLeave();
  // A post at the largest wage: fee and wage each near INT_MAX.
  CoachData* c = CoachAbroad(std::numeric_limits<int>::max());
  ASSERT_NE(c, nullptr);
  const CoachDeal d = CoachDeal::Terms(*c, m, 1);
  ASSERT_GT(d.fee, std::numeric_limits<int>::max() / 2);
  ASSERT_GT(d.Total(), std::numeric_limits<int>::max());
  SetMoney(m, std::numeric_limits<int>::max());
  auto args = JsonObject::Make();
  args->Set("data", c->ID());
  args->Set("cntry", m.ID());
  args->Set("team", 1);
  ASSERT_TRUE(driver.Open("CoachEmploy", args));
  EXPECT_EQ(Text("CoachEmploy", "Money"), screen::Money(d.Total()));
  const std::string before = Packed();
  Press("CoachEmploy", "EmployBtn");
  EXPECT_EQ(LastToast(), DescribeTool::GetErrorDesc(3));
  EXPECT_TRUE(Packed() == before);
}

// Hiring through the national teams screen for every team kind, one of them a coach
// under contract elsewhere whose employer gets the break fee; dismissing one (nothing
// is paid) and renewing one.
TEST_F(PeopleAndTeams, ANationalCoachIsHiredForEachTeamKindDismissedAndRenewed) {
  CntryData& m = Master();
  SetMoney(m, 1'000'000'000'000LL);
  ASSERT_NE(CoachAbroad(5'000'000), nullptr);
  ASSERT_TRUE(driver.Open("TeamsControl", Data(m.ID())));
  auto* teams = Screen<TeamsControl>("TeamsControl");
  EXPECT_FALSE(Node("TeamsControl", "U23Btn")->ActiveSelf());
  const struct {
    const char* tab;
    int kind;
  } tabs[] = {{"AdultBtn", 1}, {"U20Btn", 20}, {"U17Btn", 17}};
  bool poached = false;
  for (const auto& t : tabs) {
    SCOPED_TRACE(t.tab);
    if (teams->view != 1 || t.kind != 1) Press("TeamsControl", t.tab);
    TeamData* team = m.TeamMgr().GetData(t.kind);
    ASSERT_NE(team, nullptr);
    if (CoachData* old = team->CoachData()) {
      // Dismissal: the coach goes free, nothing is paid, the button turns to recruiting.
      EXPECT_EQ(Text("TeamsControl", "HandleBtn"), LanguageTool::Get("DismissDesc"));
      EXPECT_EQ(Text("TeamsControl", "CoachText"), screen::LabelValue("MainCoach", DescribeTool::GetNameDesc(old->Name())));
      const std::int64_t money = m.Money();
      Press("TeamsControl", "HandleBtn");
      ASSERT_TRUE(driver.IsOpen("CoachDismiss"));
      EXPECT_EQ(Text("CoachDismiss", "WageText"), screen::LabelValue("YearWage", screen::Money(old->TeachData().Wage())));
      Press("CoachDismiss", "DismissBtn");
      EXPECT_EQ(m.Money(), money);
      EXPECT_EQ(team->Coach(), 0);
      EXPECT_EQ(old->TeachData().Main(), TeamMainNone);
      EXPECT_EQ(old->StateEnum(), CoachStateFree);
    }
    EXPECT_EQ(Text("TeamsControl", "HandleBtn"), LanguageTool::Get("RecruitDesc"));
    EXPECT_EQ(Text("TeamsControl", "CoachText"), "");
    Press("TeamsControl", "HandleBtn");
    ASSERT_TRUE(driver.IsOpen("CoachRecruit"));
    auto* market = Screen<CoachRecruit>("CoachRecruit");
    // Every coach but the association's own national coaches, highest impact first.
    std::size_t own = 0;
    for (const auto& [id, c] : Root().CoachMgr().Datas()) {
      own += c->TeachData().Main() == TeamMainCntry && c->TeachData().Ident() == m.ID();
    }
    ASSERT_EQ(market->Coaches().size(), Root().CoachMgr().Datas().Size() - own);
    EXPECT_LT(market->List()->BuiltRows(), 14u) << "the market builds only the rows in view";
    // The first time a coach under contract with another association, else the first free coach able to.
    std::size_t pick = market->Coaches().size();
    for (std::size_t i = 0; i < market->Coaches().size() && pick == market->Coaches().size(); ++i) {
      const CoachData* c = Root().CoachMgr().GetData(market->Coaches()[i]);
      const bool contract = c->TeachData().Main() == TeamMainCntry && c->TeachData().Wage() > 0;
      if (poached ? c->TeachData().Main() == TeamMainNone : contract) pick = i;
    }
    ASSERT_LT(pick, market->Coaches().size());
    CoachData* coach = Root().CoachMgr().GetData(market->Coaches()[pick]);
    engine::Object* row = RowAt(market->List(), pick);
    ASSERT_NE(row, nullptr);
    const CoachDeal d = CoachDeal::Terms(*coach, m, t.kind);
    EXPECT_EQ(screen::TextAt(row, "Price"), screen::LabelValue("YearWage", screen::Money(d.wage)));
    PressNode(row->FindChild("Oprt"));
    ASSERT_TRUE(driver.IsOpen("CoachEmploy"));
    EXPECT_EQ(Text("CoachEmploy", "Money"), screen::Money(d.Total()));
    EXPECT_EQ(Text("CoachEmploy", "TipsText"), screen::LabelValue("YearWage", screen::Money(d.wage)) + " " +
                                                   screen::LabelValue("BreakFee", screen::Money(d.fee)));
    CntryData* employer = coach->TeachData().Main() == TeamMainCntry
                              ? Root().CntryMgr().GetData(coach->TeachData().Ident())
                              : nullptr;
    const int employer_kind = coach->TeachData().Kind();
    const std::int64_t employer_money = employer ? employer->Money() : 0;
    const std::int64_t money = m.Money();
    Press("CoachEmploy", "EmployBtn");
    // Both screens close; the team shows its new coach and the dismissal button.
    EXPECT_FALSE(driver.IsOpen("CoachEmploy"));
    EXPECT_FALSE(driver.IsOpen("CoachRecruit"));
    EXPECT_EQ(m.Money(), money - d.Total());
    EXPECT_EQ(team->Coach(), coach->ID());
    EXPECT_EQ(team->Forma(), coach->Forma());
    EXPECT_EQ(coach->TeachData().Main(), TeamMainCntry);
    EXPECT_EQ(coach->TeachData().Ident(), m.ID());
    EXPECT_EQ(coach->TeachData().Kind(), t.kind);
    EXPECT_EQ(coach->TeachData().Wage(), d.wage);
    if (employer) {
      poached = true;
      EXPECT_GT(d.fee, 0);
      EXPECT_EQ(employer->Money(), employer_money + d.fee);
      const TeamData* left = employer->TeamMgr().GetData(employer_kind);
      EXPECT_TRUE(!left || left->Coach() != coach->ID());
    }
    EXPECT_EQ(Text("TeamsControl", "HandleBtn"), LanguageTool::Get("DismissDesc"));
    EXPECT_EQ(Text("TeamsControl", "CoachText"), screen::LabelValue("MainCoach", DescribeTool::GetNameDesc(coach->Name())));
  }
  EXPECT_TRUE(poached) << "no coach under contract was hired";

  // The adult coach's contract year is over: renewing pays the new wage at once.
  CoachData* coach = m.TeamMgr().GetData(1)->CoachData();
  ASSERT_NE(coach, nullptr);
  coach->TeachData().Days(365);
  const std::int64_t wage = coach->TeachWage(m.StdPlayer(), 1);
  const std::int64_t money = m.Money();
  auto renew = JsonObject::Make();
  renew->Set("id", std::to_string(coach->ID()));
  ASSERT_TRUE(driver.Open("CoachRenew", renew));
  Press("CoachRenew", "RightButton");
  EXPECT_FALSE(driver.IsOpen("CoachRenew"));
  EXPECT_EQ(m.Money(), money - wage);
  EXPECT_EQ(coach->TeachData().Wage(), wage);
  EXPECT_EQ(coach->TeachData().Days(), 0);
}

// Each national team's formation, strengths, coach line and line-up against the model:
// starters from the formation's last slot to the first, then substitutes; an entry whose
// player is gone gives no row, and a kind the association lacks shows the empty state.
TEST_F(PeopleAndTeams, EveryTeamsLineUpAndFormationAreReadFromTheModel) {
  CntryData& m = Master();
  ASSERT_TRUE(driver.Open("TeamsControl", Data(m.ID())));
  auto* teams = Screen<TeamsControl>("TeamsControl");
  const CntryKind* ck = ConfManager::Instance().CntryKinds.Find(m.Kind());
  EXPECT_EQ(Text("TeamsControl", "TitleText"), LanguageTool::Get(ck->team_name));
  const struct {
    const char* tab;
    int kind;
  } tabs[] = {{"U17Btn", 17}, {"U20Btn", 20}, {"AdultBtn", 1}};
  for (const auto& t : tabs) {
    SCOPED_TRACE(t.tab);
    Press("TeamsControl", t.tab);
    const TeamData* team = m.TeamMgr().GetData(t.kind);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(Text("TeamsControl", "FormaText"), screen::LabelValue("FormaDesc", team->FormaRow()->name));
    EXPECT_EQ(Text("TeamsControl", "AttackText"), screen::LabelValue("AttackDesc", team->GetAttack()));
    EXPECT_EQ(Text("TeamsControl", "DefendText"), screen::LabelValue("DefendDesc", team->GetDefend()));
    const std::vector<int>& places = team->FormaRow()->places;
    std::vector<std::pair<int, std::string>> expected;  // player, "Place" text
    for (int pass = 0; pass < 2; ++pass) {
      const auto& lineup = pass == 0 ? team->Mains() : team->Subs();
      for (int i = static_cast<int>(places.size()) - 1; i >= 0; --i) {
        if (const int* id = lineup.Find((i + 1) * 100 + places[static_cast<std::size_t>(i)])) {
          const PlayerPlace* row = ConfManager::Instance().PlayerPlaces.Find(places[static_cast<std::size_t>(i)]);
          expected.emplace_back(*id, LanguageTool::Get(pass == 0 ? "MainPlace" : "SubPlace") + " " +
                                         LanguageTool::Get(row->name));
        }
      }
    }
    if (t.kind == 1) ASSERT_FALSE(expected.empty());
    ASSERT_EQ(teams->Lines().size(), expected.size());
    EXPECT_EQ(Node("TeamsControl", "EmptyText")->ActiveSelf(), expected.empty());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      engine::Object* row = RowAt(teams->List(), i);
      ASSERT_NE(row, nullptr);
      const PlayerData* p = Root().PlayerMgr().GetData(expected[i].first);
      EXPECT_EQ(screen::TextAt(row, "Name"), DescribeTool::GetNameDesc(p->Name()));
      EXPECT_EQ(screen::TextAt(row, "Place"), expected[i].second);
      EXPECT_EQ(screen::TextAt(row, "Ability"), screen::AbilityLine(*p));
    }
  }
  // A stale id in the line-up: no row for it, the others stay.
  TeamData* adult = m.TeamMgr().GetData(1);
  const std::size_t lines = teams->Lines().size();
  const int key = adult->Mains().At(0).first;
  adult->SetMain(key, 999999);
  Press("TeamsControl", "U20Btn");
  Press("TeamsControl", "AdultBtn");
  EXPECT_EQ(teams->Lines().size(), lines - 1);
  // An association without a team of the kind: the empty state and no button.
  m.TeamMgr().Remove(17);
  Press("TeamsControl", "U17Btn");
  EXPECT_TRUE(teams->Lines().empty());
  EXPECT_TRUE(Node("TeamsControl", "EmptyText")->ActiveSelf());
  EXPECT_EQ(Text("TeamsControl", "EmptyText"), LanguageTool::Get("EmptyDesc2"));
  EXPECT_FALSE(Node("TeamsControl", "HandleBtn")->ActiveSelf());
}

// The people tabs and the market on the whole world: only the rows in view are built,
// each coach and referee row shows the person's own head, and an association without
// referees shows their empty text.
TEST_F(PeopleAndTeams, ListsBuildTheirVisibleRowsAndEveryRowShowsItsOwnHead) {
  CntryData& m = Master();
  ASSERT_TRUE(driver.Open("FigureControl", Data(m.ID())));
  auto* people = Screen<FigureControl>("FigureControl");
  ASSERT_GT(people->player_list.size(), 20u);
  EXPECT_LT(people->List()->BuiltRows(), 14u);
  for (const char* tab : {"CoachBtn", "JudgeBtn"}) {
    SCOPED_TRACE(tab);
    Press("FigureControl", tab);
    const auto& ids = people->view == 2 ? people->coach_list : people->judge_list;
    ASSERT_FALSE(ids.empty());
    for (std::size_t i = 0; i < std::min<std::size_t>(ids.size(), 5); ++i) {
      engine::Object* row = people->List()->RowOf(i);
      ASSERT_NE(row, nullptr);
      const FigureData* f = screen::FigureOf(Root(), people->view == 2 ? FigureKindCoach : FigureKindJudge, ids[i]);
      EXPECT_EQ(row->Find("Icon/Image")->GetComponent<engine::ui::Image>()->sprite, screen::HeadSprite(f->Icon()));
      EXPECT_EQ(row->FindChild("Oprt")->ActiveSelf(), f->CA() < f->PA());
    }
  }
  // The referees gone from the association: the referees' tab is empty.
  for (JudgeData* j : m.Judges()) m.JudgeSet().Del(j->ID());
  Press("FigureControl", "OnCloseClick");
  ASSERT_TRUE(driver.Open("FigureControl", Data(m.ID())));
  Press("FigureControl", "JudgeBtn");
  EXPECT_EQ(people->List()->Count(), 0u);
  EXPECT_TRUE(Node("FigureControl", "EmptyText")->ActiveSelf());
  EXPECT_EQ(Text("FigureControl", "EmptyText"), LanguageTool::Get("EmptyDesc4"));
}

// The HUD's people and national teams buttons open their screens for the player's
// association of the running game.
TEST_F(PeopleAndTeams, TheHudOpensThePeopleAndTheNationalTeamsOfThePlayersAssociation) {
  DataManager& dm = DataManager::Instance();
  JsonObject table;
  table.Set("index", 0);
  table.Set("cntry", ConfManager::Instance().GetConstInt("DefaultSelectCntry"));
  table.Set("time", ConfManager::Instance().GetConstInt("DefaultStartDate"));
  ASSERT_TRUE(dm.SyncCreate(table));
  screen::UseChief(nullptr);
  CntryData& m = *dm.Chief().Master();
  LayoutControl* hud = LayoutControl::Build(canvas);
  hud->Show();
  ASSERT_TRUE(driver.Click("Canvas/LayoutControl/BottomBar/OnFigureClick"));
  ASSERT_TRUE(driver.IsOpen("FigureControl"));
  EXPECT_EQ(Screen<FigureControl>("FigureControl")->player_list.size(), m.Players().size());
  FormRegistry::Instance().Find("FigureControl")->Close();
  ASSERT_TRUE(driver.Click("Canvas/LayoutControl/BottomBar/OnTeamClick"));
  ASSERT_TRUE(driver.IsOpen("TeamsControl"));
  EXPECT_EQ(Screen<TeamsControl>("TeamsControl")->cntry, m.ID());
  FormRegistry::Instance().Find("TeamsControl")->Close();
  hud->Hide();
}

}  // namespace
