/*
 * Lists an association's competitions by impact and runs the paid promotion of a single one. The
 * list keeps only ids, and each row looks its competition up again when it is drawn, so a redraw
 * shows current figures. A row's button opens "MatchSpread" with a callback that redraws that row,
 * while a click on the row itself opens "MatchControl". The promotion screen leaves the rules and
 * the outcome to UnionOprt::DealSpread and then refreshes itself.
 */
#include "screens/match/MatchsControl.h"

#include <algorithm>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/season/ops/UnionOprt.h"
#include "world/union/CntryData.h"
#include "world/union/UnionData.h"
#include "world/union/UnionMgr.h"

namespace ui = engine::ui;

namespace {

constexpr float kRowH = kit::kRowPictureHeight;
constexpr float kOprtW = 160;

// Gives null both when there is no chief and when the id is unknown, so callers need a single
// check.
MatchData* FindMatch(int id) {
  ChiefData* chief = screen::Chief();
  return chief ? chief->MatchMgr().GetData(id) : nullptr;
}

void BuildRow(engine::Object* row, float w) {
  kit::Place(row, 0, 0, w, kRowH);
  kit::Paint(row, kit::colors::RowOdd);
  row->AddComponent<ui::Button>()->transition = false;
  // The text gets what is left of the row after both margins, the button and two steps of spacing;
  // Join and Rank then split that width in halves on one line.
  const float text_w = w - 2 * kit::kMargin - kOprtW - kit::kStep * 2;
  const float half = text_w * 0.5f;
  screen::Label(row, "Name", kit::kMargin, 12, text_w, 40, kit::type::Body);
  screen::Label(row, "Join", kit::kMargin, 56, half, 26, kit::type::Smallest, kit::colors::TextSecondary);
  screen::Label(row, "Rank", kit::kMargin + half, 56, half, 26, kit::type::Smallest, kit::colors::TextSecondary);
  screen::Label(row, "Level", kit::kMargin, 82, text_w, 26, kit::type::Smallest, kit::colors::TextSecondary);
  // Half of the height left over by the 80-high button goes above it, which centres it in the row.
  kit::ButtonNode(row, "Oprt", "", w - kit::kMargin - kOprtW, (kRowH - 80) * 0.5f, kOprtW, 80, kit::Tone::Positive);
}

}  // namespace

FormControl* MatchsControl::Build(engine::Object* parent) {
  auto* s = BuildForm<MatchsControl>(parent, "MatchsControl");
  screen::Panel p = screen::BuildPanel(s->object(), 1000, true, {});
  s->TitleText = p.title;
  const float w = kit::kPanelWidth;
  // The width is captured by value because the list may build rows after this method has returned.
  s->ItemPanel = kit::ListView::Build(p.content, "ItemPanel", kRowH, [w](engine::Object* row) { BuildRow(row, w); },
                                      LanguageTool::Get("EmptyDesc1"));
  return s;
}

void MatchsControl::OnInit() { screen::SetText(TitleText, LanguageTool::Get("MatchDesc")); }

void MatchsControl::OnOpen() { ShowData(); }

void MatchsControl::ShowData() {
  ids_.clear();
  ChiefData* chief = screen::Chief();
  // A missing argument becomes -1, which then goes through the same lookup and warning as an
  // unknown id.
  const int id = screen::ArgInt(show_param.get(), "data", -1);
  const UnionData* holder = chief ? chief->UnionMgr().GetData(id) : nullptr;
  if (!holder) {
    engine::Log::Warning("the competitions list names association " + std::to_string(id) + ", which does not exist");
  }
  // An unknown association leaves the screen open with an empty list instead of closing it. The
  // vector is a local one, so the sort below does not reorder the association's own.
  std::vector<MatchData*> matchs = holder ? holder->Matchs() : std::vector<MatchData*>{};
  // The strict comparison and the stable sort keep equal impacts in their given order: A 50, B 80,
  // C 50 becomes B, A, C.
  std::stable_sort(matchs.begin(), matchs.end(),
                   [](const MatchData* a, const MatchData* b) { return a->Impact() > b->Impact(); });
  for (const MatchData* m : matchs) ids_.push_back(m->ID());
  engine::Ref<MatchsControl> self(this);
  // Only the number of rows is passed; their content is filled through the callback, which does
  // nothing once the screen is gone.
  ItemPanel->Show(ids_.size(), [self](engine::Object* row, std::size_t index) {
    if (self) self->ShowData(row, index);
  });
}

