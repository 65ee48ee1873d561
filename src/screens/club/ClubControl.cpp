/*
 * Shows one club: its rank, level, finances, seat, league and owner, buttons to its coach and
 * ground, and its players by falling impact. Layout builds the empty nodes once, and OnOpen fills
 * them from the club id in show_param. The screen keeps ids between calls (data, coach_, players_)
 * and looks the objects up again when a row is filled or a button is pressed.
 */
#include "screens/club/ClubControl.h"

#include <algorithm>
#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/InfoRow.h"
#include "screens/common/ClubRow.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/match/MatchData.h"
#include "world/people/CoachData.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/place/FieldData.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kContent = 1092;
// The id of the team whose coach stands on the coach button.
constexpr int kMainTeam = 2;

}  // namespace

FormControl* ClubControl::Build(Object* parent) {
  auto* form = BuildForm<ClubControl>(parent, "ClubControl");
  form->Layout();
  return form;
}

void ClubControl::Layout() {
  kit::Modal m = kit::BuildModal(object(), {.title = "", .content_height = kContent, .actions = {}, .closable = true});
  NameText = m.title;
  Object* c = m.content;
  const float lw = 310, lx = kit::kMargin, rx = 350, line = 36, w = kit::kPanelWidth - 2 * kit::kMargin;
  float top = 12;
  // Places a text at the running height top and moves down one line only when next is true, so a
  // pair shares a line by passing false first. It captures by reference, because top must change
  // for the code that follows.
  const auto text = [&](const char* name, float left, float width, bool next) {
    ui::Text* t = kit::Label(c, name, "", kit::type::Info, left, top, width, line);
    if (next) top += line;
    return t;
  };
  RankText = text("RankText", lx, lw, false);
  LevelText = text("LevelText", rx, lw, true);
  StateText = text("StateText", lx, lw, false);
  AbilityText = text("AbilityText", rx, lw, true);
  SeatText = text("SeatText", lx, w, true);
  MatchText = text("MatchText", lx, w, true);
  TyconText = text("TyconText", lx, w, true);
  FieldText = text("FieldText", lx, 0, false);
  for (ui::Text* t : {SeatText, MatchText, TyconText}) t->color = kit::colors::TextSecondary;
  // After five lines of 36 from 12, top is 192, so the picture starts at 120, level with
  // MatchText.
  IconImage = screen::Picture(c, "IconImage", 600, top - 2 * line, 48, 48, "Sprite/club");
  top += 8;
  CoachBtn = kit::ButtonNode(c, "OnCoachClick", "", lx, top, 420, kit::kPressMin, kit::Tone::Neutral, kit::type::Info);
  FieldBtn = kit::ButtonNode(c, "OnFieldClick", "", 460, top, 200, kit::kPressMin, kit::Tone::Neutral);
  kit::OnClick(CoachBtn->object(), [this] { OnCoachClick(); });
  kit::OnClick(FieldBtn->object(), [this] { OnFieldClick(); });
  top += kit::kPressMin + 16;
  // The list takes the height left over, less 48 for the closing hint: it ends at 1092 - 48 =
  // 1044, and CloseText runs from 1052 to 1084.
  Object* box = kit::Node("Players", c, kit::kMargin, top, w, kContent - top - 48);
  list_ = kit::ListView::Build(box, "ItemPanel", assoc::kInfoRowHeight,
                               [](Object* row) { assoc::BuildInfoRow(row, "Info", "Ability", "Level"); });
  ItemPanel = list_->object();
  EmptyText = kit::TextOf(ItemPanel->FindChild("EmptyDesc"));
  CloseText = kit::Label(c, "CloseText", "", kit::type::Info, kit::kMargin, kContent - 40, w, 32,
                         kit::colors::TextSecondary, ui::TextAlign::Center);
}

void ClubControl::OnInit() {
  EmptyText->SetText(Get("EmptyDesc2"));
  CloseText->SetText(Get("EmptyClose"));
}

// Looks the club up at each call; null for a negative or unknown id, which callers must test.
ClubData* ClubControl::Club() const { return data >= 0 ? assoc::Root().ClubMgr().GetData(data) : nullptr; }

