/*
 * Shows an association's national teams, one kind per tab, with formation, strength, coach and
 * line-up. OnOpen stores the association's id, resets the tab and calls OnAdultClick; Select
 * repaints the tabs, then has ShowInfo fill the upper part and ShowTeam the list of players. The
 * button beside the coach opens "CoachRecruit" or "CoachDismiss", with a callback that runs
 * ShowInfo again. Teams, coaches and players are looked up anew for each drawing, and view holds
 * the number of the chosen tab, 0 for none.
 */
#include "screens/team/TeamsControl.h"

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "screens/people/PeopleRow.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/people/CoachData.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace ui = engine::ui;

namespace {

// Tab number → team kind.
constexpr int kKinds[5] = {0, 1, 17, 20, 23};

// A place without a configuration row gives an empty name, so the line-up row still appears;
// TeamKindName treats an unknown kind the same way.
std::string PlaceName(int place) {
  const PlayerPlace* row = ConfManager::Instance().PlayerPlaces.Find(place);
  return row ? LanguageTool::Get(row->name) : std::string();
}

std::string TeamKindName(int kind) {
  const TeamKind* row = ConfManager::Instance().TeamKind1s.Find(kind);
  return row ? LanguageTool::Get(row->name) : std::string();
}

}  // namespace

FormControl* TeamsControl::Build(engine::Object* parent) {
  auto* s = BuildForm<TeamsControl>(parent, "TeamsControl");
  s->ChoseColor = kit::colors::ChoseColor;
  s->NormalColor = kit::colors::NormalColor;
  screen::Panel p = screen::BuildPanel(s->object(), 1180 - 88, true, {});
  s->TitleText = p.title;
  const float w = kit::kPanelWidth;
  engine::Ref<TeamsControl> self(s);
  // Three tabs share the row; the under-23 tab has its place but is never shown.
  struct TabSpec {
    // Address of the form's member, so the loop can store each button it makes in the right field.
    engine::Object** field;
    const char* name;
    int tab;
    // The position from the left, independent of the tab number: the under-20 button is tab 3 but
    // stands in slot 1, which it shares with the hidden under-23 button.
    int slot;
  } tabs[4] = {{&s->AdultBtn, "AdultBtn", 1, 0}, {&s->U23Btn, "U23Btn", 4, 1}, {&s->U20Btn, "U20Btn", 3, 1},
               {&s->U17Btn, "U17Btn", 2, 2}};
  for (const TabSpec& t : tabs) {
    *t.field = kit::ButtonNode(p.content, t.name, "", static_cast<float>(t.slot) * w / 3, 0, w / 3, kit::kTabHeight,
                               kit::Tone::Neutral)
                   ->object();
    // Copied out because the tabs array ends with Build, while the handler runs later.
    const int tab = t.tab;
    screen::Bind(*t.field, [self, tab] {
      if (self) self->Select(tab);
    });
  }
  const float lw = w - 2 * kit::kMargin;
  float y = kit::kTabHeight + kit::kGroupGap;
  s->FormaText = screen::Label(p.content, "FormaText", kit::kMargin, y, lw, 40, kit::type::Body);
  y += 44;
  s->AttackText = screen::Label(p.content, "AttackText", kit::kMargin, y, lw / 2, 40, kit::type::Body);
  s->DefendText = screen::Label(p.content, "DefendText", kit::kMargin + lw / 2, y, lw / 2, 40, kit::type::Body);
  y += 44 + kit::kStep;
  const float handle_w = 200;
  s->CoachText = kit::Node("CoachText", p.content, kit::kMargin, y, lw - handle_w - kit::kGroupGap, kit::kPressMin);
  // The coach's name is itself pressable; ShowInfo binds or clears what a press does.
  s->CoachText->AddComponent<ui::Button>()->transition = false;
  screen::Label(s->CoachText, "Text", 0, (kit::kPressMin - 40) / 2, lw - handle_w - kit::kGroupGap, 40,
                kit::type::Body, kit::colors::Honours);
  s->HandleBtn = kit::ButtonNode(p.content, "HandleBtn", "", w - kit::kMargin - handle_w, y, handle_w, kit::kPressMin,
                                 kit::Tone::Positive)
                     ->object();
  y += kit::kPressMin + kit::kGroupGap;
  // The list takes whatever height is left below the rows above, so a change to any of their
  // heights moves and resizes it through y.
  s->ItemPanel = kit::Node("ItemPanel", p.content, 0, y, w, p.content_h - y);
  kit::Paint(kit::Node("Rule", p.content, kit::kMargin, y - kit::kStep, lw, 2), kit::colors::NormalColor, false);
  s->list_ = kit::ListView::Build(s->ItemPanel, "List", screen::kPeopleRowH,
                                  [w](engine::Object* row) { screen::BuildPeopleRow(row, w, "Place", false); });
  s->EmptyText = screen::Label(p.content, "EmptyText", kit::kMargin, y + 2 * kit::kStep, lw, 200, kit::type::Body,
                               kit::colors::TextSecondary, ui::TextAlign::Center);
  return s;
}

