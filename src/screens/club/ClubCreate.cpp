#include "screens/club/ClubCreate.h"

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ClubRow.h"
#include "screens/common/Kit.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/season/cntry/CntrySeason.h"

namespace ui = engine::ui;

FormControl* ClubCreate::Build(engine::Object* parent) {
  auto* s = BuildForm<ClubCreate>(parent, "ClubCreate");
  kit::Panel p = kit::BuildPanel(s->object(), 88 + 420 + 112, false, false, nullptr);
  p.title->object()->SetName("NameText");
  s->NameText = p.title;
  const float w = kit::kPanelW - 2 * kit::kMargin;
  kit::Picture("IconImage", p.content, kit::kMargin, 24, 112, 112, "Sprite/club");
  const float x = kit::kMargin + 112 + 24;
  s->SeatText = kit::Label("SeatText", p.content, x, 24, kit::kPanelW - x - kit::kMargin, 40, kit::kBodySize);
  s->TyconText = kit::Label("TyconText", p.content, x, 64, kit::kPanelW - x - kit::kMargin, 40, kit::kBodySize);
  s->PlayerText = kit::Label("PlayerText", p.content, x, 104, kit::kPanelW - x - kit::kMargin, 40, kit::kInfoSize,
                             ui::TextAlign::Left, kit::colour::kSecondary);
  s->TipsText = kit::Label("TipsText", p.content, kit::kMargin, 176, w, 200, kit::kBodySize, ui::TextAlign::Center,
                           kit::colour::kHonour);
  s->LeftButton = kit::ActionButton(p, "LeftButton", 0, 2, kit::colour::kNegative);
  s->RightButton = kit::ActionButton(p, "RightButton", 1, 2, kit::colour::kPositive);
  engine::Ref<ClubCreate> self(s);
  s->LeftButton->onClick.Add([self] {
    if (self) self->OnLeftClick();
  });
  s->RightButton->onClick.Add([self] {
    if (self) self->OnRightClick();
  });
  return s;
}

ClubData* ClubCreate::Proposal() const {
  ChiefData* chief = screen::Chief();
  if (!chief) return nullptr;
  auto* held = chief->ClubMgr().Pends().Find(id_);
  return held && *held ? held->get() : nullptr;
}

void ClubCreate::OnOpen() {
  id_ = screen::ArgInt(show_param.get(), "id", 0);
  kit::SetButton(LeftButton, LanguageTool::Get("RefuseDesc"));
  kit::SetText(TipsText, LanguageTool::Get("ClubCreateTip"));
  const ClubData* club = Proposal();
  open_ = club != nullptr;
  kit::SetButton(RightButton, LanguageTool::Get("AgreeDesc"), open_);
  if (!club) {
    engine::Log::Error("\"ClubCreate\" names club " + std::to_string(id_) + ", which is not proposed");
    for (ui::Text* t : {NameText, SeatText, TyconText, PlayerText}) kit::SetText(t, std::string());
    return;
  }
  kit::SetText(NameText, DescribeTool::GetNameDesc(club->Name()));
  kit::SetText(SeatText, screen::SeatLine(club->CityData()));
  kit::SetText(TyconText, screen::OwnerLine(*club));
  kit::SetText(PlayerText, screen::LabelValue("StdPlayer", club->StdPlayer()));
}

void ClubCreate::OnLeftClick() { Close(); }

void ClubCreate::OnRightClick() {
  if (!open_) return;
  open_ = false;
  ChiefData* chief = screen::Chief();
  if (ClubData* added = CntrySeason::AcceptClub(*chief, id_)) {
    chief->AppendNote(added->UnionData(), "GameNote2010", {added->Name()});
  }
  Close();
}

void ClubCreate::OnClose() {
  // Refused, by its button or by any other close: the proposal leaves its holder.
  if (!open_) return;
  open_ = false;
  if (ChiefData* chief = screen::Chief()) CntrySeason::RefuseClub(*chief, id_);
}
