/*
 * Shows an association's people in four tabs over a single list, and leads from a row to the
 * profile, fostering or "PlayerNatise" screens. OnOpen builds four id lists sorted by impact; view
 * selects which of them Current returns, and both the row count and the row content are taken from
 * there. Rows look the person up again by id each time they are drawn. Callbacks from the opened
 * screens change the lists or redraw a row, after checking that the same tab is still showing.
 */
#include "screens/people/FigureControl.h"

#include <algorithm>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "screens/people/PeopleRow.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/people/CoachData.h"
#include "world/people/JudgeData.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/union/CntryData.h"

namespace ui = engine::ui;

namespace {

// Indexed by view, where 0 means no tab yet. The fourth tab repeats the player kind because its
// ids also come from the player registry.
constexpr int kKinds[5] = {FigureKindNone, FigureKindPlayer, FigureKindCoach, FigureKindJudge, FigureKindPlayer};

// Ids by impact, highest first; ties keep the registry's order.
template <class T>
std::vector<int> ByImpact(const std::vector<T*>& people) {
  // Sorts a copy of the pointers, so the caller's vector keeps its own order.
  std::vector<const T*> sorted(people.begin(), people.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const T* a, const T* b) { return a->Impact() > b->Impact(); });
  std::vector<int> ids;
  ids.reserve(sorted.size());
  for (const T* p : sorted) ids.push_back(p->ID());
  return ids;
}

void SortByImpact(std::vector<int>& ids) {
  ChiefData* chief = screen::Chief();
  if (!chief) return;
  std::vector<PlayerData*> people;
  for (int id : ids) {
    // Ids that no longer lead to a player are dropped from the list; without a chief the list is
    // left as it was.
    if (PlayerData* p = chief->PlayerMgr().GetData(id)) people.push_back(p);
  }
  ids = ByImpact(people);
}

}  // namespace

FormControl* FigureControl::Build(engine::Object* parent) {
  auto* s = BuildForm<FigureControl>(parent, "FigureControl");
  s->ChoseColor = kit::colors::ChoseColor;
  s->NormalColor = kit::colors::NormalColor;
  screen::Panel p = screen::BuildPanel(s->object(), 1180 - 88, true, {});
  s->TitleText = p.title;
  const float w = kit::kPanelWidth;
  engine::Ref<FigureControl> self(s);
  // Holds the addresses of the button fields, so the loop can both create each button and store it
  // in its own member.
  engine::Object** tabs[4] = {&s->PlayerBtn, &s->CoachBtn, &s->JudgeBtn, &s->NatiseBtn};
  const char* names[4] = {"PlayerBtn", "CoachBtn", "JudgeBtn", "NatiseBtn"};
  for (int i = 0; i < 4; ++i) {
    *tabs[i] = kit::ButtonNode(p.content, names[i], "", static_cast<float>(i) * w / 4, 0, w / 4, kit::kTabHeight,
                               kit::Tone::Neutral)
                   ->object();
    // Tabs count from 1, since view 0 stands for none; the copy gives each handler its own number.
    const int tab = i + 1;
    screen::Bind(*tabs[i], [self, tab] {
      if (self) self->Select(tab);
    });
  }
  const float top = kit::kTabHeight + kit::kStep;
  s->ItemPanel = kit::Node("ItemPanel", p.content, 0, top, w, p.content_h - top);
  s->list_ = kit::ListView::Build(s->ItemPanel, "List", screen::kPeopleRowH,
                                  [w](engine::Object* row) { screen::BuildPeopleRow(row, w, "Level", true); });
  s->EmptyText = screen::Label(p.content, "EmptyText", kit::kMargin, top + 2 * kit::kStep, w - 2 * kit::kMargin, 200,
                               kit::type::Body, kit::colors::TextSecondary, ui::TextAlign::Center);
  return s;
}

void FigureControl::OnInit() {
  screen::SetText(TitleText, LanguageTool::Get("FigureDesc"));
  screen::SetText(PlayerBtn, "Text", LanguageTool::Get("PlayerDesc"));
  screen::SetText(CoachBtn, "Text", LanguageTool::Get("CoachDesc"));
  screen::SetText(JudgeBtn, "Text", LanguageTool::Get("JudgeDesc"));
  screen::SetText(NatiseBtn, "Text", LanguageTool::Get("CanNatise"));
  // The list's own empty line stays unused: the screen's EmptyText says it per tab.
  list_->SetEmptyText(std::string());
}

void FigureControl::OnOpen() {
  player_list.clear();
  coach_list.clear();
  judge_list.clear();
  natise_list.clear();
  ChiefData* chief = screen::Chief();
  const int id = screen::ArgInt(show_param.get(), "data", 0);
  const CntryData* c = chief ? chief->CntryMgr().GetData(id) : nullptr;
  if (!c) engine::Log::Error("\"FigureControl\" names association " + std::to_string(id) + ", which does not exist");
  if (c) {
    player_list = ByImpact(c->Players());
    coach_list = ByImpact(c->Coachs());
    judge_list = ByImpact(c->Judges());
    std::vector<PlayerData*> others;
    // These players are found by scanning the whole registry for those whose Other() is this
    // association, so the cost grows with all players and not just with the association's own.
    for (const auto& [pid, p] : chief->PlayerMgr().Datas()) {
      if (p->Other() == id) others.push_back(p.get());
    }
    natise_list = ByImpact(others);
  }
  // No tab has number 0, so Select does not turn the first tab away as already chosen when the
  // screen is opened again, and the new lists get drawn.
  view = 0;
  OnPlayerClick();
}

