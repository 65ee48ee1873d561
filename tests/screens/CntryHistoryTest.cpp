/*
 * Checks CntryHistory's rank chart and honours list against the association's own data. The label
 * rule is tested alone through the static RankLabels, while the fixture's tests change the game
 * first, then open the screen and read the chart model or the list rows. The chart holds at most
 * kChartValues ranks, the newest ones, with one month label for each.
 */
#include <string>
#include <vector>

#include "AssocScene.h"
#include "config/LanguageTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/cntry/CntryHistory.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"

namespace {

using namespace assoc_test;
using engine::Object;

TEST(CntryHistoryLabels, CountBackFromTodaysMonth) {
  struct Case {
    std::size_t count;
    int year, month;
    std::vector<std::string> labels;
  };
  // The last label is the given month and earlier ones step back from it: three values ending in
  // 2031.1 cross the year to 2030.12 and 2030.11. Months have no leading zero, and a count of 0
  // gives no labels.
  for (const Case& c : std::vector<Case>{{3, 2031, 3, {"2031.1", "2031.2", "2031.3"}},
                                         {3, 2031, 1, {"2030.11", "2030.12", "2031.1"}},
                                         {0, 2031, 5, {}}}) {
    EXPECT_EQ(CntryHistory::RankLabels(c.count, c.year, c.month), c.labels);
  }
}

class CntryHistoryTest : public AssocScene {
 protected:
  engine::ui::LineChart& Chart() { return *Node("CntryHistory", "RankChart")->GetComponent<engine::ui::LineChart>(); }
};

TEST_F(CntryHistoryTest, ChartAfterFourteenMonthsIsTheRankHistoryWithTodayLast) {
  ChiefData& root = Game();
  // A year plus January and February is at most 425 days, leap day included, so 426 days complete
  // the fourteenth month.
  PlayDays(root, 426);  // fourteen months from the first of January
  const CntryData& c = *root.Master();
  ASSERT_GE(c.Ranks().size(), 14u);
  ASSERT_TRUE(driver.Open("CntryHistory", assoc::DataParam(c.ID())));
  const auto& model = Chart().model;
  const std::vector<int>& ranks = c.Ranks();
  const std::size_t kept = std::min<std::size_t>(ranks.size(), CntryHistory::kChartValues);
  ASSERT_EQ(model.SeriesCount(), 1u);
  ASSERT_EQ(model.Series()[0].points.size(), kept);
  // When the history is longer than the chart, the offset ranks.size() - kept skips the oldest
  // values, so the last point is still the newest rank.
  for (std::size_t i = 0; i < kept; ++i)
    EXPECT_EQ(model.Series()[0].points[i].y, static_cast<float>(ranks[ranks.size() - kept + i]));
  // Today is a number in year, month, day digits: 20270302 / 10000 gives 2027, and 20270302 / 100
  // % 100 gives 3.
  const int today = root.Today();
  EXPECT_EQ(model.Labels(), CntryHistory::RankLabels(kept, today / 10000, today / 100 % 100));
  EXPECT_EQ(model.Labels().back(), std::to_string(today / 10000) + "." + std::to_string(today / 100 % 100));
}

TEST_F(CntryHistoryTest, LongHistoryLabelsOnlyTheValuesTheChartKeeps) {
  ChiefData& root = Game();
  CntryData& c = *root.Master();
  // Ranks are appended directly, cycling through 1 to 9, so no months need to be played; the
  // assertion below makes sure the chart's limit is really exceeded.
  for (int i = 0; i < 70; ++i) c.Rank(1 + i % 9);
  ASSERT_GT(c.Ranks().size(), CntryHistory::kChartValues);
  ASSERT_TRUE(driver.Open("CntryHistory", assoc::DataParam(c.ID())));
  const std::size_t kept = std::min<std::size_t>(c.Ranks().size(), CntryHistory::kChartValues);
  EXPECT_EQ(Chart().model.Labels().size(), kept);
  EXPECT_EQ(Chart().model.Series()[0].points.size(), kept);
}

TEST_F(CntryHistoryTest, HonoursOldestYearFirstLowerImpactFirstAndOnlyHonours) {
  ChiefData& root = Game();
  CntryData& c = *root.Master();
  std::vector<const MatchData*> honours;
  const MatchData* plain = nullptr;
  for (const auto& [id, m] : root.MatchMgr().Datas()) {
    if (!m->Conf()) continue;
    if (m->Conf()->honor != 0) honours.push_back(m.get());
    else if (!plain) plain = m.get();
  }
  ASSERT_GE(honours.size(), 2u);
  std::stable_sort(honours.begin(), honours.end(), [](auto* a, auto* b) { return a->Impact() > b->Impact(); });
  const MatchData* high = honours.front();
  const MatchData* low = honours.back();
  // Impact decides the order within a year, so the two honours must differ strictly for the
  // expected order to be definite.
  ASSERT_GT(high->Impact(), low->Impact());
  ASSERT_TRUE(driver.Open("CntryHistory", assoc::DataParam(c.ID())));
  const kit::ListView& list = driver.Screen<CntryHistory>("CntryHistory")->List();
  EXPECT_TRUE(Node("CntryHistory", "EmptyDesc")->ActiveSelf());
  EXPECT_EQ(list.Count(), 0u);

  // Both 2026 prizes go in before the 2025 one, and the higher impact before the lower, so a list
  // left in insertion order would fail.
  c.AppendPrize(high->ID(), 2026, 1, 0, 0);
  c.AppendPrize(low->ID(), 2026, 2, 0, 0);
  c.AppendPrize(high->ID(), 2025, 3, 0, 0);
  // A competition whose honor is 0 must give no row, though its year would put it among the first.
  if (plain) c.AppendPrize(plain->ID(), 2025, 1, 0, 0);
  ASSERT_TRUE(driver.Open("CntryHistory", assoc::DataParam(c.ID())));
  std::vector<std::string> shown;
  // The header's texts go in front of the rows, so one comparison covers column titles, order and
  // row count.
  Object* header = Node("CntryHistory", "Header");
  shown.push_back(Text(header, "Year") + " " + Text(header, "Name") + " " + Text(header, "Rank"));
  for (std::size_t i = 0; i < list.Count(); ++i)
    if (Object* row = list.RowOf(i))
      shown.push_back(Text(row, "Year") + " " + Text(row, "Name") + " " + Text(row, "Rank"));
  const auto line = [](int year, const MatchData* m, int rank) {
    return std::to_string(year) + " " + LanguageTool::Get(m->Name()) + " " +
           LanguageTool::Get("MatchRank" + std::to_string(rank));
  };
  EXPECT_EQ(shown, (std::vector<std::string>{
                       LanguageTool::Get("YearDesc") + " " + LanguageTool::Get("MatchDesc") + " " +
                           LanguageTool::Get("MatchRank"),
                       line(2025, high, 3), line(2026, low, 2), line(2026, high, 1)}));
  EXPECT_FALSE(Node("CntryHistory", "EmptyDesc")->ActiveSelf());
}

}  // namespace
