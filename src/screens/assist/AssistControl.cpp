/*
 * Runs a form with two tabs, one holding sections of switches that edit the assistant's masks, the
 * other a list of questions and answers. Build makes the nodes and templates, OnInit sets the
 * fixed texts, and OnOpen enters the switch tab afresh. A tab click hides the old rows, takes rows
 * by child index, fills them and stacks them. Sizes flow upward: LayGrid must set a grid's height
 * before LayPanel reads it to place the next section. The masks hold what is switched off, so an
 * empty mask shows every switch on.
 */
#include "screens/assist/AssistControl.h"

#include <algorithm>
#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "framework/IdentSet.h"
#include "framework/TransformEx.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/assist/AssistData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"
#include "world/union/WorldData.h"

namespace ui = engine::ui;

namespace {

constexpr float kW = kit::kPanelWidth;
constexpr float kInner = kW - 2 * kit::kMargin;
constexpr float kHeadH = 96;
constexpr float kCellGap = kit::kGroupGap;
// Two cells and the gap between them fill the inner width exactly; LayGrid relies on this for its
// two columns.
constexpr float kCellW = (kInner - kCellGap) / 2;
constexpr float kCellH = kit::kPressMin;
constexpr float kTipH = 128;

// The order matches the sections after the first in OnInfoClick, which passes k - 1 as the kind.
enum { kClubs = 0, kPlayers = 1, kCoachs = 2, kJudges = 3 };

void BuildHead(engine::Object* node) {
  kit::Place(node, 0, 0, kW, kHeadH);
  screen::Label(node, "Text", kit::kMargin, 8, kInner, 40, kit::type::Section, kit::colors::Honours);
  screen::Label(node, "Tips", kit::kMargin, 48, kInner, 44, kit::type::Info, kit::colors::TextSecondary);
}

void BuildCell(engine::Object* cell) {
  kit::Place(cell, 0, 0, kCellW, kCellH);
  kit::Paint(cell, kit::colors::RowEven, false);
  const float line = kit::type::LineHeight(kit::type::Body);
  // The name starts two steps in and ends two steps before the toggle's width begins to count,
  // which leaves one step free between the name and the toggle.
  screen::Label(cell, "Name", kit::kStep * 2, (kCellH - line) * 0.5f, kCellW - kit::kToggleWidth - kit::kStep * 4, line,
                kit::type::Body);
  // ShowSwitch finds the toggle by the name "Mask".
  engine::Object* sw = kit::Node("Mask", cell, kCellW - kit::kToggleWidth - kit::kStep,
                                 (kCellH - kit::kToggleHeight) * 0.5f,
                                 kit::kToggleWidth, kit::kToggleHeight);
  sw->AddComponent<ui::Toggle>();
}

void BuildGrid(engine::Object* node) {
  kit::Place(node, kit::kMargin, 0, kInner, kCellH);
  // The cell template becomes child 0 of the grid, the index from which ShowMatch and ShowLevels
  // take further cells.
  ui::CreateTemplated("Item", node, BuildCell, false);
}

void BuildTip(engine::Object* node) {
  kit::Place(node, 0, 0, kW, kTipH);
  kit::Paint(node, kit::colors::RowEven, false);
  screen::Label(node, "Q", kit::kMargin, 12, kInner, 40, kit::type::Body, kit::colors::Honours);
  screen::Label(node, "A", kit::kMargin, 56, kInner, 64, kit::type::Info, kit::colors::TextPrimary);
}

// A scrolled area below the tabs; its content is the panel the tab fills.
engine::Object* Area(engine::Object* content, const char* name, const char* panel, float top, float h) {
  engine::Object* area = kit::Node(name, content, 0, top, kW, h);
  engine::Object* view = kit::Node(std::string(panel) + "View", area, 0, 0, kW, h);
  ui::ScrollView* sv = ui::ScrollView::Build(view);
  sv->content->SetName(panel);
  return sv->content;
}

// Any kind other than the first three yields the judges' mask. The pointer refers to the set
// inside the AssistData, so edits through it change the game's own data.
IdentSet* MaskOf(AssistData& a, int kind) {
  switch (kind) {
    case kClubs: return &a.MaskClubs();
    case kPlayers: return &a.MaskPlayers();
    case kCoachs: return &a.MaskCoachs();
    default: return &a.MaskJudges();
  }
}

}  // namespace