const std::vector<int>& FigureControl::Current() const {
  switch (view) {
    case 2:
      return coach_list;
    case 3:
      return judge_list;
    case 4:
      return natise_list;
    default:
      return player_list;
  }
}

void FigureControl::Select(int tab) {
  // A click on the current tab changes nothing and does not refill the list.
  if (view == tab) return;
  view = tab;
  engine::Object* tabs[4] = {PlayerBtn, CoachBtn, JudgeBtn, NatiseBtn};
  for (int i = 0; i < 4; ++i) kit::Paint(tabs[i], i + 1 == tab ? ChoseColor : NormalColor);
  Show();
}

void FigureControl::Show() {
  const std::size_t count = Current().size();
  engine::Ref<FigureControl> self(this);
  list_->Show(count, [self](engine::Object* row, std::size_t index) {
    if (self) self->ShowData(row, index);
  });
  // Indexed by view like kKinds; the first two entries are equal because Current treats view 0 as
  // the player tab.
  static const char* const kEmpty[5] = {"EmptyDesc2", "EmptyDesc2", "EmptyDesc3", "EmptyDesc4", "EmptyDesc5"};
  screen::SetText(EmptyText, LanguageTool::Get(kEmpty[view]));
  EmptyText->object()->SetActive(count == 0);
}

void FigureControl::ShowData(engine::Object* row, std::size_t index) {
  const std::vector<int>& ids = Current();
  ChiefData* chief = screen::Chief();
  const int kind = kKinds[view];
  // An index past the end becomes id 0 and goes through the same lookup; if no figure is found the
  // row is blanked.
  const int id = index < ids.size() ? ids[index] : 0;
  FigureData* f = chief ? screen::FigureOf(*chief, kind, id) : nullptr;
  if (!f) {
    screen::BlankPeopleRow(row, index);
    // Clears the click too, so a reused row does not open the profile of the person it showed
    // before.
    screen::Bind(row, nullptr);
    return;
  }
  screen::FillPeopleRow(row, index, *f, screen::LevelLine(*f));
  const bool natise = view == 4;
  engine::Ref<FigureControl> self(this);
  if (natise) {
    screen::SetOprt(row, LanguageTool::Get("NatiseDesc"));
  } else {
    // Fostering is offered only while CA is below PA: 70 of 80 gets the caption, 80 of 80 gets an
    // empty one.
    screen::SetOprt(row, f->CA() < f->PA() ? LanguageTool::Get("FosterDesc") : std::string());
  }
  if (engine::Object* oprt = row->FindChild("Oprt")) {
    screen::Bind(oprt, [self, natise, kind, id, index] {
      if (!self) return;
      if (natise) {
        self->OnNatise(id);
      } else {
        self->OnFoster(kind, id, index);
      }
    });
  }
  // Indexed by kind, which relies on the player, coach and judge kinds being 1, 2 and 3 in that
  // order. The entries are string literals, so the captured pointer stays valid for as long as the
  // handler does.
  static const char* const kProfiles[4] = {"", "PlayerControl", "CoachControl", "JudgeControl"};
  const char* profile = kProfiles[kind];
  screen::Bind(row, [profile, id] {
    auto param = JsonObject::Make();
    param->Set("data", id);
    FormRegistry::Instance().Open(profile, std::move(param));
  });
}

void FigureControl::OnFoster(int kind, int id, std::size_t index) {
  auto param = JsonObject::Make();
  param->Set("data", id);
  param->Set("kind", kind);
  engine::Ref<FigureControl> self(this);
  // The index has a meaning only within this tab's list, so the tab is remembered and compared
  // before the row is redrawn.
  const int tab = view;
  FormRegistry::Instance().Open("FigureFoster", std::move(param), [self, tab, index] {
    // The row it was opened from shows the new ability, level and button.
    if (!self || self->view != tab) return;
    if (engine::Object* row = self->list_->RowOf(index)) self->ShowData(row, index);
  });
}

void FigureControl::OnNatise(int id) {
  auto param = JsonObject::Make();
  param->Set("data", id);
  engine::Ref<FigureControl> self(this);
  FormRegistry::Instance().Open("PlayerNatise", std::move(param), [self, id] {
    if (!self) return;
    ChiefData* chief = screen::Chief();
    const PlayerData* p = chief ? chief->PlayerMgr().GetData(id) : nullptr;
    // Coming back without the player having joined the master's side leaves both lists unchanged.
    if (!p || !p->OfMaster()) return;
    auto& n = self->natise_list;
    n.erase(std::remove(n.begin(), n.end(), id), n.end());
    self->player_list.push_back(id);
    // The id was added at the end, so it needs sorting into place; among players of equal impact
    // it comes last. This happens whichever tab is showing, so the player tab is right when next
    // selected.
    SortByImpact(self->player_list);
    if (self->view != 4) return;
    // His row goes; the rest stay where the player scrolled to.
    const float at = self->list_->View()->VerticalOffset();
    self->Show();
    self->list_->View()->SetVerticalOffset(at);
  });
}