void TeamsControl::OnInit() {
  main = LanguageTool::Get("MainPlace");
  sub = LanguageTool::Get("SubPlace");
  screen::SetText(EmptyText, LanguageTool::Get("EmptyDesc2"));
  // EmptyText carries the message for an empty line-up, so the list's own text is blanked;
  // otherwise two could appear at once.
  list_->SetEmptyText(std::string());
  screen::SetText(AdultBtn, "Text", TeamKindName(1));
  screen::SetText(U23Btn, "Text", TeamKindName(23));
  screen::SetText(U20Btn, "Text", TeamKindName(20));
  screen::SetText(U17Btn, "Text", TeamKindName(17));
}

void TeamsControl::OnOpen() {
  cntry = screen::ArgInt(show_param.get(), "data", 0);
  // Select does nothing for the tab already in view. Without this reset, reopening the form for
  // another association on the same tab would keep the old association's data.
  view = 0;
  U23Btn->SetActive(false);
  ChiefData* chief = screen::Chief();
  const CntryData* c = chief ? chief->CntryMgr().GetData(cntry) : nullptr;
  // An unknown association is only logged. The opening goes on, with an empty title, and the tab
  // shows its state for a missing team.
  if (!c) engine::Log::Error("\"TeamsControl\" names association " + std::to_string(cntry) + ", which does not exist");
  const CntryKind* kind = c ? ConfManager::Instance().CntryKinds.Find(c->Kind()) : nullptr;
  screen::SetText(TitleText, kind ? LanguageTool::Get(kind->team_name) : std::string());
  OnAdultClick();
}

// The result is null without a chief or without the association, so every caller tests it before
// use.
TeamData* TeamsControl::Team(int kind) const {
  ChiefData* chief = screen::Chief();
  CntryData* c = chief ? chief->CntryMgr().GetData(cntry) : nullptr;
  return c ? c->TeamMgr().GetData(kind) : nullptr;
}

void TeamsControl::Select(int tab) {
  if (view == tab) return;
  view = tab;
  // Slot 0 is a filler so that tab numbers index the array directly. The order has to match
  // kKinds: tab 2 is U17Btn here and kind 17 there.
  engine::Object* tabs[5] = {nullptr, AdultBtn, U17Btn, U20Btn, U23Btn};
  for (int i = 1; i <= 4; ++i) kit::Paint(tabs[i], i == tab ? ChoseColor : NormalColor);
  ShowInfo(kKinds[tab]);
  ShowTeam(kKinds[tab]);
}

void TeamsControl::ShowInfo(int kind) {
  const TeamData* t = Team(kind);
  engine::Ref<TeamsControl> self(this);
  if (!t) {
    // An association without a team of this kind: nothing to show or to act on.
    screen::SetText(FormaText, LanguageTool::Get("FormaDesc") + ":");
    screen::SetText(AttackText, LanguageTool::Get("AttackDesc") + ":");
    screen::SetText(DefendText, LanguageTool::Get("DefendDesc") + ":");
    screen::SetText(CoachText, "Text", std::string());
    // Without this a press on the now empty line would still open the coach of the tab shown
    // before.
    screen::Bind(CoachText, nullptr);
    HandleBtn->SetActive(false);
    return;
  }
  // Brings the button back after a tab without a team has hidden it.
  HandleBtn->SetActive(true);
  const FormaItem* forma = t->FormaRow();
  screen::SetText(FormaText, screen::LabelValue("FormaDesc", forma ? forma->name : std::string()));
  screen::SetText(AttackText, screen::LabelValue("AttackDesc", t->GetAttack()));
  screen::SetText(DefendText, screen::LabelValue("DefendDesc", t->GetDefend()));
  if (const CoachData* coach = t->CoachData()) {
    const int id = coach->ID();
    screen::SetText(CoachText, "Text", screen::LabelValue("MainCoach", DescribeTool::GetNameDesc(coach->Name())));
    // The handler keeps the id and not the coach's pointer, so it holds nothing that could dangle
    // if he leaves the registry before the press.
    screen::Bind(CoachText, [id] {
      auto param = JsonObject::Make();
      param->Set("data", id);
      FormRegistry::Instance().Open("CoachControl", std::move(param));
    });
    // One button serves both dismissal and recruiting, so caption, colour and handler have to
    // change together in each branch.
    screen::SetText(HandleBtn, "Text", LanguageTool::Get("DismissDesc"));
    kit::Paint(HandleBtn, kit::colors::Negative);
    // The kind is captured so that the press acts on the team this button was drawn for.
    screen::Bind(HandleBtn, [self, kind] {
      if (self) self->OnDismissClick(kind);
    });
  } else {
    screen::SetText(CoachText, "Text", std::string());
    screen::Bind(CoachText, nullptr);
    screen::SetText(HandleBtn, "Text", LanguageTool::Get("RecruitDesc"));
    kit::Paint(HandleBtn, kit::colors::Positive);
    screen::Bind(HandleBtn, [self, kind] {
      if (self) self->OnRecruitClick(kind);
    });
  }
}

