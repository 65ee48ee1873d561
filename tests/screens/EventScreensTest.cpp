// The event screens' own cases: arguments that name nothing, an award with missing
// places, a knock-out tie without matchdays, a coach post of no known kind, the score
// forms and the share arithmetic, and lists that build only their visible rows.
#include "ScreensWorld.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/ui/RectTransform.h"
#include "screens/award/AwardGive.h"
#include "screens/common/ClubRow.h"
#include "screens/common/ScreenKit.h"
#include "screens/match/MatchControl.h"
#include "screens/match/FightSession.h"
#include "screens/match/MatchFight.h"
#include "screens/match/MatchSetup.h"
#include "screens/people/FigureProfile.h"
#include "world/match/FightData.h"
#include "world/match/GroupData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/match/StepData.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/club/ClubMgr.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/record/GAwardData.h"
#include "world/union/CntryData.h"
#include "world/union/UnionData.h"
#include "world/union/UnionMgr.h"

namespace {

class EventScreens : public ScreensWorld {
 protected:
  void SetUp() override { NewGame(5); }

  JsonObjectPtr Args(std::initializer_list<std::pair<const char*, JsonValue>> members) {
    auto a = JsonObject::Make();
    for (const auto& [k, v] : members) a->Set(k, v);
    return a;
  }
  // Opens the screen as its event's handler would and reports whether it closed at
  // once and whether its event left the queue with it.
  bool OpensAndCloses(const std::string& name, JsonObjectPtr args) {
    bool finished = false;
    driver.Open(name, std::move(args), [&finished] { finished = true; });
    return finished && !driver.IsOpen(name);
  }
};

TEST_F(EventScreens, ArgumentsThatNameNothingAreLoggedAndCloseWithoutSettling) {
  const std::string before = Json::Write(JsonValue(Root().Pack()));
  struct Case {
    const char* screen;
    JsonObjectPtr args;
  };
  const int match = Root().MatchMgr().Datas().At(0).first;
  const std::vector<Case> cases = {
      {"MatchDual", Args({{"match", 999999}, {"step", 1}, {"group", 1}, {"unit1", 1}, {"unit2", 2}, {"flag", true}})},
      // A real competition whose matchday is not waiting today (an old save's event).
      {"MatchDual", Args({{"match", match}, {"step", 1}, {"group", 1}, {"unit1", 1}, {"unit2", 2}, {"flag", true}})},
      {"MatchStart", Args({{"id", 999999}, {"join", true}})},
      {"MatchOver", Args({{"id", "999999"}})},
      {"MatchSetup", Args({{"id", 999999}})},
      {"RelayChose", Args({{"match", 999999}, {"relay", 1}, {"money", 5}, {"fee", 10}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    engine::LogCapture log;
    EXPECT_TRUE(OpensAndCloses(c.screen, c.args));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  }
  // The screens that only show a person or a proposal stay open blank and close normally.
  for (const char* name : {"FigureOccur", "CoachRenew", "ClubCreate", "AwardGive"}) {
    SCOPED_TRACE(name);
    engine::LogCapture log;
    bool finished = false;
    driver.Open(name, Args({{"id", 999999}, {"kind", 1}, {"union", 999999}, {"award", 1}}),
                [&finished] { finished = true; });
    EXPECT_TRUE(driver.IsOpen(name));
    EXPECT_EQ(Text(name, "NameText").empty() || std::string(name) == "AwardGive", true);
    Press(name, "LeftButton");
    EXPECT_TRUE(finished);
    EXPECT_FALSE(driver.IsOpen(name));
  }
  EXPECT_TRUE(Json::Write(JsonValue(Root().Pack())) == before) << "a damaged event changed the game";
}

TEST_F(EventScreens, AnAwardWithMissingPlacesShowsThemBlankAndDoesNothingWhenTheyArePressed) {
  // A player award of the world body whose latest entry names one winner and one
  // player who has left the game.
  UnionData* body = nullptr;
  GAwardData* award = nullptr;
  for (auto& [id, u] : Root().UnionMgr().Datas()) {
    for (auto& [aid, a] : u->Awards()) {
      if (a.Kind() == 1 && !award) {
        body = u;
        award = &a;
      }
    }
  }
  ASSERT_NE(award, nullptr);
  const PlayerData* winner = Root().PlayerMgr().Datas().At(0).second.get();
  award->Add(2030, {winner->ID(), 987654321});
  driver.Open("AwardGive", Args({{"union", body->Union()}, {"award", award->ID()}}));
  EXPECT_EQ(Text("AwardGive", "TipsText"), DescribeTool::Format(LanguageTool::Get("AwardGiveTip"),
                                                                 {LanguageTool::Get(award->Name())}));
  EXPECT_EQ(Text("AwardGive", "Name1Text"), DescribeTool::GetNameDesc(winner->Name()));
  EXPECT_EQ(Text("AwardGive", "Mark1Text"), LanguageTool::Get("ImpactDesc") + ":" + std::to_string(winner->Impact()));
  for (const char* place : {"2", "3"}) {
    EXPECT_EQ(Text("AwardGive", std::string("Name") + place + "Text"), "");
    engine::Object* icon = Node("AwardGive", std::string("Icon") + place + "Image");
    EXPECT_EQ(icon->GetComponent<engine::ui::Image>()->sprite, "Sprite/unknown");
    EXPECT_EQ(icon->GetComponent<engine::ui::Button>()->onClick.CodeCount(), 0u);
  }
  // The first place opens the winner's profile.
  Press("AwardGive", "Icon1Image");
  EXPECT_TRUE(driver.IsOpen("PlayerControl"));
  EXPECT_EQ(Text("PlayerControl", "AbilityText"),
            LanguageTool::Get("AbilityDesc") + ":" + std::to_string(winner->CA()) + "/" + std::to_string(winner->PA()));
  Press("PlayerControl", "OnCloseClick");
  // The history: newest first, the departed winner's row with its year only.
  award->Add(2031, {987654321});
  Press("AwardGive", "RightButton");
  EXPECT_FALSE(driver.IsOpen("AwardGive"));
  ASSERT_TRUE(driver.IsOpen("AwardControl"));
  auto* list = Node("AwardControl", "ItemPanel")->FindChild("List")->GetComponent<kit::ListView>();
  ASSERT_EQ(list->Count(), award->Infos().size());
  engine::Object* newest = list->RowOf(0);
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(screen::TextAt(newest, "Year"), "2031");
  EXPECT_EQ(screen::TextAt(newest, "Name"), "");
  EXPECT_EQ(screen::TextAt(list->RowOf(1), "Name"), DescribeTool::GetNameDesc(winner->Name()));
}

TEST_F(EventScreens, AKnockOutTieWithoutMatchdaysShowsVs) {
  // A competition with a knock-out stage row; its stage gets one tie of two entrants
  // and no matchday.
  MatchData* cup = nullptr;
  int number = 0;
  for (auto& [id, m] : Root().MatchMgr().Datas()) {
    for (int n = 1; n < 8 && !cup; ++n) {
      const MatchStep* row = m->StepRow(n);
      if (row && row->show != 1 && m->MainEnum() == MatchMainCntry) {
        cup = m.get();
        number = n;
      }
    }
  }
  ASSERT_NE(cup, nullptr);
  const auto& cntrys = Root().CntryMgr().Datas();
  StepData& step = cup->Steps().emplace_back();
  step.Init(number);
  step.AddGroup(1, {cntrys.At(0).first, cntrys.At(1).first}, 0);
  const auto lines = MatchControl::StageLines(cup->ID(), static_cast<int>(cup->Steps().size()) - 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].kind, MatchControl::Line::Pair);
  EXPECT_EQ(lines[0].cells[2], "VS");
  EXPECT_EQ(lines[0].cells[1], "");
  EXPECT_EQ(lines[0].cells[3], "");
}

TEST_F(EventScreens, ALeagueTableBuildsOnlyTheRowsInView) {
  // Play a few months so that some league has a drawn stage.
  RunDays(120, [this](const std::string& name) { PressDefault(name); });
  const MatchData* league = nullptr;
  for (const auto& [id, m] : Root().MatchMgr().Datas()) {
    if (!m->Steps().empty() && m->StepRow(m->Steps().back().Step()) &&
        m->StepRow(m->Steps().back().Step())->show == 1 && m->Steps().back().Groups().size() == 1 &&
        m->Steps().back().Groups()[0].Units().Size() >= 16) {
      league = m.get();
      break;
    }
  }
  ASSERT_NE(league, nullptr);
  driver.Open("MatchControl", Args({{"data", league->ID()}}));
  auto* screen = Screen<MatchControl>("MatchControl");
  EXPECT_EQ(screen->view, 1);
  const auto& lines = screen->Lines();
  ASSERT_EQ(lines.size(), league->Steps().back().Groups()[0].Units().Size() + 2);
  EXPECT_EQ(lines[0].cells[0], LanguageTool::Get("LeagueTable"));
  EXPECT_EQ(lines[1].cells[1], LanguageTool::Get("RankDesc"));  // the "Team" header reads "RankDesc" too
  auto* list = Node("MatchControl", "StepPanel")->FindChild("List")->GetComponent<kit::ListView>();
  const auto visible = static_cast<std::size_t>(list->View()->ViewportHeight() / list->RowHeight()) + 2;
  EXPECT_LE(list->BuiltRows(), visible);
  EXPECT_LT(list->BuiltRows(), lines.size());
  // The table's first row is the leader by the table rules.
  const auto ranked = league->GroupRank(league->Steps().back().Step(), league->Steps().back().Groups()[0]);
  EXPECT_EQ(screen::TextAt(list->RowOf(2), "Point"), std::to_string(ranked[0].Score()));
  EXPECT_EQ(screen::TextAt(list->RowOf(2), "Team"), screen::EntrantName(*league, ranked[0].ID()));
}

TEST_F(EventScreens, ACoachPostOfNoKnownKindLeavesNoStalePostLine) {
  CoachData* coach = Root().CoachMgr().Datas().At(0).second.get();
  const int club = Root().ClubMgr().Datas().At(0).first;
  coach->TeachData().Set(1, 1, club, 100);
  driver.Open("CoachControl", Args({{"data", coach->ID()}}));
  EXPECT_NE(Text("CoachControl", "TeachText"), "");
  coach->TeachData().Set(7, 1, club, 100);  // a damaged save
  FormRegistry::Instance().Find("CoachControl")->Refresh();
  EXPECT_EQ(Text("CoachControl", "TeachText"), "");
  coach->TeachData().Set(0, 0, 0, 0);
  FormRegistry::Instance().Find("CoachControl")->Refresh();
  EXPECT_EQ(Text("CoachControl", "TeachText"), LanguageTool::Get("NoneTeach"));
}

TEST(ScoreForms, TheViewerAndTheNewsWriteAShootOutApart) {
  struct Case {
    int g1, g2, p1, p2;
    bool point;
    const char* viewer;
  };
  for (const Case& c : {Case{2, 1, 0, 0, false, "2 : 1"}, Case{2, 2, 4, 3, true, "2(4):2(3)"}}) {
    struct Fight : FightData {
      bool OverStep(int, Lines*) override { return false; }
    } f;
    f.side1_goal = c.g1;
    f.side2_goal = c.g2;
    f.side1_point = c.p1;
    f.side2_point = c.p2;
    f.point_flag = c.point;
    EXPECT_EQ(MatchFight::ScoreDesc(f), c.viewer);
  }
  EXPECT_EQ(MatchSetup::Part(1999, 33), 659);
  EXPECT_EQ(MatchSetup::Part(1999, 0), 0);
}

TEST_F(EventScreens, TheFollowedMatchsNewsWritesTheShootOutWithBlanks) {
  // Any group of a drawn stage: its first two entries, a match level on goals after a shoot-out.
  RunDays(60, [this](const std::string& name) { PressDefault(name); });
  for (auto& [id, m] : Root().MatchMgr().Datas()) {
    if (m->Steps().empty() || m->Steps().back().Groups().empty()) continue;
    GroupData& g = m->Steps().back().Groups()[0];
    if (g.Units().Size() < 2) continue;
    MatchFightData fight(*m, m->Steps().back(), g.Units().At(0).second, g.Units().At(1).second);
    fight.side1_goal = fight.side2_goal = 2;
    fight.side1_point = 4;
    fight.side2_point = 3;
    fight.point_flag = true;
    const auto r = ScriptedAnswerer::DualResult(fight);
    EXPECT_EQ(r[3], "2(4) : 2(3)");
    EXPECT_EQ(r[0], m->Name());
    return;
  }
  FAIL() << "no drawn stage";
}

}  // namespace

namespace {

TEST_F(EventScreens, TheViewerShowsALineEachIntervalAndWaitsTenTimesAsLongAfterAGoal) {
  // The player's first matchday of the season, watched from its event.
  ASSERT_TRUE(RunToEvent("MatchDual"));
  auto* viewer = Screen<MatchFight>("MatchFight");
  viewer->InterTime = 0.2f;
  ASSERT_TRUE(OpenHead());
  Press("MatchDual", "RightButton");
  FightSession* s = viewer->Session();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Text("MatchFight", "Ctrl1Text"), LanguageTool::Get("ControlRate") + ": 0");
  // Frames of 0.1 s: record when each line appears and whether it was the goal line.
  struct Shown {
    double at;
    bool goal;
  };
  std::vector<Shown> shown;
  std::string last;
  int goals = 0;
  double t = 0;
  while (!s->Settled() && t < 600) {
    driver.Frames(1);
    t += 0.1;
    const std::string line = Text("MatchFight", "TipsText");
    if (line != last) {
      const bool goal = s->Fight().TotalGoal() != goals && line == LanguageTool::Get("FightDesc5");
      if (goal) goals = s->Fight().TotalGoal();
      shown.push_back({t, goal});
      last = line;
    }
  }
  ASSERT_TRUE(s->Settled());
  ASSERT_GT(shown.size(), 90u);
  EXPECT_NEAR(shown[0].at, 0.2, 0.11);
  int long_waits = 0;
  for (std::size_t i = 1; i < shown.size(); ++i) {
    const double gap = shown[i].at - shown[i - 1].at;
    // Two equal lines in a row are seen as one, so a gap may span more lines.
    if (shown[i - 1].goal) {
      EXPECT_NEAR(gap, 2.0, 0.11) << "after the goal line " << i;
      ++long_waits;
    } else {
      EXPECT_GE(gap, 0.19) << "line " << i;
    }
  }
  EXPECT_GT(goals, 0);
  EXPECT_EQ(long_waits, goals);
  // The score shown is the match's; after the natural end the viewer waits for leave.
  EXPECT_EQ(Text("MatchFight", "ScoreText"), MatchFight::ScoreDesc(s->Fight()));
  EXPECT_TRUE(driver.IsOpen("MatchFight"));
  Press("MatchFight", "LeaveButton");
  EXPECT_FALSE(driver.IsOpen("MatchFight"));
  EXPECT_FALSE(Events().First() && Events().First()->name == "MatchDual");
}

}  // namespace
