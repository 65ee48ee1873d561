#include "screens/union/UnionJoin.h"

#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "framework/ButtonEx.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/Parts.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/season/ops/UnionOprt.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

FormRegistrar reg("UnionJoin", [](Object* parent) -> FormControl* {
  auto* form = BuildForm<UnionJoin>(parent, "UnionJoin");
  form->Build();
  return form;
});

}  // namespace

void UnionJoin::Build() {
  parts::Panel p = parts::BuildPanel(this, 640, true);
  NameText = p.title;
  NameText->object()->SetName("NameText");
  Object* c = p.content;
  FullText = parts::Label(c, "FullText", 20, 16, 640, 40, 24);
  MemberText = parts::Label(c, "MemberText", 20, 64, 310, 40, 24, parts::kTextSub);
  ImpactText = parts::Label(c, "ImpactText", 350, 64, 310, 40, 24, parts::kTextSub);
  TipsText = parts::Label(c, "TipsText", 20, 120, 640, 64, 22, parts::kTextSub);
  CostForm = parts::Node("CostForm", c, 20, 200, 640, 40);
  CostText = parts::Label(CostForm, "CostText", 0, 0, 0, 40, 24, parts::kTextSub);
  parts::Picture(CostForm, "Image1", 0, 4, 32, 32, "Sprite/money");
  MoneyText = parts::Label(CostForm, "MoneyText", 0, 0, 0, 40, 24);
  parts::Picture(CostForm, "Image2", 0, 4, 32, 32, "Sprite/power");
  PowerText = parts::Label(CostForm, "PowerText", 0, 0, 0, 40, 24);
  for (ui::Text* t : {CostText, MoneyText, PowerText}) t->wrap = false;

  ui::Button* close = parts::Press(p.actions, "CloseBtn2", 20, 16, 310, 80, parts::kNeutral);
  ui::Button* join = parts::Press(p.actions, "JoinBtn", 350, 16, 310, 80, parts::kPositive);
  CloseText = parts::PressText(close);
  JoinText = parts::PressText(join);
  ButtonEx::Setup(close, [this] { Close(); });
  ButtonEx::Setup(join, [this] { OnJoinClick(); });
}

void UnionJoin::OnInit() {
  CloseText->SetText(Get("EmptyClose"));
  CostText->SetText(Get("CostDesc") + ":");
  JoinText->SetText(Get("UnionJoin"));
}

ContData* UnionJoin::Cont() const { return data >= 0 ? assoc::Root().ContMgr().GetData(data) : nullptr; }

void UnionJoin::OnOpen() {
  data = assoc::ParamInt(show_param, "data").value_or(-1);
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
  MoneyText->SetText(assoc::Amount(row ? row->join_money : 0));
  PowerText->SetText(assoc::Amount(row ? row->join_power : 0));
  TipsText->SetText(DescribeTool::Format(
      Get("UnionJoinTip"), {master ? assoc::RowName(conf.UnionItems, master->ContUnion()) : std::string()}));
  parts::RowLayout(CostForm);
}

void UnionJoin::OnJoinClick() {
  CntryData* master = assoc::Master();
  ContData* d = Cont();
  if (!master || !d) return;
  const ErrorType code = UnionOprt::JoinUnion(*master, *d);
  if (code == ErrorType::Success) {
    Close();
    return;
  }
  assoc::Toast(DescribeTool::GetErrorDesc(code));
}
