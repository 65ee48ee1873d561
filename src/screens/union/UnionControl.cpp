/*
 * Shows one association in four tabs that share a single list. Opening the form reads the
 * association's id, gathers and sorts five lists of pointers and selects the first tab; a press on
 * another tab then points the list at other vectors. Rows are drawn from the vectors by index, so
 * the vectors must keep their contents while a tab is shown. A pressed row opens the item's own
 * screen by its id.
 */
#include "screens/union/UnionControl.h"

#include <algorithm>
#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/InfoRow.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/match/MatchData.h"
#include "world/people/CoachData.h"
#include "world/people/FigureData.h"
#include "world/people/JudgeData.h"
#include "world/people/PlayerData.h"
#include "world/union/CntryData.h"
#include "world/union/UnionData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kRowHeight = 112;
constexpr float kTabHeight = 72;

void BuildRow(Object* row) { assoc::BuildInfoRow(row, "Info1", "Info2", "Info3"); }

void Fill(Object* row, std::string sprite, std::string name, std::string i1, std::string i2, std::string i3) {
  assoc::FillInfoRow(row, sprite, {{"Name", name}, {"Info1", i1}, {"Info2", i2}, {"Info3", i3}});
}

// The handler runs after this call has returned, so it owns the screen name and keeps the item's
// id, not a pointer to the item.
void OnPress(Object* row, std::string screen, int id) {
  kit::OnClick(row, [screen = std::move(screen), id] {
    FormRegistry::Instance().Open(screen, assoc::DataParam(id));
  });
}

}  // namespace

FormControl* UnionControl::Build(Object* parent) {
  auto* form = BuildForm<UnionControl>(parent, "UnionControl");
  form->Layout();
  return form;
}

// Has to run before OnInit and OnOpen, which write through the button, title and list pointers set
// here.
void UnionControl::Layout() {
  const float content = kit::kPanelMaxHeight - kit::kTitleBarHeight;
  kit::Modal m = kit::BuildModal(object(), {.title = "", .content_height = content, .actions = {}, .closable = true});
  TitleText = m.title;
  Object* c = m.content;
  // Tab indexes start at 0 and views at 1, since view 0 means that no tab is shown yet.
  tabs_ = kit::TabBar::Build(c, "Tabs", 0, kit::kPanelWidth, {"", "", "", ""}, [this](int i) { ShowView(i + 1); });
  ui::Button** tabs[] = {&CntryBtn, &FigureBtn, &MatchBtn, &ClubBtn};
  const char* names[] = {"CntryBtn", "FigureBtn", "MatchBtn", "ClubBtn"};
  for (int i = 0; i < 4; ++i) {
    tabs_->Tab(i)->SetName(names[i]);
    *tabs[i] = tabs_->Tab(i)->GetComponent<ui::Button>();
  }
  // The list starts one step below the tabs and its height leaves out two steps, so it ends one
  // step above the bottom of the content.
  Object* box = kit::Node("List", c, kit::kMargin, kit::kTabHeight + kit::kStep, kit::kPanelWidth - 2 * kit::kMargin,
                          content - kit::kTabHeight - 2 * kit::kStep);
  list_ = kit::ListView::Build(box, "ItemPanel", kRowHeight, BuildRow);
  ItemPanel = list_->object();
}

void UnionControl::OnInit() {
  kit::SetText(CntryBtn->object(), Get("CntryDesc"));
  kit::SetText(FigureBtn->object(), Get("FigureDesc"));
  kit::SetText(MatchBtn->object(), Get("MatchDesc"));
  kit::SetText(ClubBtn->object(), Get("ClubDesc"));
}

// An id that is absent or yields no association leaves the title and the lists empty, and the form
// still opens on its first tab.
void UnionControl::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", -1);
  const UnionData* u = data >= 0 ? assoc::Root().UnionMgr().GetData(data) : nullptr;
  cntry_list.clear();
  figure_list.clear();
  match_list1.clear();
  match_list2.clear();
  club_list.clear();
  if (u) FillLists(*u);
  // ShowView ignores the view already shown, so without this reset a form reopened on the country
  // tab would keep the rows of the association before it.
  view = 0;
  TitleText->SetText(u ? assoc::RowName(ConfManager::Instance().UnionItems, u->Union()) : std::string());
  OnCntryClick();
}

