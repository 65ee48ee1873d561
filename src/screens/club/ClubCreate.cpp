/*
 * Shows one proposed club and turns the player's answer into a single call on CntrySeason. OnOpen
 * reads the id and sets open_ only while the proposal is still held. Agreeing clears open_ before
 * it closes the form, so OnClose, which refuses whatever is still open, leaves an accepted club
 * alone. The refuse button therefore only has to close.
 */
#include "screens/club/ClubCreate.h"

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ClubRow.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/season/cntry/CntrySeason.h"

namespace ui = engine::ui;

FormControl* ClubCreate::Build(engine::Object* parent) {
  auto* s = BuildForm<ClubCreate>(parent, "ClubCreate");
  screen::Panel p = screen::BuildPanel(s->object(), 420, false,
                                       {{"LeftButton", kit::Tone::Negative}, {"RightButton", kit::Tone::Positive}},
                                       "NameText");
  s->NameText = p.title;
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  screen::Picture(p.content, "IconImage", kit::kMargin, 24, 112, 112, "Sprite/club");
  // The text column starts right of the 112 wide picture with a gap of 24. Its three lines of 40
  // run from 24 to 144, beside a picture that ends at 136.
  const float x = kit::kMargin + 112 + 24;
  s->SeatText = screen::Label(p.content, "SeatText", x, 24, kit::kPanelWidth - x - kit::kMargin, 40, kit::type::Body);
  s->TyconText = screen::Label(p.content, "TyconText", x, 64, kit::kPanelWidth - x - kit::kMargin, 40, kit::type::Body);
  s->PlayerText = screen::Label(p.content, "PlayerText", x, 104, kit::kPanelWidth - x - kit::kMargin, 40, kit::type::Info, kit::colors::TextSecondary, ui::TextAlign::Left);
  s->TipsText = screen::Label(p.content, "TipsText", kit::kMargin, 176, w, 200, kit::type::Body, kit::colors::Honours, ui::TextAlign::Center);
  s->LeftButton = p.actions[0];
  s->RightButton = p.actions[1];
  screen::Bind(s->LeftButton, s, &ClubCreate::OnLeftClick);
  screen::Bind(s->RightButton, s, &ClubCreate::OnRightClick);
  return s;
}

// Looks the proposal up by id on each call instead of keeping a pointer. Null stands for three
// cases: no chief, an id that is not pending, or an empty holder. The result is a borrowed
// pointer; the holder keeps the club.
ClubData* ClubCreate::Proposal() const {
  ChiefData* chief = screen::Chief();
  if (!chief) return nullptr;
  auto* held = chief->ClubMgr().Pends().Find(id_);
  return held && *held ? held->get() : nullptr;
}

void ClubCreate::OnOpen() {
  id_ = screen::ArgInt(show_param.get(), "id", 0);
  screen::SetButton(LeftButton, LanguageTool::Get("RefuseDesc"));
  screen::SetText(TipsText, LanguageTool::Get("ClubCreateTip"));
  const ClubData* club = Proposal();
  open_ = club != nullptr;
  screen::SetButton(RightButton, LanguageTool::Get("AgreeDesc"), open_);
  if (!club) {
    engine::Log::Error("\"ClubCreate\" names club " + std::to_string(id_) + ", which is not proposed");
    for (ui::Text* t : {NameText, SeatText, TyconText, PlayerText}) screen::SetText(t, std::string());
    return;
  }
  screen::SetText(NameText, DescribeTool::GetNameDesc(club->Name()));
  screen::SetText(SeatText, screen::SeatLine(club->CityData()));
  screen::SetText(TyconText, screen::OwnerLine(*club));
  screen::SetText(PlayerText, screen::LabelValue("StdPlayer", club->StdPlayer()));
}

void ClubCreate::OnLeftClick() { Close(); }

void ClubCreate::OnRightClick() {
  if (!open_) return;
  // Cleared before Close, or OnClose would go on to refuse the club just accepted. It also makes a
  // second press stop at the check above.
  open_ = false;
  ChiefData* chief = screen::Chief();
  if (ClubData* added = CntrySeason::AcceptClub(*chief, id_)) {
    chief->AppendNote(added->UnionData(), "GameNote2010", {added->Name()});
  }
  Close();
}

// Reads open_ as "not answered yet", so an accepted proposal or an empty screen passes through
// without a call.
void ClubCreate::OnClose() {
  // Refused, by its button or by any other close: the proposal leaves its holder.
  if (!open_) return;
  open_ = false;
  if (ChiefData* chief = screen::Chief()) CntrySeason::RefuseClub(*chief, id_);
}