FormControl* AssistControl::Build(engine::Object* parent) {
  auto* s = BuildForm<AssistControl>(parent, "AssistControl");
  s->ChoseColor = kit::colors::ChoseColor;
  s->NormalColor = kit::colors::NormalColor;
  screen::Panel p = screen::BuildPanel(s->object(), 1000, true, {});
  s->TitleText = p.title;
  engine::Ref<AssistControl> self(s);
  s->InfoBtn = kit::ButtonNode(p.content, "InfoBtn", "", 0, 0, kW / 2, kit::kTabHeight, kit::Tone::Neutral)->object();
  s->TipsBtn =
      kit::ButtonNode(p.content, "TipsBtn", "", kW / 2, 0, kW / 2, kit::kTabHeight, kit::Tone::Neutral)->object();
  // The handlers hold a Ref and test it before the call, so a click that arrives after the form is
  // gone does nothing.
  screen::Bind(s->InfoBtn, [self] {
    if (self) self->OnInfoClick();
  });
  screen::Bind(s->TipsBtn, [self] {
    if (self) self->OnTipsClick();
  });
  const float top = kit::kTabHeight + kit::kStep;
  s->InfoPanel = Area(p.content, "InfoArea", "InfoPanel", top, p.content_h - top);
  // Head must be created before Grid: OnInfoClick names them as templates by their child indices,
  // 0 and 1.
  ui::CreateTemplated("Head", s->InfoPanel, BuildHead, false);
  ui::CreateTemplated("Grid", s->InfoPanel, BuildGrid, false);
  s->TipsPanel = Area(p.content, "TipsArea", "TipsPanel", top, p.content_h - top);
  ui::CreateTemplated("Tip", s->TipsPanel, BuildTip, false);
  return s;
}

void AssistControl::OnInit() {
  screen::SetText(TitleText, LanguageTool::Get("AssistDesc"));
  screen::SetButton(InfoBtn, LanguageTool::Get("InfoDesc"));
  screen::SetButton(TipsBtn, LanguageTool::Get("TipsDesc"));
}

void AssistControl::OnOpen() {
  // OnInfoClick returns at once when its tab is already showing. Resetting the view first makes
  // every opening refill the switches from the current masks.
  view = AssistViewNone;
  OnInfoClick();
}

// The node two levels above a panel is the area its tab shows.
static engine::Object* AreaOf(engine::Object* panel) { return panel->parent()->parent(); }

void AssistControl::OnInfoClick() {
  if (view == AssistViewInfo) return;
  view = AssistViewInfo;
  kit::Paint(InfoBtn, ChoseColor);
  kit::Paint(TipsBtn, NormalColor);
  AreaOf(InfoPanel)->SetActive(true);
  AreaOf(TipsPanel)->SetActive(false);
  // Rows are kept and reused between visits. Hiding them all first means that rows not needed this
  // time stay out of the layout, which skips inactive children.
  TransformEx::HideChilds(InfoPanel);
  TransformEx::HideChilds(TipsPanel);
  const struct {
    const char* subject;
    const char* tips;
  } heads[] = {{"MatchDesc", "AssistInfoTip1"}, {"ClubDesc", "AssistInfoTip2"}, {"PlayerDesc", "AssistInfoTip3"},
               {"CoachDesc", "AssistInfoTip4"}, {"JudgeDesc", "AssistInfoTip5"}};
  for (int k = 0; k < 5; ++k) {
    // Children 0 and 1 stay hidden as untouched templates, so each new grid is copied with its
    // single blank cell and not with another section's cells. Section k uses children 2 + 2k and 3
    // + 2k: 2 and 3 for the matches, 10 and 11 for the judges. The head must be fetched before the
    // grid so that new copies land at these indices.
    engine::Object* head = TransformEx::GetChildEx(InfoPanel, 2 + 2 * k, 0);
    engine::Object* grid = TransformEx::GetChildEx(InfoPanel, 3 + 2 * k, 1);
    if (!head || !grid) return;
    head->SetName("Head" + std::to_string(k));
    // LayPanel recognises a grid by this name prefix and indents it.
    grid->SetName("Grid" + std::to_string(k));
    screen::SetText(head, "Text", LanguageTool::Get(heads[k].subject) + LanguageTool::Get("InfoDesc"));
    screen::SetText(head, "Tips", LanguageTool::Get(heads[k].tips));
    if (k == 0) {
      ShowMatch(grid);
    } else {
      ShowLevels(grid, k - 1);
    }
  }
  LayPanel(InfoPanel, 0);
}

