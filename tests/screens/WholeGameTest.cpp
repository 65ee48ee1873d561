// The whole game through its screens: three seasons of the shipped world in the real
// game scene, played only by pressing buttons. Every event is answered on its screen
// (a match watched each season), twice a season every screen the HUD reaches is opened,
// with the screens those lead to, and the operations that spend money or power are used,
// each checked to charge the association exactly the cost its screen showed; at the end
// the game is saved through the saving screen, left for the start view and loaded again
// to the same document, and no error was logged.
#include <chrono>
#include <filesystem>
#include <map>
#include <set>

#include "ScreensWorld.h"
#include "channel/SdkManager.h"
#include "engine/Prefs.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameToolFiles.h"
#include "screens/ScreensII.h"
#include "screens/ScreensIII.h"
#include "screens/ScreensIV.h"
#include "screens/club/ClubSupot.h"
#include "screens/common/ScreenData.h"
#include "screens/people/FigureFoster.h"
#include "screens/match/FightSession.h"
#include "screens/match/MatchFight.h"
#include "screens/match/MatchsControl.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "shell/ChiefControl.h"
#include "shell/LayoutControl.h"
#include "shell/ShellScenes.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/season/ops/UnionOprt.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace {

class WholeGame : public GameSceneTest {
 protected:
  ShellDriver& D() { return *driver_; }
  ChiefData& Root() { return DataManager::Instance().Chief(); }
  std::string Doc() { return Json::Write(JsonValue(Root().Pack())); }
  void Click(const std::string& path) {
    auto r = D().Click(path);
    ASSERT_TRUE(r) << r.message;
  }
  static std::string Form(const std::string& screen) { return "Canvas/Forms/" + screen; }
  void CloseForm(const std::string& screen) {
    if (D().IsOpen(screen)) Click(Form(screen) + "/Panel/TitleBar/OnCloseClick");
    EXPECT_FALSE(D().IsOpen(screen)) << screen;
  }
  // Presses the first node in view named `name` below the open screen.
  void ClickIn(const std::string& screen, const std::string& name) {
    engine::Object* node = Active(FormRegistry::Instance().Find(screen)->object(), name);
    ASSERT_NE(node, nullptr) << screen << " shows no " << name;
    std::string path;
    for (engine::Object* o = node; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
    Click(path);
  }
  static engine::Object* Active(engine::Object* o, const std::string& name) {
    if (!o || !o->ActiveSelf()) return nullptr;
    if (o->name() == name) return o;
    for (std::size_t i = 0; i < o->ChildCount(); ++i) {
      if (engine::Object* hit = Active(o->GetChild(i), name)) return hit;
    }
    return nullptr;
  }
  // Every node in view named `name` below `o`.
  static void AllActive(engine::Object* o, const std::string& name, std::vector<engine::Object*>& out) {
    if (!o || !o->ActiveSelf()) return;
    if (o->name() == name) out.push_back(o);
    for (std::size_t i = 0; i < o->ChildCount(); ++i) AllActive(o->GetChild(i), name, out);
  }
  // Presses the node in view named `name` below the screen when it can be pressed.
  bool TryIn(const std::string& screen, const std::string& name) {
    if (!D().IsOpen(screen)) return false;
    return PressNode(Active(FormRegistry::Instance().Find(screen)->object(), name));
  }
  // List rows may share a name, so the press goes to the node's place on the canvas.
  bool PressNode(engine::Object* node) {
    const auto* sel = node ? node->GetComponent<engine::ui::Selectable>() : nullptr;
    const engine::ui::RectTransform* r = node ? engine::ui::RectOf(node) : nullptr;
    if (!sel || !sel->interactable || !r) return false;
    const engine::ui::WorldRect w = r->World();
    return engine::ui::PressAt(*engine_, w.CenterX(), w.CenterY()) == node;
  }
  // Closes the open screens, topmost first, with their close buttons.
  void CloseAll(std::initializer_list<const char*> screens) {
    for (const char* screen : screens) {
      if (D().IsOpen(screen)) ClickIn(screen, "OnCloseClick");
    }
  }
  std::string PathOf(const std::string& screen, const std::string& name) {
    engine::Object* node = Active(FormRegistry::Instance().Find(screen)->object(), name);
    std::string path;
    for (engine::Object* o = node; o; o = o->parent()) path = o->name() + (path.empty() ? "" : "/" + path);
    return path;
  }
  // The screen `screen` is open (pressed there from another): counted as seen (and closed).
  void Seen(const std::string& screen) {
    ASSERT_TRUE(D().IsOpen(screen)) << screen;
    opened_.insert(screen);
  }
  void SeeAndClose(const std::string& screen) {
    Seen(screen);
    CloseAll({screen.c_str()});
  }

  // The association's money and power, before and after an operation.
  struct Purse {
    std::int64_t money = 0;
    std::int64_t power = 0;
  };
  Purse Held() { return {Root().Master()->Money(), Root().Master()->Power()}; }
  // The cost line's texts (money, power) below `node`, empty where it shows none.
  static std::pair<std::string, std::string> Shown(engine::Object* node) {
    std::pair<std::string, std::string> shown;
    for (auto [part, text] : {std::pair{"Money", &shown.first}, std::pair{"Power", &shown.second}}) {
      engine::Object* o = node ? Active(node, part) : nullptr;
      if (const engine::ui::Text* t = o ? kit::TextOf(o) : nullptr) *text = t->text();
    }
    return shown;
  }
  std::pair<std::string, std::string> ShownIn(const std::string& screen, const std::string& line = "CostForm") {
    return Shown(Active(FormRegistry::Instance().Find(screen)->object(), line));
  }
  // Counts `op` as spent when the association paid exactly the cost shown, as refused
  // when nothing moved.
  void Charged(const std::string& op, const Purse& before, const std::pair<std::string, std::string>& shown) {
    const Purse now = Held();
    const std::int64_t money = before.money - now.money;
    const std::int64_t power = before.power - now.power;
    if (money == 0 && power == 0) {
      ++spent_[op + " refused"];
      return;
    }
    // A part the screen does not show is a part the operation does not charge.
    EXPECT_EQ(shown.first, shown.first.empty() && money == 0 ? std::string() : screen::Money(money))
        << op << " charged money " << money;
    EXPECT_TRUE((shown.second.empty() && power == 0) || shown.second == screen::Money(power) ||
                shown.second == std::to_string(power))
        << op << " charged power " << power << ", showed " << shown.second;
    ++spent_[op];
  }

  // A candidate for naturalising costs more than the association holds after the rest
  // has been spent: from the second season's autumn visit the money is saved up (nothing
  // else that costs is pressed) until one is naturalised and, in the last season, another
  // continent joined.
  bool Saving() {
    const bool joined = Root().TimeMgr()->CurrentYear() < first_ + 2 || spent_["joining"];
    return visits_ > 3 && (!spent_["naturalising"] || !joined);
  }

  void Hud(const std::string& button) { Click("Canvas/ChiefControl/LayoutControl/BottomBar/" + button); }

  // Every screen the HUD reaches, each opened and closed; on the way the promotion, the
  // association's upgrades and a friendly (or the advert in front of a refill).
  void AnswerEvents() {
    for (int round = 0; round < 20 && D().AnyOpen(); ++round) {
      for (const std::string& name : EventScreenNames()) {
        if (D().IsOpen(name)) {
          ++answered_[name];
          PressDefault(D(), name);
        }
      }
    }
  }
  void Offers() {
    // The timed offers shown in the HUD's pills: each looked at and accepted.
    for (const char* pill : {"OnSponsClick", "OnSupotClick", "OnWorkClick"}) {
      const std::string path = std::string("Canvas/ChiefControl/LayoutControl/Pills/") + pill;
      if (!D().Visible(path) || !D().Click(path) || !D().IsOpen("TimingControl")) continue;
      opened_.insert("TimingControl");
      // Accepting plays a rewarded advert first (the stand-in's countdown panel runs out).
      TryIn("TimingControl", "OnRightClick");
      D().RunUntil([&] { return !D().Visible("Canvas/AdCountdown"); }, 15);
      D().Advance(1.0);
      ++spent_["offer"];
      if (D().IsOpen("TimingControl") && !TryIn("TimingControl", "OnCloseClick")) TryIn("TimingControl", "OnLeftClick");
      // Once the offer's screen has gone the calendar runs on: events may have come.
      AnswerEvents();
      ASSERT_FALSE(D().AnyOpen()) << pill;
    }
  }
  void Visit() {
    ++visits_;
    for (const LayoutControl::Link& link : LayoutControl::Links()) {
      const std::string button = link.button;
      const std::string screen = link.screen;
      if (button == "OnSaveClick" || !FormRegistry::Instance().Has(screen)) continue;
      Hud(button);
      ASSERT_TRUE(D().IsOpen(screen)) << screen;
      opened_.insert(screen);
      if (screen == "MatchsControl") {
        Click(Form(screen) + "/Panel/Content/ItemPanel/Viewport/Content/Row0/Oprt");
        ASSERT_TRUE(D().IsOpen("MatchSpread"));
        opened_.insert("MatchSpread");
        const int match = D().Screen<MatchSpread>("MatchSpread")->data;
        const std::int64_t cost = MatchSpread::SpreadCost(match);
        const std::int64_t money = Root().Master()->Money();
        const bool can = money >= cost && Root().MatchMgr().GetData(match)->CanSpread();
        if (!Saving()) {
          Click(Form("MatchSpread") + "/Panel/ActionBar/SpreadButton");
          EXPECT_EQ(money - Root().Master()->Money(), can ? cost : 0);
          ++spent_[can ? "promotion" : "promotion refused"];
        }
        CloseForm("MatchSpread");
        ClickIn(screen, "Row0");
        SeeAndClose("MatchControl");
      } else if (screen == "ClubsControl") {
        // Funding the strongest club.
        ClickIn(screen, "Item0");
        Seen("ClubControl");
        // The club's ground, its coach and its first player.
        if (TryIn("ClubControl", "OnFieldClick")) SeeAndClose("FieldControl");
        if (TryIn("ClubControl", "OnCoachClick")) SeeAndClose("CoachControl");
        if (TryIn("ClubControl", "Item0")) SeeAndClose("PlayerControl");
        CloseAll({"ClubControl"});
        Click(PathOf(screen, "Item0") + "/Oprt");
        Seen("ClubSupot");
        {
          // The association's money moves into the club's funds, by the amount shown.
          const ClubSupot* supot = D().Screen<ClubSupot>("ClubSupot");
          const ClubData* club = Root().ClubMgr().GetData(supot->club);
          ASSERT_NE(club, nullptr);
          const std::string tips = supot->TipsText->text();
          const std::int64_t funds = club->Fiscal().Money();
          const std::int64_t money = Root().Master()->Money();
          if (!Saving()) {
            ClickIn("ClubSupot", "OnSupotClick");
            const std::int64_t moved = money - Root().Master()->Money();
            EXPECT_EQ(club->Fiscal().Money() - funds, moved);
            EXPECT_NE(tips.find(screen::Money(moved)), std::string::npos) << tips << " / " << moved;
            if (moved > 0) ++spent_["funding"];
          }
        }
        CloseAll({"ClubSupot"});
      } else if (screen == "Cntry1Control") {
        // Founding a club in the first city.
        ClickIn(screen, "OnCityClick");
        Seen("CitysControl");
        Click(PathOf("CitysControl", "Item0") + "/Oprt");
        Seen("ClubBuild");
        {
          const auto shown = ShownIn("ClubBuild");
          const Purse before = Held();
          if (!Saving()) {
            ClickIn("ClubBuild", "OnBuildClick");
            Charged("founding", before, shown);
          }
        }
        CloseAll({"ClubBuild", "CitysControl"});
        ClickIn(screen, "OnHistClick");
        SeeAndClose("CntryHistory");
        ClickIn(screen, "OnSponsClick");
        SeeAndClose("SponssControl");
        for (int i = 0; i < 4; ++i) {
          const std::string item = Form(screen) + "/Panel/Content/ItemPanel/Item" + std::to_string(i);
          if (Saving() || !D().Visible(item + "/Oprt")) continue;
          const auto shown = Shown(Active(FormRegistry::Instance().Find(screen)->object(), "Item" + std::to_string(i)));
          const Purse before = Held();
          Click(item + "/Oprt");
          Charged("upgrade", before, shown);
        }
      } else if (screen == "InviteControl") {
        if (D().Visible(Form(screen) + "/Panel/ActionBar/Right1Button")) {
          const int count = Root().Master()->Invite().Count();
          Click(Form(screen) + "/Panel/Content/Rival1/Item1Toggle");
          Click(Form(screen) + "/Panel/ActionBar/Right1Button");
          ASSERT_TRUE(D().IsOpen("InviteFight"));
          D().Advance(1.0);
          Click(Form("InviteFight") + "/Panel/ActionBar/LeaveButton");
          ASSERT_TRUE(D().RunUntil([&] { return !D().IsOpen("InviteFight"); }, 60));
          EXPECT_EQ(Root().Master()->Invite().Count(), count - 1);
          ++spent_["friendly"];
        } else {
          Click(Form(screen) + "/Panel/ActionBar/Right2Button");
          D().Advance(1.0);
          ++spent_["advert"];
        }
      } else if (screen == "FigureControl") {
        // Training the first person listed, and naturalising the first candidate.
        if (TryIn(screen, "Oprt") && D().IsOpen("FigureFoster")) {
          const auto shown = ShownIn("FigureFoster");
          const Purse before = Held();
          TryIn("FigureFoster", "FosterBtn");
          Charged("training", before, shown);
          CloseAll({"FigureFoster"});
        }
        // Each list's first profile.
        for (auto [tab, profile] : {std::pair{"PlayerBtn", "PlayerControl"}, std::pair{"CoachBtn", "CoachControl"},
                                    std::pair{"JudgeBtn", "JudgeControl"}}) {
          ClickIn(screen, tab);
          if (TryIn(screen, "Row")) SeeAndClose(profile);
        }
        // Naturalising the first candidate in view the association can afford (the last
        // one tried when it can afford none: refused).
        ClickIn(screen, "NatiseBtn");
        std::vector<engine::Object*> rows;
        AllActive(FormRegistry::Instance().Find(screen)->object(), "Oprt", rows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
          if (!PressNode(rows[i]) || !D().IsOpen("PlayerNatise")) continue;
          const PlayerData* p = Root().PlayerMgr().GetData(D().Screen<PlayerNatise>("PlayerNatise")->data);
          ASSERT_NE(p, nullptr);
          std::int64_t money = 0;
          int power = 0;
          UnionOprt::PlayerNatise(p->PA(), p->CA(), money, power);
          const Purse before = Held();
          if ((before.money >= money && before.power >= power) || i + 1 == rows.size()) {
            const auto shown = ShownIn("PlayerNatise");
            TryIn("PlayerNatise", "NatiseBtn");
            Charged("naturalising", before, shown);
            if (p->OfMaster()) {
              // The texts are rounded: the amounts are the candidate's own to the unit.
              EXPECT_EQ(before.money - Held().money, money);
              EXPECT_EQ(before.power - Held().power, power);
            }
          }
          CloseAll({"PlayerNatise"});
          if (p->OfMaster()) break;
        }
      } else if (screen == "TeamsControl") {
        // A coach for the senior team when it has none.
        const CntryData* master = Root().Master();
        const TeamData* team = master->TeamMgr().GetData(1);
        if (team && !team->CoachData() && TryIn(screen, "HandleBtn") && D().IsOpen("CoachRecruit")) {
          opened_.insert("CoachRecruit");
          if (TryIn("CoachRecruit", "Oprt") && D().IsOpen("CoachEmploy")) {
            opened_.insert("CoachEmploy");
            const auto shown = ShownIn("CoachEmploy");
            const Purse before = Held();
            if (!Saving()) TryIn("CoachEmploy", "EmployBtn");
            if (team->CoachData()) Charged("hiring", before, shown);
          }
          CloseAll({"CoachEmploy", "CoachRecruit"});
        }
        if (TryIn(screen, "Row")) SeeAndClose("PlayerControl");
        if (team && team->CoachData()) {
          // The coach's profile, and the dismissal looked at but not done.
          if (TryIn(screen, "CoachText")) SeeAndClose("CoachControl");
          if (TryIn(screen, "HandleBtn")) SeeAndClose("CoachDismiss");
        }
      } else if (screen == "UnionsControl") {
        ClickIn(screen, "Item0");
        Seen("UnionControl");
        // A member's page and its history.
        ClickIn("UnionControl", "Item0");
        Seen("Cntry2Control");
        ClickIn("Cntry2Control", "OnHistClick");
        SeeAndClose("CntryHistory");
        CloseAll({"Cntry2Control", "UnionControl"});
        // In the last season, until it is done: joining another continent (refused
        // while the association lacks the power).
        if (Root().TimeMgr()->CurrentYear() == first_ + 2 && !spent_["joining"] && TryIn(screen, "Oprt") &&
            D().IsOpen("UnionJoin")) {
          opened_.insert("UnionJoin");
          const int cont = Root().Master()->ContUnion();
          const auto shown = ShownIn("UnionJoin");
          const Purse before = Held();
          TryIn("UnionJoin", "OnJoinClick");
          if (Root().Master()->ContUnion() != cont) {
            Charged("joining", before, shown);
          } else {
            ++spent_["joining refused"];
          }
          if (D().IsOpen("UnionJoin")) ClickIn("UnionJoin", "OnCloseClick");
        }
      } else if (screen == "AssistControl") {
        Click(Form(screen) + "/Panel/Content/TipsBtn");
      }
      CloseForm(screen);
      ASSERT_FALSE(D().AnyOpen()) << screen;
    }
  }

  std::set<std::string> opened_;
  std::map<std::string, int> spent_;
  std::map<std::string, int> answered_;
  int first_ = 0;
  int visits_ = 0;
};

TEST_F(WholeGame, ThreeSeasonsPlayedOnlyThroughTheScreensSaveAndLoadToTheSameDocument) {
  engine::LogCapture log;
  engine_ = std::make_unique<engine::Engine>();
  driver_ = std::make_unique<ShellDriver>(*engine_, 0.1f);
  screens::RegisterScreensI();
  screens::RegisterScreensII();
  screens::RegisterScreensIII();
  screens::RegisterScreensIV();
  SceneValues values;
  values.DayLength = 0.1f;
  values.TalkSpeed = 0.001f;
  ShellScenes::Register(*engine_, values);
  engine_->LoadScene("load");
  ShellDriver& d = D();
  ASSERT_TRUE(d.RunUntil([&] { return d.Visible("Canvas/StartControl"); }, 30));
  GameTool::SetSeed(17);
  Click("Canvas/StartControl/ArchivePanel/Row0");
  ASSERT_TRUE(d.RunUntil([&] { return d.IsOpen("GuideControl"); }, 60));
  for (int i = 0; i < 60 && d.IsOpen("GuideControl"); ++i) {
    d.Click("GuideControl/Panel/ActionBar/OnButtonClick");
    d.Frames(1);
  }
  ASSERT_FALSE(d.IsOpen("GuideControl"));
  // The tour's purse is planned on days that each pass within one frame, so that its
  // clicks and visits land on the days they were planned for; days spread over frames
  // are played by the dispatcher's season.
  ChiefControl::Instance()->DayBudget = std::chrono::hours(1);
  const int first = first_ = Root().TimeMgr()->CurrentYear();
  std::map<std::string, int>& answered = answered_;
  int watched_year = 0;
  int visited_month = -1;
  int offer_month = -1;
  for (int frame = 0; frame < 120000 && Root().TimeMgr()->CurrentYear() < first + 3; ++frame) {
    d.Frames(1);
    for (const std::string& name : EventScreenNames()) {
      if (!d.IsOpen(name)) continue;
      ++answered[name];
      if (name == "MatchDual" && watched_year != Root().TimeMgr()->CurrentYear()) {
        // One match a season watched to its end.
        watched_year = Root().TimeMgr()->CurrentYear();
        PressIn(d, name, "RightButton");
        ASSERT_TRUE(d.IsOpen("MatchFight"));
        FightSession* fight = d.Screen<MatchFight>("MatchFight")->Session();
        ASSERT_NE(fight, nullptr);
        ASSERT_TRUE(d.RunUntil([&] { return fight->Played(); }, 600));
        if (d.IsOpen("MatchFight")) Click(Form("MatchFight") + "/Panel/ActionBar/LeaveButton");
        ASSERT_TRUE(d.RunUntil([&] { return !d.IsOpen("MatchFight"); }, 60));
        continue;
      }
      PressDefault(d, name);
    }
    const int month = Root().TimeMgr()->CurrentMonth();
    if (month != offer_month && !d.AnyOpen()) {
      // Offers come and go on their own days: looked for once a month.
      offer_month = month;
      Offers();
      if (HasFatalFailure()) return;
    }
    if ((month == 3 || month == 9) && month != visited_month && !d.AnyOpen()) {
      visited_month = month;
      Visit();
      if (HasFatalFailure()) return;
    }
  }
  ASSERT_EQ(Root().TimeMgr()->CurrentYear(), first + 3);
  EXPECT_FALSE(d.AnyOpen());
  for (const LayoutControl::Link& link : LayoutControl::Links()) {
    const std::string screen = link.screen;
    if (screen == "SaveControl" || screen == "SetupControl") continue;
    if (FormRegistry::Instance().Has(screen)) {
      EXPECT_TRUE(opened_.count(screen)) << screen << " never opened";
    }
  }
  for (const char* op :
       {"promotion", "upgrade", "friendly", "funding", "founding", "training", "naturalising", "hiring", "joining",
        "offer"}) {
    EXPECT_GT(spent_[op], 0) << op;
  }
  // The screens the HUD's screens lead to, each opened by a press.
  for (const char* screen :
       {"CntryHistory", "Cntry2Control", "SponssControl", "FieldControl", "CoachDismiss", "PlayerControl",
        "CoachControl", "JudgeControl", "MatchControl", "UnionControl", "UnionJoin", "CitysControl", "ClubBuild",
        "ClubSupot", "ClubControl", "MatchSpread", "CoachRecruit", "CoachEmploy", "TimingControl"}) {
    EXPECT_TRUE(opened_.count(screen)) << screen << " never opened";
  }
  for (const std::string& name : EventScreenNames()) {
    // A contract renewal comes only for a coach hired for a national team, which the
    // national teams screen does.
    if (name == "CoachRenew" && !FormRegistry::Instance().Has("TeamsControl")) continue;
    EXPECT_GT(answered[name], 0) << name << " never came";
  }
  for (int i = 0; i < 100 && d.AnyOpen(); ++i) d.Frames(1);

  // Paused, saved through the saving screen, left for the start view and loaded again.
  Click("Canvas/ChiefControl/LayoutControl/TopBar/OnPauseClick");
  Hud("OnSaveClick");
  ASSERT_TRUE(d.RunUntil([&] { return !d.IsOpen("SaveControl"); }, 60));
  const std::string saved = Doc();
  Hud("OnSetupClick");
  Click(Form("SetupControl") + "/Panel/Content/OnExitClick");
  ASSERT_TRUE(d.Visible("Canvas/StartControl"));
  Click("Canvas/StartControl/ArchivePanel/Row0");
  ASSERT_TRUE(d.RunUntil([&] { return d.Visible("Canvas/ChiefControl"); }, 60));
  EXPECT_TRUE(Doc() == saved) << "the loaded game differs from the saved one";
  for (const std::string& e : log.Texts(engine::LogLevel::Error)) {
    if (e.find("Server Data Load Fail") == std::string::npos) ADD_FAILURE() << e;
  }
}

}  // namespace