void MatchsControl::ShowData(engine::Object* row, std::size_t index) {
  // Leaves the row untouched if the index lies past the present list.
  if (index >= ids_.size()) return;
  const int id = ids_[index];
  const MatchData* match = FindMatch(id);
  if (!match) return;
  // Rows are reused as the list scrolls; each is named after the competition it shows.
  row->SetName("Row" + std::to_string(index));
  kit::Paint(row, kit::RowColor(index));
  screen::SetText(row, "Name", LanguageTool::Get(match->Name()));
  screen::SetText(row, "Join", screen::LabelValue("JoinTeam", static_cast<std::int64_t>(match->Joins().Count())));
  screen::SetText(row, "Rank", screen::LabelValue("WorldRank", match->Rank()));
  // Shows current impact over its limit, so an impact of 40 with a score of 90 reads "40/90".
  const std::string level = std::to_string(match->Impact()) + "/" + std::to_string(match->Score());
  screen::SetText(row, "Level", screen::LabelValue("ImpactDesc", level));
  engine::Object* oprt = row->FindChild("Oprt");
  screen::SetText(oprt, "Text", LanguageTool::Get("SpreadDesc"));
  engine::Ref<MatchsControl> self(this);
  // Captures the id and index, not the row object, since by the time the callback runs that object
  // may be showing another competition.
  screen::Bind(oprt, [self, id, index] {
    auto param = JsonObject::Make();
    param->Set("data", id);
    FormRegistry::Instance().Open("MatchSpread", std::move(param), [self, index] {
      MatchsControl* s = self.Get();
      if (!s) return;
      // RowOf is asked afresh and may give null, in which case there is nothing to redraw. Only
      // this row is refreshed: ids_ is not sorted again, so the competition keeps its place until
      // the list is next opened, even if its impact now exceeds the one above.
      if (engine::Object* again = s->ItemPanel->RowOf(index)) s->ShowData(again, index);
    });
  });
  screen::Bind(row, [id] {
    auto param = JsonObject::Make();
    param->Set("data", id);
    FormRegistry::Instance().Open("MatchControl", std::move(param));
  });
}

// ---- promotion

FormControl* MatchSpread::Build(engine::Object* parent) {
  auto* s = BuildForm<MatchSpread>(parent, "MatchSpread");
  screen::Panel p = screen::BuildPanel(s->object(), 372, true, {{"SpreadButton", kit::Tone::Positive}}, "NameText");
  s->NameText = p.title;
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  const float row = kit::kValueRowHeight;
  s->NowText = screen::Label(p.content, "NowText", kit::kMargin, 24, w, row, kit::type::Body);
  s->LimitText = screen::Label(p.content, "LimitText", kit::kMargin, 24 + row, w, row, kit::type::Body);
  s->RankText = screen::Label(p.content, "RankText", kit::kMargin, 24 + 2 * row, w, row, kit::type::Body);
  s->TipsText = screen::Label(p.content, "TipsText", kit::kMargin, 24 + 3 * row + kit::kGroupGap, w, 80,
                              kit::type::Info,
                              kit::colors::TextSecondary, ui::TextAlign::Center);
  // Repeats the offset of the tip and adds 96, its height of 80 plus a gap of 16; a change to the
  // tip's height has to be made here too.
  const float cost_top = 24 + 3 * row + kit::kGroupGap + 96;
  const float cost_line = kit::type::LineHeight(kit::type::Body);
  // Centres the caption in a band 40 high next to the cost: a line height of 30 would move it down
  // by 5.
  s->CostText = screen::Label(p.content, "CostText", kit::kMargin, cost_top + (40 - cost_line) * 0.5f, 120, cost_line,
                              kit::type::Body,
                              kit::colors::TextSecondary);
  s->CostForm = kit::CostLine(p.content, "CostForm", kit::kMargin + 128, cost_top, w - 128);
  s->SpreadButton = p.actions[0];
  engine::Ref<MatchSpread> self(s);
  screen::Bind(s->SpreadButton, [self] {
    if (self) self->OnSpreadClick();
  });
  return s;
}

std::int64_t MatchSpread::SpreadCost(int match) {
  // The price depends on the competition's present level, so it is looked up on each call and can
  // change after a promotion. It only reads, and gives 0 when the competition or its level row is
  // missing.
  const MatchData* m = FindMatch(match);
  const MatchLevel* row = m ? ConfManager::Instance().MatchLevels.Find(m->Level()) : nullptr;
  return row ? row->spread_cost : 0;
}

void MatchSpread::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", 0);
  // Checked before anything is filled in, so the labels are never set for an unknown competition.
  if (!FindMatch(data)) {
    engine::Log::Error("the promotion screen names competition " + std::to_string(data) +
                       ", which does not exist; it closes");
    Close();
    return;
  }
  screen::SetText(TipsText, LanguageTool::Get("MatchSpreadTip1"));
  screen::SetText(CostText, LanguageTool::Get("CostDesc") + ":");
  screen::SetButton(SpreadButton, LanguageTool::Get("SpreadDesc"));
  ShowData();
}

// Runs on opening and after each successful promotion, so impact, rank and cost are all read anew.
void MatchSpread::ShowData() {
  const MatchData* match = FindMatch(data);
  if (!match) return;
  screen::SetText(NameText, DescribeTool::GetNameDesc(match->Name()));
  screen::SetText(NowText, screen::LabelValue("CurImpact", match->Impact()));
  screen::SetText(LimitText, screen::LabelValue("ImpactLmt", match->Score()));
  screen::SetText(RankText, screen::LabelValue("WorldRank", match->Rank()));
  kit::SetCost(CostForm, screen::Money(SpreadCost(data)), "");
}

void MatchSpread::OnSpreadClick() {
  ChiefData* chief = screen::Chief();
  MatchData* match = FindMatch(data);
  CntryData* master = chief ? chief->Master() : nullptr;
  if (!match || !master) return;
  int gain = 0;
  // gain is filled in by DealSpread and is read only after success. On an error the reason is
  // shown and the screen stays as it was.
  const ErrorType result = UnionOprt::DealSpread(*master, *match, gain);
  if (result != ErrorType::Success) {
    screen::Toast(DescribeTool::GetErrorDesc(result));
    return;
  }
  screen::Toast(LanguageTool::Get("ImpactDesc") + "+" + std::to_string(gain));
  screen::Toast(LanguageTool::Get("MatchSpreadTip2"));
  // The screen stays open with the new figures, so the player can promote again straight away.
  ShowData();
}
