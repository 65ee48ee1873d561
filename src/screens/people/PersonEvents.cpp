/*
 * Two event cards on one shared layout: the first announces a person and can open his profile, the
 * second asks whether a coach's post is renewed for a wage or given up. Opening stores the id,
 * blanks the card and then fills it from the world's data; the button handlers look the person up
 * again instead of keeping a pointer. The renewal card also carries the flag open_, set once coach
 * and paying association are found and cleared by a decision, so one opening cannot pay or dismiss
 * twice.
 */
#include "screens/people/PersonEvents.h"

#include <cstdint>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

namespace ui = engine::ui;

// The caller names the place line, since the cards use it for different things. Where blank_close
// is false the left button is a decision rather than a way out, so it gets the negative tone.
void PersonCard::BuildCard(PersonCard* s, const char* place_name, bool blank_close) {
  screen::Panel p = screen::BuildPanel(
      s->object(), 440, blank_close,
      {{"LeftButton", blank_close ? kit::Tone::Neutral : kit::Tone::Negative}, {"RightButton", kit::Tone::Positive}},
      "NameText");
  s->NameText = p.title;
  const float w = kit::kPanelWidth;
  s->IconImage = screen::Picture(p.content, "IconImage", kit::kMargin, 24, 128, 128);
  const float x = kit::kMargin + 128 + 24;
  s->InfoText = screen::Label(p.content, "InfoText", x, 24, w - x - kit::kMargin, 40, kit::type::Body);
  s->AbilityText = screen::Label(p.content, "AbilityText", x, 68, w - x - kit::kMargin, 40, kit::type::Body);
  s->PlaceText = screen::Label(p.content, place_name, x, 112, w - x - kit::kMargin, 40, kit::type::Info, kit::colors::TextSecondary, ui::TextAlign::Left);
  s->TipsText = screen::Label(p.content, "TipsText", kit::kMargin, 184, w - 2 * kit::kMargin, 220, kit::type::Body, kit::colors::Honours, ui::TextAlign::Center);
  // The actions come in the order of the button list given to BuildPanel: left first, then right.
  s->LeftButton = p.actions[0];
  s->RightButton = p.actions[1];
  screen::Bind(s->LeftButton, s, &PersonCard::OnLeftClick);
  screen::Bind(s->RightButton, s, &PersonCard::OnRightClick);
}

void PersonCard::Blank() {
  for (ui::Text* t : {NameText, InfoText, AbilityText, PlaceText, TipsText}) screen::SetText(t, std::string());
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
  screen::SetButton(LeftButton, LanguageTool::Get("CloseDesc"));
  screen::SetButton(RightButton, LanguageTool::Get("WatchDesc"));
  // The key ends in the kind's number, so kind 2 reads "NewFigureTip2". Every kind that is
  // announced needs such an entry.
  screen::SetText(TipsText, LanguageTool::Get("NewFigureTip" + std::to_string(kind_)));
  ChiefData* chief = screen::Chief();
  const FigureData* f = chief ? screen::FigureOf(*chief, kind_, id_) : nullptr;
  // The card stays open with its buttons and tip but no person; pressing the right button then
  // merely closes it.
  if (!f) {
    engine::Log::Error("\"FigureOccur\" names person " + std::to_string(id_) + " of kind " + std::to_string(kind_) +
                       ", who does not exist");
    return;
  }
  screen::SetText(InfoText, screen::InfoLine(*f));
  screen::SetText(NameText, DescribeTool::GetNameDesc(f->Name()));
  screen::SetText(AbilityText, screen::AbilityLine(*f));
  // A missing country or city becomes an empty text, so the sentence still gets both of its
  // arguments.
  screen::SetText(PlaceText, screen::Format("FigureNote001", {f->CntryData() ? LanguageTool::Get(f->CntryData()->Name()) : "",
                                                           f->CityData() ? LanguageTool::Get(f->CityData()->Name()) : ""}));
  IconImage->sprite = screen::HeadSprite(f->Icon());
}

