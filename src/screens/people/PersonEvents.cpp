#include "screens/people/PersonEvents.h"

#include <cstdint>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/Kit.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

namespace ui = engine::ui;

void PersonCard::BuildCard(PersonCard* s, const char* place_name, bool blank_close) {
  engine::Ref<PersonCard> self(s);
  kit::Panel p = kit::BuildPanel(s->object(), 88 + 440 + 112, blank_close, blank_close, [self] {
    if (self) self->Close();
  });
  p.title->object()->SetName("NameText");
  s->NameText = p.title;
  const float w = kit::kPanelW;
  s->IconImage = kit::Picture("IconImage", p.content, kit::kMargin, 24, 128, 128);
  const float x = kit::kMargin + 128 + 24;
  s->InfoText = kit::Label("InfoText", p.content, x, 24, w - x - kit::kMargin, 40, kit::kBodySize);
  s->AbilityText = kit::Label("AbilityText", p.content, x, 68, w - x - kit::kMargin, 40, kit::kBodySize);
  s->PlaceText = kit::Label(place_name, p.content, x, 112, w - x - kit::kMargin, 40, kit::kInfoSize,
                            ui::TextAlign::Left, kit::colour::kSecondary);
  s->TipsText = kit::Label("TipsText", p.content, kit::kMargin, 184, w - 2 * kit::kMargin, 220, kit::kBodySize,
                           ui::TextAlign::Center, kit::colour::kHonour);
  s->LeftButton = kit::ActionButton(p, "LeftButton", 0, 2, blank_close ? kit::colour::kNeutral : kit::colour::kNegative);
  s->RightButton = kit::ActionButton(p, "RightButton", 1, 2, kit::colour::kPositive);
  s->LeftButton->onClick.Add([self] {
    if (self) self->OnLeftClick();
  });
  s->RightButton->onClick.Add([self] {
    if (self) self->OnRightClick();
  });
}

void PersonCard::Blank() {
  for (ui::Text* t : {NameText, InfoText, AbilityText, PlaceText, TipsText}) kit::SetText(t, std::string());
  IconImage->sprite = "Sprite/unknown";
}

FormControl* FigureOccur::Build(engine::Object* parent) {
  auto* s = BuildForm<FigureOccur>(parent, "FigureOccur");
  BuildCard(s, "PlaceText", true);
  return s;
}

void FigureOccur::OnOpen() {
  id_ = screen::ArgInt(show_param.get(), "id", 0);
  kind_ = screen::ArgInt(show_param.get(), "kind", 0);
  Blank();
  kit::SetButton(LeftButton, LanguageTool::Get("CloseDesc"));
  kit::SetButton(RightButton, LanguageTool::Get("WatchDesc"));
  kit::SetText(TipsText, LanguageTool::Get("NewFigureTip" + std::to_string(kind_)));
  ChiefData* chief = screen::Chief();
  const FigureData* f = chief ? screen::FigureOf(*chief, kind_, id_) : nullptr;
  if (!f) {
    engine::Log::Error("\"FigureOccur\" names person " + std::to_string(id_) + " of kind " + std::to_string(kind_) +
                       ", who does not exist");
    return;
  }
  kit::SetText(InfoText, screen::InfoLine(*f));
  kit::SetText(NameText, DescribeTool::GetNameDesc(f->Name()));
  kit::SetText(AbilityText, screen::AbilityLine(*f));
  kit::SetText(PlaceText, screen::Format("FigureNote001", {f->CntryData() ? LanguageTool::Get(f->CntryData()->Name()) : "",
                                                           f->CityData() ? LanguageTool::Get(f->CityData()->Name()) : ""}));
  IconImage->sprite = kit::HeadSprite(f->Icon());
}

void FigureOccur::OnRightClick() {
  ChiefData* chief = screen::Chief();
  if (const FigureData* f = chief ? screen::FigureOf(*chief, kind_, id_) : nullptr) {
    auto param = JsonObject::Make();
    param->Set("data", f->ID());
    const int type = f->Type();
    FormRegistry::Instance().Open(type == FigureKindPlayer  ? "PlayerControl"
                                  : type == FigureKindCoach ? "CoachControl"
                                                            : "JudgeControl",
                                  std::move(param));
  }
  Close();
}

FormControl* CoachRenew::Build(engine::Object* parent) {
  auto* s = BuildForm<CoachRenew>(parent, "CoachRenew");
  BuildCard(s, "TeachText", false);
  return s;
}

namespace {

CoachData* RenewCoach(int id) {
  ChiefData* chief = screen::Chief();
  return chief ? chief->CoachMgr().GetData(id) : nullptr;
}

// The association paying the coach: the one of his post.
CntryData* RenewCntry(const CoachData& coach) {
  ChiefData* chief = screen::Chief();
  const ::TeachData& t = coach.TeachData();
  CntryData* c = chief && t.Main() == TeamMainCntry ? chief->CntryMgr().GetData(t.Ident()) : nullptr;
  return c ? c : chief ? chief->Master() : nullptr;
}

}  // namespace

void CoachRenew::OnOpen() {
  coach_ = screen::ArgInt(show_param.get(), "id", 0);
  Blank();
  kit::SetButton(LeftButton, LanguageTool::Get("GiveupDesc"));
  kit::SetButton(RightButton, LanguageTool::Get("RenewDesc"));
  open_ = false;
  CoachData* c = RenewCoach(coach_);
  CntryData* n = c ? RenewCntry(*c) : nullptr;
  if (!c || !n) {
    engine::Log::Error("\"CoachRenew\" names coach " + std::to_string(coach_) + ", who does not exist");
    return;
  }
  open_ = true;
  const ::TeachData& t = c->TeachData();
  kit::SetText(NameText, DescribeTool::GetNameDesc(c->Name()));
  kit::SetText(InfoText, screen::InfoLine(*c));
  kit::SetText(AbilityText, screen::AbilityLine(*c));
  const TeamKind* team = ConfManager::Instance().TeamKind1s.Find(t.Kind());
  kit::SetText(PlaceText, (team ? LanguageTool::Get(team->name) : std::string()) + LanguageTool::Get("MainCoach"));
  const bool can = CoachData::CanWage(n->StdPlayer(), t.Kind());
  kit::SetText(TipsText, screen::Format("CoachRenewTip", {screen::Money(t.Wage()),
                                                          can ? screen::Money(c->TeachWage(n->StdPlayer(), t.Kind()))
                                                              : std::string("-")}));
  IconImage->sprite = kit::HeadSprite(c->Icon());
}

void CoachRenew::OnRightClick() {
  CoachData* c = open_ ? RenewCoach(coach_) : nullptr;
  CntryData* n = c ? RenewCntry(*c) : nullptr;
  if (!c || !n) {
    Close();
    return;
  }
  ::TeachData& t = c->TeachData();
  // A standard the wage cannot be computed from makes the renewal unaffordable.
  const bool can = CoachData::CanWage(n->StdPlayer(), t.Kind());
  const std::int64_t wage = can ? c->TeachWage(n->StdPlayer(), t.Kind()) : 0;
  if (!can || n->Money() < wage) {
    screen::Toast(DescribeTool::GetErrorDesc(3));
    return;
  }
  n->AddMoney(-wage);
  t.Upd(static_cast<int>(wage));
  open_ = false;
  Close();
}

void CoachRenew::OnLeftClick() {
  if (CoachData* c = open_ ? RenewCoach(coach_) : nullptr) c->DoLeave();
  open_ = false;
  Close();
}