void AssistControl::OnTipsClick() {
  if (view == AssistViewTips) return;
  view = AssistViewTips;
  kit::Paint(InfoBtn, NormalColor);
  kit::Paint(TipsBtn, ChoseColor);
  AreaOf(InfoPanel)->SetActive(false);
  AreaOf(TipsPanel)->SetActive(true);
  TransformEx::HideChilds(InfoPanel);
  TransformEx::HideChilds(TipsPanel);
  int i = 0;
  for (const AssistTip& tip : ConfManager::Instance().AssistTips) {
    // Unlike in the switch tab, the template itself serves as the first row, so tip 0 is child 0.
    // The index has already advanced when the row colour is chosen, hence the i - 1 there.
    engine::Object* item = TransformEx::GetChildEx(TipsPanel, i++, 0);
    if (!item) break;
    // The help texts are shown as they stand in the table.
    kit::Paint(item, kit::RowColor(static_cast<std::size_t>(i - 1)), false);
    screen::SetText(item, "Q", tip.q);
    screen::SetText(item, "A", tip.a);
  }
  LayPanel(TipsPanel, kit::kStep);
}

// Gathers the competitions of the world body, the continental union and the own association, then
// orders them by union, and within a union by higher MainEnum and higher Impact first. Without a
// game or an own association the list is empty.
std::vector<int> AssistControl::MatchList() {
  std::vector<int> ids;
  ChiefData* chief = screen::Chief();
  const CntryData* master = chief ? chief->Master() : nullptr;
  if (!master) return ids;
  std::vector<MatchData*> list;
  auto add = [&list](const UnionData* u) {
    if (!u) return;
    for (MatchData* m : u->Matchs()) list.push_back(m);
  };
  // A member of the world body (world_union 0 or more) sees its competitions too.
  if (master->WorldUnion() >= 0) add(chief->World());
  add(master->ContData());
  add(master);
  // The stable sort keeps competitions that tie on all three values in the order they were
  // gathered, so the switches do not change places between openings.
  std::stable_sort(list.begin(), list.end(), [](const MatchData* a, const MatchData* b) {
    if (a->Union() != b->Union()) return a->Union() < b->Union();
    if (a->MainEnum() != b->MainEnum()) return a->MainEnum() > b->MainEnum();
    return a->Impact() > b->Impact();
  });
  for (const MatchData* m : list) {
    // An id reached through more than one union is kept only at its first place: 7, 3, 7 becomes
    // 7, 3.
    if (std::find(ids.begin(), ids.end(), m->ID()) == ids.end()) ids.push_back(m->ID());
  }
  return ids;
}

void AssistControl::ShowMatch(engine::Object* grid) {
  TransformEx::HideChilds(grid);
  ChiefData* chief = screen::Chief();
  AssistData* assist = chief ? chief->Assist() : nullptr;
  if (!assist) return;
  int i = 0;
  for (int id : MatchList()) {
    const MatchData* m = chief->MatchMgr().GetData(id);
    engine::Object* cell = TransformEx::GetChildEx(grid, i++, 0);
    if (!cell || !m) break;
    ShowSwitch(cell, LanguageTool::Get(m->Name()), assist->MaskMatchs(), id);
  }
  LayGrid(grid, i);
}