void TeamsControl::ShowTeam(int kind) {
  lines_.clear();
  const TeamData* t = Team(kind);
  const FormaItem* forma = t ? t->FormaRow() : nullptr;
  if (t && forma) {
    const std::vector<int>& places = forma->places;
    // Two passes over the same places: all starters enter lines_ before the first substitute.
    for (const bool starters : {true, false}) {
      const OrderedMap<int, PlayerData*> lineup = starters ? t->MainPlayers() : t->SubPlayers();
      // Walks the formation from its last place to its first. The test comes before the decrement,
      // so with 11 places the body sees 10 down to 0, and with none it does not run, although the
      // index is unsigned.
      for (std::size_t i = places.size(); i-- > 0;) {
        // The line-up key is the position counted from 1, times 100, plus the place: index 2 with
        // place 7 gives 3 * 100 + 7 = 307. The position keeps two entries apart when a formation
        // uses the same place twice.
        const int key = static_cast<int>(i + 1) * 100 + places[i];
        const PlayerData* const* p = lineup.Find(key);
        // A line-up entry whose player the registry no longer holds gives no row.
        if (p && *p) lines_.push_back({(*p)->ID(), places[i], starters});
      }
    }
  }
  engine::Ref<TeamsControl> self(this);
  list_->Show(lines_.size(), [self](engine::Object* row, std::size_t index) {
    if (self) self->ShowData(row, index);
  });
  // The message appears when there is no team, no formation or no player found, since lines_ is
  // empty in each case.
  EmptyText->object()->SetActive(lines_.empty());
}

void TeamsControl::ShowData(engine::Object* row, std::size_t index) {
  ChiefData* chief = screen::Chief();
  // An index beyond the list gives a default Line instead of reading outside the vector.
  const Line line = index < lines_.size() ? lines_[index] : Line{};
  const PlayerData* p = chief ? chief->PlayerMgr().GetData(line.player) : nullptr;
  if (!p) {
    screen::BlankPeopleRow(row, index);
    screen::Bind(row, nullptr);
    return;
  }
  // The text names the part of the line-up and then the place, using the words OnInit fetched once
  // for all rows.
  screen::FillPeopleRow(row, index, *p, (line.main ? main : sub) + " " + PlaceName(line.place));
  const int id = p->ID();
  screen::Bind(row, [id] {
    auto param = JsonObject::Make();
    param->Set("data", id);
    FormRegistry::Instance().Open("PlayerControl", std::move(param));
  });
}

void TeamsControl::OnRecruitClick(int kind) {
  auto param = JsonObject::Make();
  param->Set("data", cntry);
  param->Set("team", kind);
  engine::Ref<TeamsControl> self(this);
  // Redrawing the upper part replaces the recruit button with the dismiss button once the team has
  // a coach.
  FormRegistry::Instance().Open("CoachRecruit", std::move(param), [self, kind] {
    if (self) self->ShowInfo(kind);
  });
}

void TeamsControl::OnDismissClick(int kind) {
  const TeamData* t = Team(kind);
  const CoachData* coach = t ? t->CoachData() : nullptr;
  // The coach may have left since the button was bound; then nothing opens.
  if (!coach) return;
  auto param = JsonObject::Make();
  // Here "data" is the coach, whereas OnRecruitClick passes the association under the same name.
  param->Set("data", coach->ID());
  engine::Ref<TeamsControl> self(this);
  FormRegistry::Instance().Open("CoachDismiss", std::move(param), [self, kind] {
    if (self) self->ShowInfo(kind);
  });
}
