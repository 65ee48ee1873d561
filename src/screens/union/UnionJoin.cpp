/*
 * Offers one continental association and carries out the joining. Layout builds the texts and the
 * two buttons, OnInit writes the wording that stays the same, and OnOpen fills in the rest for the
 * id it reads into data. That id is resolved through Cont both when the form opens and when the
 * join button is pressed, so no pointer to the association is held between the two.
 */
#include "screens/union/UnionJoin.h"

#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/season/ops/UnionOprt.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

}  // namespace

FormControl* UnionJoin::Build(Object* parent) {
  auto* form = BuildForm<UnionJoin>(parent, "UnionJoin");
  form->Layout();
  return form;
}

void UnionJoin::Layout() {
  kit::Modal m = kit::BuildModal(object(), {.title = "",
                                            .content_height = 280,
                                            .actions = {{"OnCloseClick", "", kit::Tone::Neutral},
                                                        {"OnJoinClick", "", kit::Tone::Positive}},
                                            .closable = true});
  NameText = m.title;
  Object* c = m.content;
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  FullText = kit::Label(c, "FullText", "", kit::type::Body, kit::kMargin, 16, w);
  MemberText = kit::Label(c, "MemberText", "", kit::type::Body, kit::kMargin, 64, 310, 0, kit::colors::TextSecondary);
  ImpactText = kit::Label(c, "ImpactText", "", kit::type::Body, 350, 64, 310, 0, kit::colors::TextSecondary);
  TipsText = kit::Label(c, "TipsText", "", kit::type::Info, kit::kMargin, 112, w, 56, kit::colors::TextSecondary);
  CostText = kit::Label(c, "CostText", "", kit::type::Body, kit::kMargin, 196, 120, 40, kit::colors::TextSecondary);
  // Starts 120 past the margin, after the caption, and is 120 narrower than w, so it ends on the
  // same right edge as the full-width texts.
  CostForm = kit::CostLine(c, "CostForm", kit::kMargin + 120, 192, w - 120);
  MoneyText = kit::TextOf(CostForm->FindChild("Money"));
  PowerText = kit::TextOf(CostForm->FindChild("Power"));
  CloseText = kit::TextOf(m.actions[0]);
  JoinText = kit::TextOf(m.actions[1]);
  // The indexes follow the order of the actions given to BuildModal: 0 closes, 1 joins.
  kit::OnClick(m.actions[0], [this] { Close(); });
  kit::OnClick(m.actions[1], [this] { OnJoinClick(); });
}

void UnionJoin::OnInit() {
  CloseText->SetText(Get("EmptyClose"));
  CostText->SetText(Get("CostDesc") + ":");
  JoinText->SetText(Get("UnionJoin"));
}

ContData* UnionJoin::Cont() const { return data >= 0 ? assoc::Root().ContMgr().GetData(data) : nullptr; }

// Each source may be missing, so the texts have fallbacks: without a continent the names are empty
// and the member count, the impact and both costs are 0.
void UnionJoin::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", -1);
  const ContData* d = Cont();
  const auto& conf = ConfManager::Instance();
  const ContItem* row = d ? d->Conf() : nullptr;
  const UnionItem* r = d ? conf.UnionItems.Find(d->Union()) : nullptr;
  const CntryData* master = assoc::Master();
  NameText->SetText(d ? DescribeTool::GetNameDesc(d->UnionName()) : std::string());
  MemberText->SetText(Get("MemberDesc") + ":" + std::to_string(d ? d->MemberSet().Count() : 0));
  ImpactText->SetText(Get("ImpactDesc") + ":" + std::to_string(row ? row->impact : 0));
  FullText->SetText(r ? Get(r->full) : std::string());
  // The joining charges these two amounts of the continent's row.
  kit::SetCost(CostForm, screen::Money(row ? row->join_money : 0), screen::Money(row ? row->join_power : 0));
  // The tip names the association the player's country belongs to now, not the one offered.
  TipsText->SetText(DescribeTool::Format(
      Get("UnionJoinTip"), {master ? assoc::RowName(conf.UnionItems, master->ContUnion()) : std::string()}));
}

// The form compares no costs itself; JoinUnion decides and answers with a code. Success closes the
// form, while any other code is shown as a toast and the terms stay open.
void UnionJoin::OnJoinClick() {
  CntryData* master = assoc::Master();
  ContData* d = Cont();
  if (!master || !d) return;
  const ErrorType code = UnionOprt::JoinUnion(*master, *d);
  if (code == ErrorType::Success) {
    Close();
    return;
  }
  screen::Toast(DescribeTool::GetErrorDesc(code));
}
