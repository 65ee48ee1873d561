/*
 * Offers the player's matchday and makes sure it gets settled whichever way the screen is left.
 * OnOpen makes the session from the event's arguments and ShowData fills in the pairing. The left
 * button plays and settles the match through GiveUp; the right one passes the session to the live
 * viewer. OnClose runs GiveUp again as a catch-all, so whether this screen still holds an
 * unsettled session decides if anything is left to do.
 */
#include "screens/match/MatchDual.h"

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/ScreenData.h"
#include "screens/match/FightSession.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/match/GroupData.h"
#include "world/match/MatchData.h"
#include "world/match/ScriptedAnswerer.h"
#include "world/team/TeamData.h"

namespace ui = engine::ui;

FormControl* MatchDual::Build(engine::Object* parent) {
  auto* s = BuildForm<MatchDual>(parent, "MatchDual");
  screen::Panel p = screen::BuildPanel(s->object(), 360, false,
                                       {{"LeftButton", kit::Tone::Negative}, {"RightButton", kit::Tone::Positive}});
  s->TitleText = p.title;
  const float half = kit::kPanelWidth / 2;
  s->Name1Text = screen::Label(p.content, "Name1Text", kit::kMargin, 40, half - 70, 96, kit::type::Section, kit::colors::TextPrimary, ui::TextAlign::Center);
  s->Name2Text = screen::Label(p.content, "Name2Text", half + 50, 40, half - 70, 96, kit::type::Section, kit::colors::TextPrimary, ui::TextAlign::Center);
  screen::Label(p.content, "VsText", half - 50, 40, 100, 96, kit::type::Title, kit::colors::Honours, ui::TextAlign::Center)
      ->SetText("VS");
  s->Atk1Text = screen::Label(p.content, "Atk1Text", kit::kMargin, 176, half - 70, 56, kit::type::Body, kit::colors::TextSecondary, ui::TextAlign::Center);
  s->Atk2Text = screen::Label(p.content, "Atk2Text", half + 50, 176, half - 70, 56, kit::type::Body, kit::colors::TextSecondary, ui::TextAlign::Center);
  s->Def1Text = screen::Label(p.content, "Def1Text", kit::kMargin, 248, half - 70, 56, kit::type::Body, kit::colors::TextSecondary, ui::TextAlign::Center);
  s->Def2Text = screen::Label(p.content, "Def2Text", half + 50, 248, half - 70, 56, kit::type::Body, kit::colors::TextSecondary, ui::TextAlign::Center);
  s->LeftButton = p.actions[0];
  s->RightButton = p.actions[1];
  screen::Bind(s->LeftButton, s, &MatchDual::OnLeftClick);
  screen::Bind(s->RightButton, s, &MatchDual::OnRightClick);
  return s;
}

void MatchDual::OnOpen() {
  fight.reset();
  std::string why;
  ChiefData* chief = screen::Chief();
  fight = chief ? DualSession::Make(*chief, show_param.get(), &why) : nullptr;
  if (!fight) {
    engine::Log::Error("\"MatchDual\" " + why + "; the screen closes without settling anything");
    Close();
    return;
  }
  screen::SetButton(LeftButton, LanguageTool::Get("GiveupDesc"));
  screen::SetButton(RightButton, LanguageTool::Get("WatchFight"));
  ShowData();
}

void MatchDual::ShowData() {
  MatchFightData& f = fight->Match();
  screen::SetText(TitleText, fight->Title());
  screen::SetText(Name1Text, DescribeTool::GetNameDesc(f.match->FightName(f.side1->ID())));
  screen::SetText(Name2Text, DescribeTool::GetNameDesc(f.match->FightName(f.side2->ID())));
  // A side without team data shows 0.
  screen::SetText(Atk1Text, screen::LabelValue("AttackDesc", f.team1 ? f.team1->GetAttack() : 0));
  screen::SetText(Atk2Text, screen::LabelValue("AttackDesc", f.team2 ? f.team2->GetAttack() : 0));
  screen::SetText(Def1Text, screen::LabelValue("DefendDesc", f.team1 ? f.team1->GetDefend() : 0));
  screen::SetText(Def2Text, screen::LabelValue("DefendDesc", f.team2 ? f.team2->GetDefend() : 0));
}

void MatchDual::GiveUp() {
  // Giving up twice is harmless: after the left button the session is already settled, and after a
  // hand-over there is none, so the call from OnClose returns here.
  std::shared_ptr<DualSession> s = fight;
  if (!s || s->Settled()) return;
  // The match has to be finished before its result is read for the toast, which appears only when
  // the player's country plays.
  s->FinishSilently();
  if (s->flag) {
    const std::vector<std::string> r = ScriptedAnswerer::DualResult(s->Match());
    screen::Toast(DescribeTool::GetNameDesc(r[2]) + " " + r[3] + " " + DescribeTool::GetNameDesc(r[4]));
  }
  s->Settle();
}

void MatchDual::OnLeftClick() {
  GiveUp();
  Close();
}

void MatchDual::OnRightClick() {
  if (!fight || fight->Settled()) return;
  // The session is handed over before the viewer opens, because the viewer takes it during its
  // opening.
  FightSession::Hand(fight);
  // The viewer is open before this screen leaves the open set, so the game stays held.
  if (FormRegistry::Instance().Open("MatchFight", nullptr)) {
    // Letting go here keeps OnClose from playing the match at once while the viewer is showing it.
    fight.reset();
  } else {
    // The viewer did not open, so the hand-over is withdrawn. This screen still holds the session,
    // and GiveUp settles it on closing.
    FightSession::Hand(nullptr);
  }
  Close();
}

void MatchDual::OnClose() {
  // Left by anything but its buttons: the matchday must not stay open.
  GiveUp();
  fight.reset();
}
