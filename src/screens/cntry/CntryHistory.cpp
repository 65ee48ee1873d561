#include "screens/cntry/CntryHistory.h"

#include <algorithm>

#include "config/ConfManager.h"
#include "framework/TransformEx.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/Parts.h"
#include "shell/ChartManager.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/union/CntryData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kRowHeight = 64;

void BuildRow(Object* row) {
  parts::Label(row, "Year", 20, 0, 120, kRowHeight, 22);
  parts::Label(row, "Name", 150, 0, 330, kRowHeight, 22);
  parts::Label(row, "Rank", 480, 0, 140, kRowHeight, 22, parts::kHonour, ui::TextAlign::Right);
}

void SetText(Object* row, std::string_view name, std::string text) {
  if (Object* n = row->Find(name)) n->GetComponent<ui::Text>()->SetText(std::move(text));
}

FormRegistrar reg("CntryHistory", [](Object* parent) -> FormControl* {
  auto* form = BuildForm<CntryHistory>(parent, "CntryHistory");
  form->Build();
  return form;
});

}  // namespace

void CntryHistory::Build() {
  parts::Panel p = parts::BuildPanel(this, 1180, false);
  TitleText = p.title;
  Object* c = p.content;
  RankText = parts::Label(c, "RankText", 20, 8, 640, 40, 28);
  Object* chart = parts::Node("RankChart", c, 20, 52, 640, 380);
  RankChart = chart->AddComponent<ui::LineChart>();
  ItemPanel = parts::List(c, "ItemPanel", 20, 448, 640, p.content_height - 464);
  // Child 0 is the header row, child 1 the template of the honour rows.
  Object* header = parts::Template(ItemPanel, kRowHeight, BuildRow);
  header->SetActive(true);
  for (const char* n : {"Year", "Name", "Rank"}) header->Find(n)->GetComponent<ui::Text>()->color = parts::kTextSub;
  parts::Template(ItemPanel, kRowHeight, BuildRow);
  EmptyText = parts::Label(c, "EmptyText", 20, 448 + kRowHeight + 24, 640, 48, 24, parts::kTextSub,
                           ui::TextAlign::Center);
}

void CntryHistory::OnInit() {
  TitleText->SetText(Get("HistDesc"));
  RankText->SetText(Get("RankCurve"));
  EmptyText->SetText(Get("EmptyDesc8"));
  Object* header = ItemPanel->GetChild(0);
  SetText(header, "Year", Get("YearDesc"));
  SetText(header, "Name", Get("MatchDesc"));
  SetText(header, "Rank", Get("MatchRank"));
}

CntryData* CntryHistory::Cntry() const { return cntry >= 0 ? assoc::Root().CntryMgr().GetData(cntry) : nullptr; }

void CntryHistory::OnOpen() {
  cntry = assoc::ParamInt(show_param, "data").value_or(-1);
  ShowRank();
  ShowPrize();
}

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
    if (!row || row->honor == 0) continue;
    for (const WPrizeInfo& info : prize.Infos()) list.push_back({m, info.Date(), info.Rank()});
  }
  std::stable_sort(list.begin(), list.end(), [](const PrizeTemp& a, const PrizeTemp& b) {
    if (a.year != b.year) return a.year > b.year;
    return a.match->Impact() > b.match->Impact();
  });
  return list;
}

void CntryHistory::ShowPrize() {
  TransformEx::HideChilds(ItemPanel);
  TransformEx::GetChildEx(ItemPanel, 0);
  const std::vector<PrizeTemp> list = GetPrizes();
  int row = 1;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    if (Object* r = TransformEx::GetChildEx(ItemPanel, row++, 1)) ShowData(r, *it);
  }
  parts::StackRows(ItemPanel, kRowHeight);
  EmptyText->object()->SetActive(list.empty());
}

void CntryHistory::ShowData(Object* row, const PrizeTemp& prize) {
  SetText(row, "Year", std::to_string(prize.year));
  SetText(row, "Name", Get(prize.match->Name()));
  SetText(row, "Rank", Get("MatchRank" + std::to_string(prize.rank)));
}
