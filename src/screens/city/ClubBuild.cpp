/*
 * Proposes a new club for a city and founds it when the player agrees. OnOpen draws the proposal,
 * the slider changes ratio and with it the cost shown, and OnBuildClick moves the money, takes the
 * power and hands the club to the club manager. Until then the screen owns the proposal, and a
 * null club means there is nothing to build.
 */
#include "screens/city/ClubBuild.h"

#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ClubRow.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kContent = 340;

}  // namespace

// Both are defined here, where ClubData is complete: the header only declares it, and unique_ptr
// needs the full type to delete the proposal.
ClubBuild::ClubBuild() = default;
ClubBuild::~ClubBuild() = default;

FormControl* ClubBuild::Build(Object* parent) {
  auto* form = BuildForm<ClubBuild>(parent, "ClubBuild");
  form->Layout();
  return form;
}

void ClubBuild::Layout() {
  kit::Modal m = kit::BuildModal(object(), {.title = "",
                                            .content_height = kContent,
                                            .actions = {{"OnCloseClick", "", kit::Tone::Neutral},
                                                        {"OnBuildClick", "", kit::Tone::Positive}},
                                            .closable = true});
  NameText = m.title;
  Object* c = m.content;
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  SeatText = kit::Label(c, "SeatText", "", kit::type::Body, kit::kMargin, 16, w);
  TyconText = kit::Label(c, "TyconText", "", kit::type::Body, kit::kMargin, 64, w, 0, kit::colors::TextSecondary);
  PlayerText = kit::Label(c, "PlayerText", "", kit::type::Body, kit::kMargin, 112, w, 0, kit::colors::TextSecondary);
  OfferSlider = kit::SliderRow(c, "Offer", "", 176);
  OfferText = kit::TextOf(c->Find("Offer/Label"));
  // Dragging the slider only updates ratio and the cost line; no money moves before the build
  // button is pressed.
  OfferSlider->onValueChanged.Add([this](float) { OnValueChange(); });
  CostText = kit::Label(c, "CostText", "", kit::type::Body, kit::kMargin, 276, 120, 40, kit::colors::TextSecondary);
  CostForm = kit::CostLine(c, "CostForm", kit::kMargin + 120, 272, w - 120);
  MoneyText = kit::TextOf(CostForm->FindChild("Money"));
  PowerText = kit::TextOf(CostForm->FindChild("Power"));
  CloseText = kit::TextOf(m.actions[0]);
  BuildText = kit::TextOf(m.actions[1]);
  kit::OnClick(m.actions[0], [this] { Close(); });
  kit::OnClick(m.actions[1], [this] { OnBuildClick(); });
}

void ClubBuild::OnInit() {
  BuildText->SetText(Get("BuildDesc"));
  OfferText->SetText(Get("OfferMoney"));
  CloseText->SetText(Get("EmptyClose"));
  CostText->SetText(Get("CostDesc") + ":");
}

int ClubBuild::Power() { return ConfManager::Instance().GetConstInt("ClubBuildPower"); }

void ClubBuild::OnOpen() {
  city = screen::ArgInt(show_param.get(), "data", -1);
  CityData* place = city >= 0 ? assoc::Root().CityMgr().GetData(city) : nullptr;
  ::CntryData* cntry = place ? place->CntryData() : nullptr;
  // Every opening draws a new proposal (and uses up a club id).
  club = place && cntry ? ClubTool::CreateClub(*cntry, *place) : nullptr;
  // Set before ShowData, which copies it to the slider, so each opening starts from 10 and not
  // from the last choice.
  ratio = 10;
  ShowData();
}

void ClubBuild::ShowData() {
  // The button node is reached as the parent of its text. It is greyed out when the city or its
  // country was not found.
  kit::SetInteractable(BuildText->object()->parent(), club != nullptr, kit::Tone::Positive);
  if (!club) {
    for (ui::Text* t : {NameText, SeatText, TyconText, PlayerText}) t->SetText("");
    return;
  }
  NameText->SetText(DescribeTool::GetNameDesc(club->Name()));
  SeatText->SetText(screen::SeatLine(club->CityData()));
  TyconText->SetText(screen::OwnerLine(*club));
  PlayerText->SetText(screen::LabelValue("StdPlayer", club->StdPlayer()));
  OfferSlider->SetValue(static_cast<float>(ratio));
  // Called directly, so the cost is right even if setting the slider to the value it already has
  // reports no change.
  ShowCost();
}

void ClubBuild::ShowCost() {
  const ::CntryData* u = club ? club->UnionData() : nullptr;
  kit::SetCost(CostForm, screen::Money(assoc::Share(u ? u->Money() : 0, ratio)), screen::Money(Power()));
}

void ClubBuild::OnValueChange() {
  // The cast drops any fraction: 12.9 becomes 12.
  ratio = static_cast<int>(OfferSlider->value());
  ShowCost();
}

void ClubBuild::OnBuildClick() {
  ::CntryData* u = club ? club->UnionData() : nullptr;
  if (!u) return;
  const int power = Power();
  // Checked before anything is changed, so a refusal leaves the proposal and the screen as they
  // were and the player can try later.
  if (u->Power() < power) {
    screen::Toast(DescribeTool::GetErrorDesc(ErrorType::NoPower));
    return;
  }
  // A share of the association's own money: no money check.
  const std::int64_t money = assoc::Share(u->Money(), ratio);
  // The share is worked out once, before AddMoney changes the sum it is taken from. With 5000 and
  // a ratio of 10, the club receives 500 and the association keeps 4500.
  club->Fiscal().AddIncome(money);
  u->AddMoney(-money);
  u->AddPower(-power);
  // Ownership passes to the manager here, so the capital is paid in beforehand and the steps below
  // use the returned pointer, not club.
  ClubData* added = assoc::Root().ClubMgr().Add(std::move(club));
  if (added) {
    // The window follows the country's rest periods on the day the club is founded.
    added->TrfWindow(0);
    if (u->CanTransfer()) added->TrfWindow(1);
    assoc::Root().AppendNote(u, "GameNote2010", {added->Name()});
  }
  screen::Toast(Get("ClubBuildTip"));
  Close();
}