void ClubControl::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", -1);
  const ClubData* c = Club();
  // Cleared before the club is checked, so an opening without a club keeps no players or coach
  // from the one before.
  players_.clear();
  coach_ = 0;
  if (!c) {
    // Without a club, each text is emptied and both buttons are greyed out and blanked, so nothing
    // of an earlier club can be read or pressed.
    for (ui::Text* t : {NameText, RankText, LevelText, StateText, AbilityText, SeatText, MatchText, TyconText})
      t->SetText("");
    kit::SetInteractable(CoachBtn->object(), false);
    kit::SetInteractable(FieldBtn->object(), false);
    kit::SetText(CoachBtn->object(), "");
    kit::SetText(FieldBtn->object(), "");
    list_->Show(0, nullptr);
    return;
  }
  NameText->SetText(DescribeTool::GetNameDesc(c->Name()));
  RankText->SetText(screen::LabelValue("WorldRank", c->Rank()));
  LevelText->SetText(assoc::RowName(ConfManager::Instance().ClubLevels, c->Level()) + "(" +
                     std::to_string(c->Impact()) + ")");
  StateText->SetText(screen::LabelValue("ClubFiscal", screen::Money(c->Fiscal().Money())));
  AbilityText->SetText(screen::LabelValue("ClubAbility", c->StdPlayer()));
  SeatText->SetText(screen::SeatLine(c->CityData()));
  const MatchData* league = c->MatchData();
  // A club without a league is described as playing in the amateur league.
  MatchText->SetText(Get("JoinDesc") + (league ? Get(league->Name()) : Get("AmateurLeag")));
  TyconText->SetText(screen::OwnerLine(*c));
  // The team and its coach may each be missing; either way coach_ becomes 0, the button is greyed
  // out and its text is empty.
  const TeamData* team = c->TeamMgr().GetData(kMainTeam);
  const CoachData* coach = team ? team->CoachData() : nullptr;
  coach_ = coach ? coach->ID() : 0;
  kit::SetInteractable(CoachBtn->object(), coach != nullptr);
  kit::SetText(CoachBtn->object(),
               coach ? screen::LabelValue("MainCoach", DescribeTool::GetNameDesc(coach->Name())) : std::string());
  // The ground button carries the ground's name; a club without a ground has nothing
  // to show there, so the button is greyed out and left blank.
  const FieldData* field = c->FieldData();
  kit::SetInteractable(FieldBtn->object(), field != nullptr);
  kit::SetText(FieldBtn->object(), field ? Get(field->Name()) : std::string());
  std::vector<PlayerData*> list = c->Players();
  // Orders a local copy, leaving the club's own list alone. The sort is stable, so players of
  // equal impact do not change places between openings.
  std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->Impact() > b->Impact(); });
  for (const PlayerData* p : list) players_.push_back(p->ID());
  // Row i belongs to players_[i], so the ids must stay in the sorted order for as long as the list
  // is shown.
  list_->Show(players_.size(), [this](Object* row, std::size_t i) {
    row->SetName("Item" + std::to_string(i));
    if (const PlayerData* p = assoc::Root().PlayerMgr().GetData(players_[i])) ShowData(row, *p);
  });
}

void ClubControl::ShowData(Object* row, const PlayerData& p) {
  // The level may not be found in the configuration; its column is then left empty.
  const FigureLevel* level = ConfManager::Instance().FigureLevels.Find(p.Level());
  assoc::FillInfoRow(row, screen::HeadSprite(p.Icon()),
                     {{"Name", DescribeTool::GetNameDesc(p.Name())},
                      {"Info", screen::InfoLine(p)},
                      {"Ability", screen::AbilityLine(p)},
                      {"Level", level ? Get(level->name) : std::string()}});
  const int id = p.ID();
  // Set again with each filling, so a press opens the player the row shows now; the id is copied
  // because p is only a reference for this call.
  kit::OnClick(row, [id] { FormRegistry::Instance().Open("PlayerControl", assoc::DataParam(id)); });
}

// Asks for the ground at the moment of the press and does nothing if the club or its ground is no
// longer there.
void ClubControl::OnFieldClick() {
  const ClubData* c = Club();
  const FieldData* field = c ? c->FieldData() : nullptr;
  if (!field) return;
  FormRegistry::Instance().Open("FieldControl", assoc::DataParam(field->ID()));
}

void ClubControl::OnCoachClick() {
  // 0 stands for no coach, as set in OnOpen.
  if (coach_ != 0) FormRegistry::Instance().Open("CoachControl", assoc::DataParam(coach_));
}
