#include "screens/union/UnionControl.h"

#include <algorithm>
#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "framework/ButtonEx.h"
#include "screens/assoc/AssocText.h"
#include "shell/FormRegistry.h"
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

void BuildRow(Object* row) {
  row->AddComponent<ui::Button>();
  parts::PictureRow(row, 640, {"Info1", "Info2", "Info3"}, nullptr);
}

void Fill(Object* row, std::string sprite, std::string name, std::string i1, std::string i2, std::string i3) {
  row->Find("Icon/Image")->GetComponent<ui::Image>()->sprite = std::move(sprite);
  row->Find("Name")->GetComponent<ui::Text>()->SetText(std::move(name));
  row->Find("Info1")->GetComponent<ui::Text>()->SetText(std::move(i1));
  row->Find("Info2")->GetComponent<ui::Text>()->SetText(std::move(i2));
  row->Find("Info3")->GetComponent<ui::Text>()->SetText(std::move(i3));
}

void OnPress(Object* row, std::string screen, int id) {
  ButtonEx::Setup(row->GetComponent<ui::Button>(), [screen = std::move(screen), id] {
    FormRegistry::Instance().Open(screen, assoc::DataParam(id));
  });
}

const char* ProfileOf(int type) {
  switch (type) {
    case FigureKindPlayer: return "PlayerControl";
    case FigureKindCoach: return "CoachControl";
    default: return "JudgeControl";
  }
}

FormRegistrar reg("UnionControl", [](Object* parent) -> FormControl* {
  auto* form = BuildForm<UnionControl>(parent, "UnionControl");
  form->Build();
  return form;
});

}  // namespace

void UnionControl::Build() {
  parts::Panel p = parts::BuildPanel(this, 1180, false);
  TitleText = p.title;
  Object* c = p.content;
  ui::Button** tabs[] = {&CntryBtn, &FigureBtn, &MatchBtn, &ClubBtn};
  const char* names[] = {"CntryBtn", "FigureBtn", "MatchBtn", "ClubBtn"};
  const float w = 640.0f / 4;
  for (int i = 0; i < 4; ++i) {
    *tabs[i] = parts::Press(c, names[i], 20 + w * i, 8, w - 4, kTabHeight, NormalColor);
    const int v = i + 1;
    ButtonEx::Setup(*tabs[i], [this, v] { ShowView(v); });
  }
  ItemPanel = parts::List(c, "ItemPanel", 20, 8 + kTabHeight + 8, 640, p.content_height - kTabHeight - 32);
  parts::Template(ItemPanel, kRowHeight, BuildRow);
  rows_.Attach(ItemPanel, kRowHeight);
}

void UnionControl::OnInit() {
  parts::PressText(CntryBtn)->SetText(Get("CntryDesc"));
  parts::PressText(FigureBtn)->SetText(Get("FigureDesc"));
  parts::PressText(MatchBtn)->SetText(Get("MatchDesc"));
  parts::PressText(ClubBtn)->SetText(Get("ClubDesc"));
}

void UnionControl::OnOpen() {
  data = assoc::ParamInt(show_param, "data").value_or(-1);
  const UnionData* u = data >= 0 ? assoc::Root().UnionMgr().GetData(data) : nullptr;
  cntry_list.clear();
  figure_list.clear();
  match_list1.clear();
  match_list2.clear();
  club_list.clear();
  if (u) FillLists(*u);
  view = 0;
  TitleText->SetText(u ? assoc::RowName(ConfManager::Instance().UnionItems, u->Union()) : std::string());
  OnCntryClick();
}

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
  std::stable_sort(cntry_list.begin(), cntry_list.end(), [](auto* a, auto* b) { return a->Rank() < b->Rank(); });
  std::stable_sort(figure_list.begin(), figure_list.end(), [](auto* a, auto* b) {
    if (a->Type() != b->Type()) return a->Type() < b->Type();
    return a->Impact() > b->Impact();
  });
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
  ui::Button* tabs[] = {CntryBtn, FigureBtn, MatchBtn, ClubBtn};
  for (int i = 0; i < 4; ++i)
    tabs[i]->object()->GetComponent<ui::Image>()->color = (i + 1 == v) ? ChoseColor : NormalColor;
  switch (v) {
    case 1:
      rows_.Show(cntry_list.size(), [this](Object* row, std::size_t i) { ShowData(row, *cntry_list[i]); });
      break;
    case 2:
      rows_.Show(figure_list.size(), [this](Object* row, std::size_t i) { ShowData(row, *figure_list[i]); });
      break;
    case 3:
      rows_.Show(match_list1.size() + match_list2.size(), [this](Object* row, std::size_t i) {
        if (i < match_list1.size()) {
          ShowData(row, *match_list1[i], true);
        } else {
          ShowData(row, *match_list2[i - match_list1.size()], false);
        }
      });
      break;
    default:
      rows_.Show(club_list.size(), [this](Object* row, std::size_t i) { ShowData(row, *club_list[i]); });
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
  Fill(row, assoc::HeadSprite(f), DescribeTool::GetNameDesc(f.Name()) + "(" + assoc::KindText(f.Type()) + ")",
       Get("AbilityDesc") + ":" + std::to_string(f.CA()) + "/" + std::to_string(f.PA()),
       std::to_string(f.Age()) + Get("YearsDesc") + " " + assoc::PlaceName(f) + " " +
           (c ? Get(c->Name()) : std::string()),
       assoc::RowName(ConfManager::Instance().FigureLevels, f.Level()) + "(" + std::to_string(f.Impact()) + ")");
  OnPress(row, ProfileOf(f.Type()), f.ID());
}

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