// Looks the person up again, opens the profile that fits his type with his id as "data", and
// closes this card. If he no longer exists only the closing remains.
void FigureOccur::OnRightClick() {
  ChiefData* chief = screen::Chief();
  if (const FigureData* f = chief ? screen::FigureOf(*chief, kind_, id_) : nullptr) {
    auto param = JsonObject::Make();
    param->Set("data", f->ID());
    const int type = f->Type();
    // Whatever is neither player nor coach opens the referee's profile.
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
  // A post that is not with an association, or whose association is not found, falls back to the
  // chief's own, so the result is null only without a chief or when the chief has no association.
  CntryData* c = chief && t.Main() == TeamMainCntry ? chief->CntryMgr().GetData(t.Ident()) : nullptr;
  return c ? c : chief ? chief->Master() : nullptr;
}

}  // namespace

void CoachRenew::OnOpen() {
  coach_ = screen::ArgInt(show_param.get(), "id", 0);
  Blank();
  screen::SetButton(LeftButton, LanguageTool::Get("GiveupDesc"));
  screen::SetButton(RightButton, LanguageTool::Get("RenewDesc"));
  // Cleared before the lookup: if it fails, both buttons do no more than close the card.
  open_ = false;
  CoachData* c = RenewCoach(coach_);
  CntryData* n = c ? RenewCntry(*c) : nullptr;
  if (!c || !n) {
    engine::Log::Error("\"CoachRenew\" names coach " + std::to_string(coach_) + ", who does not exist");
    return;
  }
  open_ = true;
  const ::TeachData& t = c->TeachData();
  screen::SetText(NameText, DescribeTool::GetNameDesc(c->Name()));
  screen::SetText(InfoText, screen::InfoLine(*c));
  screen::SetText(AbilityText, screen::AbilityLine(*c));
  const TeamKind* team = ConfManager::Instance().TeamKind1s.Find(t.Kind());
  screen::SetText(PlaceText, (team ? LanguageTool::Get(team->name) : std::string()) + LanguageTool::Get("MainCoach"));
  // CanWage is asked before TeachWage here and on the press; when it refuses, the tip shows "-" in
  // place of the new wage.
  const bool can = CoachData::CanWage(n->StdPlayer(), t.Kind());
  screen::SetText(TipsText, screen::Format("CoachRenewTip", {screen::Money(t.Wage()),
                                                          can ? screen::Money(c->TeachWage(n->StdPlayer(), t.Kind()))
                                                              : std::string("-")}));
  IconImage->sprite = screen::HeadSprite(c->Icon());
}

void CoachRenew::OnRightClick() {
  // Testing open_ first means that a card already decided, or one that never found its coach, goes
  // straight to closing.
  CoachData* c = open_ ? RenewCoach(coach_) : nullptr;
  CntryData* n = c ? RenewCntry(*c) : nullptr;
  if (!c || !n) {
    Close();
    return;
  }
  ::TeachData& t = c->TeachData();
  // A standard the wage cannot be computed from makes the renewal unaffordable.
  const bool can = CoachData::CanWage(n->StdPlayer(), t.Kind());
  // Worked out anew on the press, so the amount charged follows the association's standard at that
  // moment and not the figure in the tip.
  const std::int64_t wage = can ? c->TeachWage(n->StdPlayer(), t.Kind()) : 0;
  // Money equal to the wage is enough: 500 against 500 passes and leaves 0, 499 is refused. A
  // refusal keeps open_ set and the card open, so the coach can still be renewed later or given
  // up.
  if (!can || n->Money() < wage) {
    screen::Toast(DescribeTool::GetErrorDesc(3));
    return;
  }
  // Payment and post are updated with the same amount, and open_ is cleared before closing so that
  // a further press cannot charge again.
  n->AddMoney(-wage);
  t.Upd(static_cast<int>(wage));
  open_ = false;
  Close();
}

void CoachRenew::OnLeftClick() {
  // The coach leaves only if the card opened properly and he still exists; in any other case the
  // press just closes the card.
  if (CoachData* c = open_ ? RenewCoach(coach_) : nullptr) c->DoLeave();
  open_ = false;
  Close();
}
