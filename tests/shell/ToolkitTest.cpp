/*
 * Drives the toast queue, the scrolling report list and the chart helpers through real UI nodes,
 * checking what the nodes hold rather than pixels. The toast and list fixtures build their node
 * tree under the scene's canvas in SetUp, with a template from which the component makes its
 * toasts or cells. Toast tests then move time with the driver, because toasts start and end only
 * as frames pass. List tests read tops, heights and active cells straight after each call. The
 * chart tests need no scene, so each makes its own Engine and inspects the chart's model.
 */
#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "engine/Log.h"
#include "engine/ui/Template.h"
#include "engine/ui/Widgets.h"
#include "shell/ChartManager.h"
#include "shell/ReportCtrl.h"
#include "shell/TipsControl.h"

namespace {

using engine::Object;
namespace ui = engine::ui;

class Toasts : public ShellScene {
 protected:
  void SetUp() override {
    Object* box = ui::CreateNode("Tips", canvas, 720, 1280);
    ui::CreateTemplated("Toast", box, [](Object* t) {
      Object* label = ui::CreateNode("Text", t, 0, 30);
      label->AddComponent<ui::Text>()->font_size = 20;
    });
    tips = box->AddComponent<TipsControl>();
    // A slide of 1 s with a toast every 0.5 s means two toasts overlap, which the clone and reuse
    // checks depend on.
    tips->MoveTime = 1.0f;
    tips->ShowInter = 0.5f;
    driver.Frames(1);  // OnStart: the worker begins with one ShowInter wait
  }
  // Texts of the toasts now sliding, in child order.
  std::vector<std::string> Sliding() {
    std::vector<std::string> out;
    Object* box = tips->object();
    for (std::size_t i = 0; i < box->ChildCount(); ++i) {
      Object* t = box->GetChild(i);
      // Finished toasts stay as inactive children, so only active ones count.
      if (t->ActiveSelf()) out.push_back(t->Find("Text")->GetComponent<ui::Text>()->text());
    }
    return out;
  }
  TipsControl* tips = nullptr;
};

// Only a text equal to the one queued just before it is dropped: A A A B A becomes A B A.
TEST_F(Toasts, RepeatsDroppedAndShownOneIntervalApart) {
  tips->Append("A");
  tips->Append("A");
  tips->Append("A");
  tips->Append("B");
  tips->Append("A");
  tips->Append("");
  EXPECT_EQ(tips->QueueCount(), 4u);  // A, B, A and the empty text (not equal to "A")
  driver.Advance(0.5);
  EXPECT_EQ(Sliding(), (std::vector<std::string>{"A"}));
  driver.Advance(0.5);
  EXPECT_EQ(Sliding(), (std::vector<std::string>{"A", "B"}));
  // The first toast starts at 0.5 s and slides for 1 s, so at 1.5 s it is free again just as the
  // third text is due. Child 0 then shows the new A, and B is still halfway.
  driver.Advance(0.5);
  // B needed a clone while A slid; A's toast had finished and was reused for the third.
  EXPECT_EQ(Sliding(), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(tips->object()->ChildCount(), 2u);
  driver.Advance(3);
  EXPECT_TRUE(Sliding().empty());
  EXPECT_EQ(tips->BusyCount(), 0u);
}

TEST_F(Toasts, SizedToTextAndSlidToStop) {
  tips->Append("abcd");  // 40 wide at size 20
  driver.Advance(0.6);
  Object* toast = tips->object()->GetChild(0);
  EXPECT_TRUE(toast->ActiveSelf());
  // The toast is 40 wider than its text, 40 + 40 = 80, and one line of size 20 is 24 high.
  EXPECT_FLOAT_EQ(ui::RectOf(toast)->Width(), 80);
  EXPECT_FLOAT_EQ(ui::RectOf(toast)->Height(), 24);
  // The toast started at about 0.5 s, so at 1.1 s it is still on its way, and one second later it
  // has ended and rests at StopPos.
  driver.Advance(0.5);
  EXPECT_GT(toast->LocalPosition().y, tips->StartPos.y);
  driver.Advance(1.0);
  EXPECT_FALSE(toast->ActiveSelf());
  EXPECT_EQ(toast->LocalPosition(), tips->StopPos);
  // The same text again after its toast ended is shown again.
  tips->Append("abcd");
  driver.Advance(0.6);
  EXPECT_EQ(Sliding(), (std::vector<std::string>{"abcd"}));
  // An empty text is dropped while nothing was queued before it.
  driver.Advance(2);
  tips->Append("");
  EXPECT_EQ(tips->QueueCount(), 0u);
}

class Reports : public ShellScene {
 protected:
  void SetUp() override {
    Object* obj = ui::CreateNode("News", canvas, 400, 300, false);
    ui::ScrollView* sv = ui::ScrollView::Build(obj);
    ui::CreateTemplated("Cell", sv->content, [](Object* c) {
      ui::RectTransform& r = ui::EnsureRect(c);
      // Anchored to the top edge at full width with a top pivot, a cell's anchored y is the place
      // of its top, which lets the tests compare it with Tops().
      r.anchor_min = {0, 1};
      r.anchor_max = {1, 1};
      r.pivot = {0.5f, 1};
      Object* t = ui::CreateNode("Text", c);
      ui::RectTransform& tr = ui::EnsureRect(t);
      tr.anchor_min = {0, 1};
      tr.anchor_max = {1, 1};
      tr.pivot = {0.5f, 1};
      auto* text = t->AddComponent<ui::Text>();
      text->font_size = 20;  // lines 24 high, 40 CJK characters... 20 per line at 400
      c->AddComponent<StringCell>();
    });
    list = obj->AddComponent<ReportCtrl>();
    // Switched on only after the scroll view, the cell template and the controller are all in
    // place.
    obj->SetActive(true);
  }
  static ReportItem Item(std::string s) { return std::make_shared<ReportData<std::string>>(std::move(s)); }
  ReportCtrl* list = nullptr;
};

TEST_F(Reports, StacksItemsWithGaps) {
  // One line 24 + 20 = 44; three lines (41..60 CJK chars) 72 + 20 = 92.
  list->Show({Item("a"), Item(std::string(50 * 3, 'x')), Item("b")}, 100);
  // 150 ASCII characters at 10 each wrap at 400 into 4 lines: 96 + 20 = 116.
  EXPECT_EQ(list->Tops(), (std::vector<float>{0, -69, -210}));
  EXPECT_FLOAT_EQ(list->TotalHeight(), 300);  // 279 < viewport 300
  // Every item is in view; the cells stand at the items' tops, in order.
  std::vector<float> placed;
  Object* content = list->View()->content;
  // Child 0 is left out here and in the other loops over the content.
  for (std::size_t i = 1; i < content->ChildCount(); ++i) {
    if (content->GetChild(i)->ActiveSelf()) placed.push_back(ui::RectOf(content->GetChild(i))->AnchoredPosition().y);
  }
  EXPECT_EQ(placed, list->Tops());
  // Showing without items empties the list: no cell stays visible and the content falls back to
  // the viewport's height.
  list->Show(100);
  EXPECT_FLOAT_EQ(list->TotalHeight(), 300);
  EXPECT_EQ(list->VisibleCellCount(), 0u);
}

TEST_F(Reports, LimitDropsOldestAndViewStaysAtNewest) {
  std::vector<ReportItem> items;
  for (int i = 0; i < 120; ++i) items.push_back(Item("n" + std::to_string(i)));
  // 120 items against a limit of 100 lose the first 20, so the list begins at n20. The limit stays
  // in force for Add, which pushes out n20 in turn.
  list->Show(items, 100);
  ASSERT_EQ(list->Count(), 100u);
  EXPECT_EQ(dynamic_cast<const ReportData<std::string>*>(list->Item(0))->data, "n20");
  list->Add(Item("last"));
  EXPECT_EQ(list->Count(), 100u);
  EXPECT_EQ(dynamic_cast<const ReportData<std::string>*>(list->Item(0))->data, "n21");
  // Normalized y runs from 1 at the top to 0 at the bottom, where the newest item stands.
  EXPECT_FLOAT_EQ(list->View()->NormalizedPosition().y, 0);
  // The newest item is among the visible cells.
  bool seen = false;
  Object* content = list->View()->content;
  for (std::size_t i = 1; i < content->ChildCount(); ++i) {
    Object* c = content->GetChild(i);
    if (c->ActiveSelf() && c->Find("Text")->GetComponent<ui::Text>()->text() == "last") seen = true;
  }
  EXPECT_TRUE(seen) << driver.DumpTree();
}

TEST_F(Reports, ThousandsOfItemsKeepOnlyVisibleCells) {
  std::vector<ReportItem> items;
  for (int i = 0; i < 5000; ++i) items.push_back(Item("row " + std::to_string(i)));
  // The limit is above 5000, so nothing is trimmed and the cell counts depend on scrolling alone.
  list->Show(items, 10000);
  // 44 high plus the gap of 25 per row, viewport 300: 5 or 6 rows plus one above.
  EXPECT_LE(list->VisibleCellCount(), 7u);
  // CellCount also includes cells not in view. Its peak over the whole scroll shows that cells are
  // reused instead of being made for each row.
  std::size_t most_cells = list->CellCount();
  ui::ScrollView* sv = list->View();
  for (float y = 1.0f; y >= 0.0f; y -= 0.05f) {
    sv->SetNormalizedPosition({0, y});
    EXPECT_LE(list->VisibleCellCount(), 7u);
    EXPECT_GE(list->VisibleCellCount(), 5u);
    most_cells = std::max(most_cells, list->CellCount());
  }
  EXPECT_LE(most_cells, 8u);
  sv->SetNormalizedPosition({0, 1});  // top: row 0 is shown
  Object* content = sv->content;
  bool first = false;
  for (std::size_t i = 1; i < content->ChildCount(); ++i) {
    Object* c = content->GetChild(i);
    if (c->ActiveSelf() && c->Find("Text")->GetComponent<ui::Text>()->text() == "row 0") first = true;
  }
  EXPECT_TRUE(first);
}

TEST(Charts, LineUsesTheLastFiftyValues) {
  engine::Engine engine;
  Object* obj = ui::CreateNode("Chart", nullptr, 100, 100);
  auto* chart = obj->AddComponent<ui::LineChart>();
  ChartManager::InitLine(*chart, {"a", "b"});
  EXPECT_EQ(chart->model.Labels(), (std::vector<std::string>{"a", "b"}));
  // An empty list of labels clears the earlier ones.
  ChartManager::InitLine(*chart, {});
  EXPECT_TRUE(chart->model.Labels().empty());

  struct Case {
    int count;
    std::size_t drawn;
    int first;
  };
  // The values count up from 0, so the first point's y tells how many were skipped: 120 values
  // leave 50 and start at 120 - 50 = 70. The x positions are renumbered from the drawn part,
  // ending at 49.
  for (const Case& c : {Case{51, 50, 1}, Case{120, 50, 70}, Case{50, 50, 0}, Case{3, 3, 0}}) {
    std::vector<std::int32_t> values;
    for (int i = 0; i < c.count; ++i) values.push_back(i);
    ChartManager::SetLine(*chart, values, 0);
    // Setting series 0 again replaces its points and adds no second series.
    ASSERT_EQ(chart->model.SeriesCount(), 1u);
    EXPECT_EQ(chart->model.Series()[0].name, "Line0");
    const auto& pts = chart->model.Series()[0].points;
    ASSERT_EQ(pts.size(), c.drawn) << c.count;
    EXPECT_FLOAT_EQ(pts[0].y, static_cast<float>(c.first));
    EXPECT_FLOAT_EQ(pts.back().x, static_cast<float>(c.drawn - 1));
    // The caller's vector keeps its full length; only the drawn points are cut.
    EXPECT_EQ(values.size(), static_cast<std::size_t>(c.count));
  }
  // A series index beyond the count adds series until it exists.
  ChartManager::SetLine(*chart, {5, 6}, 3);
  ASSERT_EQ(chart->model.SeriesCount(), 4u);
  EXPECT_EQ(chart->model.Series()[3].name, "Line3");
  EXPECT_EQ(chart->model.Series()[3].points.size(), 2u);
}

TEST(Charts, RadarIgnoresExtraValues) {
  engine::Engine engine;
  Object* obj = ui::CreateNode("Radar", nullptr, 100, 100);
  auto* radar = obj->AddComponent<ui::RadarChart>();
  ChartManager::InitRadar(*radar, {"atk", "def", "spd"});
  ASSERT_EQ(radar->model.Indicators().size(), 3u);
  EXPECT_FLOAT_EQ(radar->model.Indicators()[1].max, 100);
  // The capture must exist before SetRadar so that it catches the warning about the fourth value,
  // which has no indicator.
  engine::LogCapture log;
  ChartManager::SetRadar(*radar, {10, 20, 30, 40});
  EXPECT_EQ(radar->model.Values(), (std::vector<float>{10, 20, 30}));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