// Clubs take their rows from ClubLevels; the three person kinds share the rows of FigureLevels but
// each edits its own mask. The mask key is the row's level field, and i counts only the cells that
// were filled, which gives LayGrid its row count.
void AssistControl::ShowLevels(engine::Object* grid, int kind) {
  TransformEx::HideChilds(grid);
  ChiefData* chief = screen::Chief();
  AssistData* assist = chief ? chief->Assist() : nullptr;
  if (!assist) return;
  IdentSet& mask = *MaskOf(*assist, kind);
  int i = 0;
  auto show = [&](const LevelObject& row) {
    if (engine::Object* cell = TransformEx::GetChildEx(grid, i, 0)) {
      ShowSwitch(cell, LanguageTool::Get(row.name), mask, row.level);
      ++i;
    }
  };
  if (kind == kClubs) {
    for (const auto& [level, row] : ConfManager::Instance().ClubLevels) show(row);
  } else {
    for (const auto& [level, row] : ConfManager::Instance().FigureLevels) show(row);
  }
  LayGrid(grid, i);
}

void AssistControl::ShowSwitch(engine::Object* cell, const std::string& name, IdentSet& mask, int key) {
  screen::SetText(cell, "Name", name);
  ui::Toggle* t = cell->FindChild("Mask")->GetComponent<ui::Toggle>();
  // Cells are reused, so the previous handler has to go before a new one is added; otherwise one
  // click would also edit the id or level shown here earlier. The state is then set without
  // notifying, so that showing the screen changes no mask.
  t->onValueChanged.RemoveCode();
  t->SetIsOnWithoutNotify(!mask.Has(key));
  // The mask belongs to the game root, which outlives the screen's openings within a
  // game; a loaded game opens the screen anew and binds its own masks.
  IdentSet* set = &mask;
  // The sense is inverted: with 3 in the mask, the switch for 3 shows off, and turning it on
  // deletes 3 from the mask.
  t->onValueChanged.Add([set, key](bool on) {
    if (on) {
      set->Del(key);
    } else {
      set->Add(key);
    }
  });
}

// Lays the active cells in two columns, left to right, and sets the grid's height to fit. The
// fourth cell (placed 3) goes to column 1 of row 1; a count of 5 gives (5 + 1) / 2 = 3 rows, and a
// count of 0 gives height 0.
float AssistControl::LayGrid(engine::Object* grid, int count) {
  int placed = 0;
  for (std::size_t c = 0; c < grid->ChildCount(); ++c) {
    engine::Object* cell = grid->GetChild(c);
    if (!cell->ActiveSelf()) continue;
    const float x = (placed % 2) * (kCellW + kCellGap);
    const float y = static_cast<float>(placed / 2) * (kCellH + kit::kStep);
    kit::Place(cell, x, y, kCellW, kCellH);
    // Named by place, so that every switch has a path of its own.
    cell->SetName("Item" + std::to_string(placed));
    kit::Paint(cell, kit::RowColor(static_cast<std::size_t>(placed / 2)), false);
    ++placed;
  }
  const int rows = (count + 1) / 2;
  const float h = rows > 0 ? static_cast<float>(rows) * (kCellH + kit::kStep) : 0;
  const ui::RectTransform* r = ui::RectOf(grid);
  // The top is only provisional; LayPanel moves the grid below its head and keeps the height set
  // here.
  kit::Place(grid, kit::kMargin, 0, r ? r->Width() : kInner, h);
  return h;
}

void AssistControl::LayPanel(engine::Object* panel, float gap) {
  // Sections stack from the top; the grids keep the margin at their left.
  float y = 0;
  bool any = false;
  for (std::size_t c = 0; c < panel->ChildCount(); ++c) {
    engine::Object* node = panel->GetChild(c);
    if (!node->ActiveSelf()) continue;
    const ui::RectTransform* r = ui::RectOf(node);
    if (!r) continue;
    // The gap goes between sections only, so nothing is added above the first: with heights of 128
    // and a gap g, tops are 0, 128 + g, 256 + 2g.
    if (any) y += gap;
    const float left = node->name().rfind("Grid", 0) == 0 ? kit::kMargin : 0;
    kit::Place(node, left, y, r->Width(), r->Height());
    y += r->Height();
    any = true;
  }
  if (auto* sv = panel->parent()->parent()->GetComponent<ui::ScrollView>()) {
    // The height must follow the stacking, since it comes from the final y; the view then returns
    // to the top for the newly shown tab.
    sv->SetContentHeight(y + kit::kStep);
    sv->SetVerticalOffset(0);
  }
}
