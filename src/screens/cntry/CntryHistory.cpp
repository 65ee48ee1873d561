/*
 * Fills a modal with one country's rank curve and a scrolling list of its honours. Layout creates
 * the widgets and OnInit writes the fixed captions into them. OnOpen takes the country id from the
 * show parameters, and it must do so before ShowRank and ShowPrize, since both look the country up
 * through that id. An unknown country leads to an empty chart and an empty list. The list rows
 * read from prizes_, which ShowPrize rebuilds.
 */
#include "screens/cntry/CntryHistory.h"

#include <algorithm>

#include "config/ConfManager.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "shell/ChartManager.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/union/CntryData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kRowHeight = 64;

constexpr float kWidth = kit::kPanelWidth - 2 * kit::kMargin;

// Serves both the header and the list rows, so the captions stand exactly above their columns. The
// child names given here are the ones SetText looks up. The rank column starts at 480 and is
// right-aligned, ending one margin before the row's right edge.
void BuildRow(Object* row) {
  kit::Place(row, 0, 0, kWidth, kRowHeight);
  kit::Paint(row, kit::colors::RowOdd);
  const float top = (kRowHeight - kit::type::LineHeight(kit::type::Info)) * 0.5f;
  kit::Label(row, "Year", "", kit::type::Info, kit::kMargin, top, 110);
  kit::Label(row, "Name", "", kit::type::Info, 140, top, 340);
  kit::Label(row, "Rank", "", kit::type::Info, 480, top, kWidth - 480 - kit::kMargin, 0, kit::colors::Honours,
             ui::TextAlign::Right);
}

void SetText(Object* row, std::string_view name, std::string text) { kit::SetText(row->FindChild(name), text); }

}  // namespace

FormControl* CntryHistory::Build(Object* parent) {
  auto* form = BuildForm<CntryHistory>(parent, "CntryHistory");
  form->Layout();
  return form;
}

void CntryHistory::Layout() {
  kit::Modal m = kit::BuildModal(object(), {.title = "", .content_height = 1092, .actions = {}, .closable = true});
  TitleText = m.title;
  Object* c = m.content;
  RankText = kit::Label(c, "RankText", "", kit::type::Section, kit::kMargin, 8, kWidth);
  RankChart = kit::Node("RankChart", c, kit::kMargin, 52, kWidth, 380)->AddComponent<ui::LineChart>();
  // The header row stands above the honours, which scroll below it.
  Object* header = header_ = kit::Node("Header", c, kit::kMargin, 448, kWidth, kRowHeight);
  BuildRow(header);
  kit::Place(header, kit::kMargin, 448, kWidth, kRowHeight);  // the row builder placed it at the top
  for (const char* n : {"Year", "Name", "Rank"}) kit::TextOf(header->FindChild(n))->color = kit::colors::TextSecondary;
  // The box takes what is left under the header: 1092 - 448 - 64 - 16 = 564 high, the 16 being the
  // gap at the bottom.
  Object* box = kit::Node("Honours", c, kit::kMargin, 448 + kRowHeight, kWidth, 1092 - 448 - kRowHeight - 16);
  list_ = kit::ListView::Build(box, "ItemPanel", kRowHeight, BuildRow);
  ItemPanel = list_->object();
  EmptyText = kit::TextOf(ItemPanel->FindChild("EmptyDesc"));
}

void CntryHistory::OnInit() {
  TitleText->SetText(Get("HistDesc"));
  RankText->SetText(Get("RankCurve"));
  EmptyText->SetText(Get("EmptyDesc8"));
  Object* header = header_;
  SetText(header, "Year", Get("YearDesc"));
  SetText(header, "Name", Get("MatchDesc"));
  SetText(header, "Rank", Get("MatchRank"));
}

// A negative id means no country and is never looked up. Callers must handle null.
CntryData* CntryHistory::Cntry() const { return cntry >= 0 ? assoc::Root().CntryMgr().GetData(cntry) : nullptr; }

void CntryHistory::OnOpen() {
  cntry = screen::ArgInt(show_param.get(), "data", -1);
  ShowRank();
  ShowPrize();
}

// Counts back from the given month and then reverses. Three labels from 2024 and month 2 are made
// as 2024.2, 2024.1, 2023.12 and returned as 2023.12, 2024.1, 2024.2.
std::vector<std::string> CntryHistory::RankLabels(std::size_t count, int year, int month) {
  std::vector<std::string> labels;
  labels.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    labels.push_back(std::to_string(year) + "." + std::to_string(month));
    if (--month < 1) {
      month = 12;
      --year;
    }
  }
  std::reverse(labels.begin(), labels.end());
  return labels;
}

void CntryHistory::ShowRank() {
  const CntryData* c = Cntry();
  static const std::vector<int> kNone;
  const std::vector<int>& values = c ? c->Ranks() : kNone;
  const int today = assoc::Root().Today();
  // Only the values the chart keeps get a label, so the newest one carries today's month.
  const std::size_t kept = std::min(values.size(), kChartValues);
  // Today is a number of the form yyyymmdd: 20240215 / 10000 gives 2024, and 20240215 / 100 % 100
  // gives 2.
  ChartManager::InitLine(*RankChart, RankLabels(kept, today / 10000, today / 100 % 100));
  ChartManager::SetLine(*RankChart, values, 0);
}

std::vector<CntryHistory::PrizeTemp> CntryHistory::GetPrizes() const {
  std::vector<PrizeTemp> list;
  const CntryData* c = Cntry();
  if (!c) return list;
  const MatchMgr& matchs = c->Main()->MatchMgr();
  for (const auto& [id, prize] : c->Prizes()) {
    const MatchData* m = matchs.GetData(id);
    const MatchItem* row = m ? m->Conf() : nullptr;
    // Competitions without a configuration row, or whose honor is 0, don't count as honours. This
    // also guarantees a non-null match in the list, which the sort and ShowData dereference.
    if (!row || row->honor == 0) continue;
    for (const WPrizeInfo& info : prize.Infos()) list.push_back({m, info.Date(), info.Rank()});
  }
  // Newest year first and, within a year, higher impact first; ShowPrize turns this order round
  // for display.
  std::stable_sort(list.begin(), list.end(), [](const PrizeTemp& a, const PrizeTemp& b) {
    if (a.year != b.year) return a.year > b.year;
    return a.match->Impact() > b.match->Impact();
  });
  return list;
}

void CntryHistory::ShowPrize() {
  // Oldest year first and, within a year, the competition of lower impact first.
  prizes_ = GetPrizes();
  std::reverse(prizes_.begin(), prizes_.end());
  // The callback reads prizes_ by index and holds no copy, so a change to prizes_ needs a new
  // Show.
  list_->Show(prizes_.size(), [this](Object* row, std::size_t i) {
    row->SetName("Item" + std::to_string(i));
    ShowData(row, prizes_[i]);
  });
}

void CntryHistory::ShowData(Object* row, const PrizeTemp& prize) {
  SetText(row, "Year", std::to_string(prize.year));
  SetText(row, "Name", Get(prize.match->Name()));
  // The rank is part of the text key: rank 1 reads "MatchRank1", while the bare "MatchRank" is the
  // column's caption.
  SetText(row, "Rank", Get("MatchRank" + std::to_string(prize.rank)));
}