// Walks the member countries once and collects what belongs to each; a member id without country
// data adds nothing. The lists must be empty on entry, because apart from match_list1 they are
// only appended to.
void UnionControl::FillLists(const UnionData& u) {
  ChiefData& root = assoc::Root();
  match_list1 = u.Matchs();
  for (int id : u.MemberSet()) {
    CntryData* c = root.CntryMgr().GetData(id);
    if (!c) continue;
    cntry_list.push_back(c);
    for (auto* p : c->Players()) figure_list.push_back(p);
    for (auto* p : c->Coachs()) figure_list.push_back(p);
    for (auto* p : c->Judges()) figure_list.push_back(p);
    for (auto* m : c->Matchs()) match_list2.push_back(m);
    for (auto* k : c->Members()) club_list.push_back(k);
  }
  // The lowest rank number comes first; equal ranks keep the order in which they were collected.
  std::stable_sort(cntry_list.begin(), cntry_list.end(), [](auto* a, auto* b) { return a->Rank() < b->Rank(); });
  // Type goes before impact: a person of type 1 with impact 10 stands before one of type 2 with
  // impact 90, while inside one type 90 comes before 10.
  std::stable_sort(figure_list.begin(), figure_list.end(), [](auto* a, auto* b) {
    if (a->Type() != b->Type()) return a->Type() < b->Type();
    return a->Impact() > b->Impact();
  });
  // Here the higher MainEnum leads, and impact, again falling, decides only between equals.
  std::stable_sort(match_list1.begin(), match_list1.end(), [](auto* a, auto* b) {
    if (a->MainEnum() != b->MainEnum()) return a->MainEnum() > b->MainEnum();
    return a->Impact() > b->Impact();
  });
  std::stable_sort(match_list2.begin(), match_list2.end(), [](auto* a, auto* b) { return a->Rank() < b->Rank(); });
  std::stable_sort(club_list.begin(), club_list.end(), [](auto* a, auto* b) { return a->Rank() < b->Rank(); });
}

void UnionControl::ShowView(int v) {
  if (v == view) return;
  view = v;
  tabs_->SetSelected(v - 1);
  // Rows are named by item, so each has a path of its own.
  const auto fill = [](auto draw) {
    // draw is copied into the returned function because the parameter is gone once fill returns.
    return [draw](Object* row, std::size_t i) {
      row->SetName("Item" + std::to_string(i));
      draw(row, i);
    };
  };
  switch (v) {
    case 1:
      list_->Show(cntry_list.size(), fill([this](Object* row, std::size_t i) { ShowData(row, *cntry_list[i]); }));
      break;
    case 2:
      list_->Show(figure_list.size(), fill([this](Object* row, std::size_t i) { ShowData(row, *figure_list[i]); }));
      break;
    case 3:
      // One run of indexes covers both lists: with 3 own competitions and 5 of the members there
      // are 8 rows, 0 to 2 come from match_list1, and row 3 is match_list2[0].
      list_->Show(match_list1.size() + match_list2.size(), fill([this](Object* row, std::size_t i) {
        if (i < match_list1.size()) {
          ShowData(row, *match_list1[i], true);
        } else {
          ShowData(row, *match_list2[i - match_list1.size()], false);
        }
      }));
      break;
    default:
      list_->Show(club_list.size(), fill([this](Object* row, std::size_t i) { ShowData(row, *club_list[i]); }));
      break;
  }
}

void UnionControl::ShowData(Object* row, const CntryData& c) {
  Fill(row, "Sprite/cntry", Get(c.Name()), Get("StdPlayer") + ":" + std::to_string(c.StdPlayer()),
       assoc::RowName(ConfManager::Instance().CntryLevels, c.Level()) + "(" + std::to_string(c.Impact()) + ")",
       Get("WorldRank") + ":" + std::to_string(c.Rank()) + "(" + std::to_string(c.Score()) + ")");
  OnPress(row, "Cntry2Control", c.ID());
}

void UnionControl::ShowData(Object* row, const FigureData& f) {
  const CntryData* c = f.CntryData();
  Fill(row, screen::HeadSprite(f.Icon()), DescribeTool::GetNameDesc(f.Name()) + "(" + assoc::FigureKindName(f.Type()) + ")",
       Get("AbilityDesc") + ":" + std::to_string(f.CA()) + "/" + std::to_string(f.PA()),
       std::to_string(f.Age()) + Get("YearsDesc") + " " + screen::KindText(f) + " " +
           (c ? Get(c->Name()) : std::string()),
       assoc::RowName(ConfManager::Instance().FigureLevels, f.Level()) + "(" + std::to_string(f.Impact()) + ")");
  OnPress(row, assoc::ProfileOf(f.Type()), f.ID());
}

// own tells the association's competitions from those of its members; the former show no world
// rank.
void UnionControl::ShowData(Object* row, const MatchData& m, bool own) {
  const UnionData* u = m.UnionData();
  Fill(row, "Sprite/match", DescribeTool::GetNameDesc(m.Name()), u ? Get(u->UnionName()) : std::string(),
       assoc::RowName(ConfManager::Instance().MatchLevels, m.Level()) + "(" + std::to_string(m.Impact()) + ")",
       own ? std::string() : Get("WorldRank") + ":" + std::to_string(m.Rank()));
  OnPress(row, "MatchControl", m.ID());
}

void UnionControl::ShowData(Object* row, const ClubData& k) {
  const CntryData* c = k.UnionData();
  Fill(row, "Sprite/club", DescribeTool::GetNameDesc(k.Name()), c ? Get(c->Name()) : std::string(),
       assoc::RowName(ConfManager::Instance().ClubLevels, k.Level()) + "(" + std::to_string(k.Impact()) + ")",
       Get("WorldRank") + ":" + std::to_string(k.Rank()));
  OnPress(row, "ClubControl", k.ID());
}
