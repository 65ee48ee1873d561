#include "screens/match/MatchDual.h"

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/Kit.h"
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
  kit::Panel p = kit::BuildPanel(s->object(), 88 + 360 + 112, false, false, nullptr);
  p.title->object()->SetName("TitleText");
  s->TitleText = p.title;
  const float half = kit::kPanelW / 2;
  s->Name1Text = kit::Label("Name1Text", p.content, kit::kMargin, 40, half - 70, 96, kit::kHeaderSize,
                            ui::TextAlign::Center);
  s->Name2Text = kit::Label("Name2Text", p.content, half + 50, 40, half - 70, 96, kit::kHeaderSize,
                            ui::TextAlign::Center);
  kit::Label("VsText", p.content, half - 50, 40, 100, 96, kit::kTitleSize, ui::TextAlign::Center, kit::colour::kHonour)
      ->SetText("VS");
  s->Atk1Text = kit::Label("Atk1Text", p.content, kit::kMargin, 176, half - 70, 56, kit::kBodySize,
                           ui::TextAlign::Center, kit::colour::kSecondary);
  s->Atk2Text = kit::Label("Atk2Text", p.content, half + 50, 176, half - 70, 56, kit::kBodySize,
                           ui::TextAlign::Center, kit::colour::kSecondary);
  s->Def1Text = kit::Label("Def1Text", p.content, kit::kMargin, 248, half - 70, 56, kit::kBodySize,
                           ui::TextAlign::Center, kit::colour::kSecondary);
  s->Def2Text = kit::Label("Def2Text", p.content, half + 50, 248, half - 70, 56, kit::kBodySize,
                           ui::TextAlign::Center, kit::colour::kSecondary);
  s->LeftButton = kit::ActionButton(p, "LeftButton", 0, 2, kit::colour::kNegative);
  s->RightButton = kit::ActionButton(p, "RightButton", 1, 2, kit::colour::kPositive);
  engine::Ref<MatchDual> self(s);
  s->LeftButton->onClick.Add([self] {
    if (self) self->OnLeftClick();
  });
  s->RightButton->onClick.Add([self] {
    if (self) self->OnRightClick();
  });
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
  kit::SetButton(LeftButton, LanguageTool::Get("GiveupDesc"));
  kit::SetButton(RightButton, LanguageTool::Get("WatchFight"));
  ShowData();
}

void MatchDual::ShowData() {
  MatchFightData& f = fight->Match();
  kit::SetText(TitleText, fight->Title());
  kit::SetText(Name1Text, DescribeTool::GetNameDesc(f.match->FightName(f.side1->ID())));
  kit::SetText(Name2Text, DescribeTool::GetNameDesc(f.match->FightName(f.side2->ID())));
  kit::SetText(Atk1Text, screen::LabelValue("AttackDesc", f.team1 ? f.team1->GetAttack() : 0));
  kit::SetText(Atk2Text, screen::LabelValue("AttackDesc", f.team2 ? f.team2->GetAttack() : 0));
  kit::SetText(Def1Text, screen::LabelValue("DefendDesc", f.team1 ? f.team1->GetDefend() : 0));
  kit::SetText(Def2Text, screen::LabelValue("DefendDesc", f.team2 ? f.team2->GetDefend() : 0));
}

void MatchDual::GiveUp() {
  std::shared_ptr<DualSession> s = fight;
  if (!s || s->Settled()) return;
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
  FightSession::Hand(fight);
  // The viewer is open before this screen leaves the open set, so the game stays held.
  if (FormRegistry::Instance().Open("MatchFight", nullptr)) {
    fight.reset();
  } else {
    FightSession::Hand(nullptr);
  }
  Close();
}

void MatchDual::OnClose() {
  // Left by anything but its buttons: the matchday must not stay open.
  GiveUp();
  fight.reset();
}
