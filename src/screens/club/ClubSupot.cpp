/*
 * Moves a share of an association's money into one club. OnOpen resets the share and fills the
 * texts, each slider change stores a new ratio and rewrites the tip, and the button books the sum
 * on both sides. Tip and button take their figure from Amount, so both follow the same rule.
 */
#include "screens/club/ClubSupot.h"

#include <string>

#include "config/DescribeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/union/CntryData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kContent = 300;

}  // namespace

FormControl* ClubSupot::Build(Object* parent) {
  auto* form = BuildForm<ClubSupot>(parent, "ClubSupot");
  form->Layout();
  return form;
}

// Creates the widgets that OnInit and OnOpen write to, so Build runs it as soon as the form
// exists.
void ClubSupot::Layout() {
  kit::Modal m = kit::BuildModal(object(), {.title = "",
                                            .content_height = kContent,
                                            .actions = {{"OnCloseClick", "", kit::Tone::Neutral},
                                                        {"OnSupotClick", "", kit::Tone::Positive}},
                                            .closable = true});
  NameText = m.title;
  Object* c = m.content;
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  RankText = kit::Label(c, "RankText", "", kit::type::Body, kit::kMargin, 16, 310);
  NowText = kit::Label(c, "NowText", "", kit::type::Body, 350, 16, 310);
  StateText = kit::Label(c, "StateText", "", kit::type::Body, kit::kMargin, 64, w);
  SupotSlider = kit::SliderRow(c, "Supot", "", 128);
  SupotText = kit::TextOf(c->Find("Supot/Label"));
  SupotSlider->onValueChanged.Add([this](float) { OnValueChange(); });
  TipsText = kit::Label(c, "TipsText", "", kit::type::Info, kit::kMargin, 224, w, 80, kit::colors::TextSecondary);
  CloseText = kit::TextOf(m.actions[0]);
  SupotButton = kit::TextOf(m.actions[1]);
  kit::OnClick(m.actions[0], [this] { Close(); });
  kit::OnClick(m.actions[1], [this] { OnSupotClick(); });
}

void ClubSupot::OnInit() {
  SupotButton->SetText(Get("SupotDesc"));
  SupotText->SetText(Get("SupotMoney"));
  CloseText->SetText(Get("EmptyClose"));
}

ClubData* ClubSupot::Club() const { return club >= 0 ? assoc::Root().ClubMgr().GetData(club) : nullptr; }

void ClubSupot::OnOpen() {
  club = screen::ArgInt(show_param.get(), "data", -1);
  // Set before ShowData, which copies it to the slider; a share chosen in an earlier opening is
  // not kept.
  ratio = 10;
  ShowData();
}

void ClubSupot::ShowData() {
  const ClubData* k = Club();
  // SupotButton is the caption, so the button to switch is the parent of its object.
  kit::SetInteractable(SupotButton->object()->parent(), k != nullptr, kit::Tone::Positive);
  if (!k) {
    for (ui::Text* t : {NameText, RankText, NowText, StateText, TipsText}) t->SetText("");
    return;
  }
  NameText->SetText(DescribeTool::GetNameDesc(k->Name()));
  RankText->SetText(screen::LabelValue("WorldRank", k->Rank()));
  NowText->SetText(screen::LabelValue("CurImpact", k->Impact()));
  StateText->SetText(screen::LabelValue("ClubFiscal", screen::Money(k->Fiscal().Money())));
  SupotSlider->SetValue(static_cast<float>(ratio));
  // Called directly, so the tip is written even if the slider already stood at this value and
  // reports no change.
  ShowTips();
}

// Gives 0 when the club is not found or belongs to no association.
std::int64_t ClubSupot::Amount() const {
  const ClubData* k = Club();
  const CntryData* u = k ? k->UnionData() : nullptr;
  return u ? assoc::Share(u->Money(), ratio) : 0;
}

void ClubSupot::ShowTips() {
  const ClubData* k = Club();
  if (!k) return;
  const std::int64_t m = Amount();
  // The second figure is the club's balance after funding: 500 given to a club at -200 reads 300.
  TipsText->SetText(DescribeTool::Format(Get("ClubSupotTip1"), {screen::Money(m), screen::Money(m + k->Fiscal().Money())}));
}

void ClubSupot::OnValueChange() {
  // The cast drops the fraction, so 12.7 counts as 12.
  ratio = static_cast<int>(SupotSlider->value());
  ShowTips();
}

void ClubSupot::OnSupotClick() {
  ClubData* k = Club();
  CntryData* u = k ? k->UnionData() : nullptr;
  if (!u) return;
  // Taken once, before either booking: the share depends on the association's money, which
  // AddMoney changes below, and both sides must move the same sum.
  const std::int64_t m = Amount();
  k->Fiscal().AddIncome(m);
  u->AddMoney(-m);
  // Judged on the balance after the booking. A club at -200 that gets 150 is still below zero and
  // shows ClubSupotTip2; one that reaches exactly 0 shows ClubSupotTip3.
  screen::Toast(Get(k->Fiscal().Money() < 0 ? "ClubSupotTip2" : "ClubSupotTip3"));
  Close();
}
