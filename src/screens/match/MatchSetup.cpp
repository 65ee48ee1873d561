/*
 * Lets the player divide a competition's money by percentage and applies the chosen share once per
 * opening. OnOpen loads the current share into divide, the slider rewrites divide and the two
 * labels that depend on it, and Confirm hands it to the competition. The confirm button and
 * OnClose both go through Confirm, and open_ makes the second of them do nothing.
 */
#include "screens/match/MatchSetup.h"

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/ScreenData.h"
#include "screens/match/MatchArg.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"

namespace ui = engine::ui;

FormControl* MatchSetup::Build(engine::Object* parent) {
  auto* s = BuildForm<MatchSetup>(parent, "MatchSetup");
  screen::Panel p = screen::BuildPanel(s->object(), 480, false, {{"ComfirmButton", kit::Tone::Positive}}, "NameText");
  s->NameText = p.title;
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  s->RankText = screen::Label(p.content, "RankText", kit::kMargin, 24, w, 56, kit::type::Body);
  s->NowText = screen::Label(p.content, "NowText", kit::kMargin, 80, w, 56, kit::type::Body);
  s->RelayText = screen::Label(p.content, "RelayText", kit::kMargin, 136, w, 56, kit::type::Body);
  s->DivText = screen::Label(p.content, "DivText", kit::kMargin, 216, w - 120, 56, kit::type::Body, kit::colors::TextSecondary, ui::TextAlign::Left);
  s->ValueText = screen::Label(p.content, "ValueText", kit::kPanelWidth - kit::kMargin - 120, 216, 120, 56, kit::type::Body, kit::colors::TextPrimary, ui::TextAlign::Right);
  engine::Object* slider = kit::Node("DivideSlider", p.content, kit::kMargin, 288, w, 72);
  slider->AddComponent<ui::Image>()->color = kit::colors::NormalColor;
  s->DivideSlider = slider->AddComponent<ui::Slider>();
  s->DivideSlider->min_value = 0;
  s->DivideSlider->max_value = 100;
  s->DivideSlider->whole_numbers = true;
  s->DivideText = screen::Label(p.content, "DivideText", kit::kMargin, 384, w, 72, kit::type::Body, kit::colors::Honours, ui::TextAlign::Center);
  s->ComfirmButton = p.actions[0];
  // The callback holds a Ref and tests it, so a slider change reported after the form is gone does
  // nothing.
  engine::Ref<MatchSetup> self(s);
  s->DivideSlider->onValueChanged.Add([self](float) {
    if (self) self->OnValueChange();
  });
  screen::Bind(s->ComfirmButton, s, &MatchSetup::OnComfirmClick);
  return s;
}

// Multiplies before dividing, in 64 bits, and drops the fraction: 33 percent of 50 is 1650 / 100 =
// 16, whereas dividing first would give 0.
std::int64_t MatchSetup::Part(std::int64_t money, int percent) { return static_cast<std::int64_t>(percent) * money / 100; }

void MatchSetup::OnOpen() {
  // Cleared before the lookup, so that when no competition is found the Confirm in OnClose has
  // nothing to apply.
  open_ = false;
  MatchData* match = screen::MatchArg(*this, "id");
  if (!match) return;
  id_ = match->ID();
  open_ = true;
  screen::SetButton(ComfirmButton, LanguageTool::Get("ComfirmDesc"));
  divide = match->Undiv();
  ShowData();
}

void MatchSetup::ShowData() {
  MatchData* match = screen::Chief()->MatchMgr().GetData(id_);
  screen::SetText(NameText, DescribeTool::GetNameDesc(match->Name()));
  screen::SetText(RankText, screen::LabelValue("WorldRank", match->Rank()));
  screen::SetText(NowText, screen::LabelValue("CurImpact", match->Impact()));
  screen::SetText(RelayText, screen::LabelValue("RelayFee", screen::Money(match->Money())));
  screen::SetText(DivText, LanguageTool::Get("FootballAssoc") + LanguageTool::Get("DivideDesc"));
  DivideSlider->SetValue(static_cast<float>(divide));
  // Called directly, so the labels are filled whether or not setting the slider reports a change.
  ShowDivide();
}

void MatchSetup::ShowDivide() {
  MatchData* match = screen::Chief()->MatchMgr().GetData(id_);
  screen::SetText(ValueText, std::to_string(divide) + "%");
  screen::SetText(DivideText, screen::LabelValue("DivideDesc", screen::Money(Part(match ? match->Money() : 0, divide))));
}

void MatchSetup::OnValueChange() {
  divide = NumTool::ToInt(DivideSlider->value());
  // divide follows the slider in any case; only the redraw waits for an open share.
  if (open_) ShowDivide();
}

void MatchSetup::Confirm() {
  if (!open_) return;
  // Cleared before the share is applied, so a second call, such as the one from OnClose after the
  // button, returns at the top.
  open_ = false;
  ChiefData* chief = screen::Chief();
  MatchData* match = chief ? chief->MatchMgr().GetData(id_) : nullptr;
  if (!match) return;
  match->SetupDiv(divide);
  const MatchItem* row = match->Conf();
  // Only a share strictly above the configured union_div gets the second tip: with union_div at
  // 40, 41 gives "MatchDivTip2" and 40 gives "MatchDivTip1". A missing row also gives the first.
  screen::Toast(LanguageTool::Get(row && divide > row->union_div ? "MatchDivTip2" : "MatchDivTip1"));
}

void MatchSetup::OnComfirmClick() {
  // Confirming comes before closing, so OnClose finds the share already settled.
  Confirm();
  Close();
}

void MatchSetup::OnClose() {
  // Closed some other way: the share shown is confirmed, so the money is paid out.
  Confirm();
}
