// The screen kit, driven as a player would: presses land on the topmost target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextMetrics.h"
#include "shell/Kit.h"

namespace {

using engine::Object;
namespace ui = engine::ui;

struct KitScene : ShellScene {};

class Panel : public FormControl {
 public:
  int opened = 0;
};

// Registers two modals, one that can be closed and one that ends only through its action. The
// builders run inside Build(), so modal and decision hold usable nodes only once SetUp has
// finished.
struct KitModal : ShellScene {
  kit::Modal modal;
  kit::Modal decision;
  int closes = 0;
  int lefts = 0;

  void SetUp() override {
    FormRegistry::Instance().Register("Panel", [this](Object* parent) {
      Panel* p = BuildForm<Panel>(parent, "Panel");
      modal = kit::BuildModal(p->object(), {.title = "标题",
                                            .content_height = 400,
                                            .actions = {{"OnLeftClick", "确定", kit::Tone::Positive},
                                                        {"OnRightClick", "取消", kit::Tone::Neutral}}});
      // Counts the press without closing, so a test can tell the action's own handler from the
      // close action counted in closes.
      kit::OnClick(modal.actions[0], [this] { ++lefts; });
      return p;
    });
    FormRegistry::Instance().Register("Decide", [this](Object* parent) {
      Panel* p = BuildForm<Panel>(parent, "Decide");
      decision = kit::BuildModal(p->object(), {.title = "选择",
                                               .content_height = 200,
                                               .actions = {{"OnLeftClick", "签约", kit::Tone::Positive}},
                                               .closable = false});
      // The handler looks at this reference first, so it does not touch a panel that is already
      // gone.
      engine::Ref<Panel> self(p);
      kit::OnClick(decision.actions[0], [self] {
        if (self) self->Close();
      });
      return p;
    });
    Build();
  }
};

TEST_F(KitModal, ModalPanelGeometry) {
  ASSERT_TRUE(driver.Open("Panel", nullptr, [this] { ++closes; }));
  const ui::WorldRect panel = ui::RectOf(modal.panel)->World();
  EXPECT_FLOAT_EQ(panel.x1 - panel.x0, 680);
  // Title bar, content and action bar stack to 88 + 400 + 112 = 600, so the centred panel spans y
  // from -300 to 300.
  EXPECT_FLOAT_EQ(panel.y1 - panel.y0, 88 + 400 + 112);
  EXPECT_FLOAT_EQ(panel.CenterX(), 0);
  EXPECT_FLOAT_EQ(panel.CenterY(), 0);
  const ui::WorldRect close = ui::RectOf(modal.close)->World();
  EXPECT_FLOAT_EQ(close.x1 - close.x0, 72);
  EXPECT_LE(close.x1, panel.x1);
  // The close button has to lie within the title bar, the top 88 units of the panel.
  EXPECT_GE(close.y0, panel.y1 - 88);
  // Two actions of 240 × 80, side by side, symmetric, inside the bar.
  const ui::WorldRect a = ui::RectOf(modal.actions[0])->World();
  const ui::WorldRect b = ui::RectOf(modal.actions[1])->World();
  EXPECT_FLOAT_EQ(a.x1 - a.x0, 240);
  EXPECT_FLOAT_EQ(a.y1 - a.y0, 80);
  // The left edge of the first button mirrors the right edge of the second around x = 0, which
  // makes the pair symmetric whatever gap lies between them.
  EXPECT_FLOAT_EQ(a.x0 + b.x1, 0);
  EXPECT_LT(a.x1, b.x0);
  EXPECT_GE(a.y0, panel.y0);
  // Captions stay centred in their buttons after the bar laid them out.
  for (Object* action : modal.actions) {
    const ui::WorldRect b = ui::RectOf(action)->World();
    const ui::WorldRect t = ui::RectOf(action->FindChild("Text"))->World();
    EXPECT_FLOAT_EQ(t.CenterX(), b.CenterX());
    EXPECT_FLOAT_EQ(t.CenterY(), b.CenterY());
  }
  EXPECT_EQ(driver.TextOf("Panel/Panel/TitleBar/TitleText"), "标题");
  EXPECT_EQ(driver.TextOf("Panel/Panel/ActionBar/OnLeftClick"), "确定");
}

TEST_F(KitModal, BackdropClosesLikeTheCloseButtonAndContentKeepsPresses) {
  ASSERT_TRUE(driver.Open("Panel", nullptr, [this] { ++closes; }));
  // A press on the content does nothing; on the action runs its handler only.
  const ui::WorldRect content = ui::RectOf(modal.content)->World();
  ui::PressAt(engine, content.CenterX(), content.CenterY());
  EXPECT_TRUE(driver.IsOpen("Panel"));
  ASSERT_TRUE(driver.Click("Panel/Panel/ActionBar/OnLeftClick"));
  EXPECT_EQ(lefts, 1);
  EXPECT_TRUE(driver.IsOpen("Panel"));
  // Outside the panel: closes, with the close action.
  ui::PressAt(engine, 0, 620);
  // The press at y = 620 is above the panel's top edge at 300 and still inside the canvas, whose
  // half height is 640, so it falls on the backdrop.
  EXPECT_FALSE(driver.IsOpen("Panel"));
  EXPECT_EQ(closes, 1);
  ASSERT_TRUE(driver.Open("Panel", nullptr, [this] { ++closes; }));
  ASSERT_TRUE(driver.Click("Panel/Panel/TitleBar/OnCloseClick"));
  EXPECT_FALSE(driver.IsOpen("Panel"));
  EXPECT_EQ(closes, 2);
}

TEST_F(KitModal, DecisionScreenEndsOnlyThroughItsActions) {
  ASSERT_TRUE(driver.Open("Decide", nullptr, [this] { ++closes; }));
  // A modal that is not closable has no close node at all, so code using close must expect null
  // here.
  EXPECT_EQ(decision.close, nullptr);
  EXPECT_EQ(driver.Find("Decide/Panel/TitleBar/OnCloseClick"), nullptr);
  ui::PressAt(engine, 0, 620);  // the backdrop
  // This panel is 88 + 200 + 112 = 400 high and ends at y = -200, so -600 is on the backdrop too,
  // this time below the panel.
  ui::PressAt(engine, 300, -600);
  const ui::WorldRect content = ui::RectOf(decision.content)->World();
  ui::PressAt(engine, content.CenterX(), content.CenterY());
  EXPECT_TRUE(driver.IsOpen("Decide"));
  EXPECT_EQ(closes, 0);
  // The full-width single action.
  const ui::WorldRect a = ui::RectOf(decision.actions[0])->World();
  // A single action takes 640 of the panel's 680, where each of two actions gets 240.
  EXPECT_FLOAT_EQ(a.x1 - a.x0, 640);
  EXPECT_FLOAT_EQ(ui::RectOf(decision.actions[0]->FindChild("Text"))->World().CenterX(), a.CenterX());
  ASSERT_TRUE(driver.Click("Decide/Panel/ActionBar/OnLeftClick"));
  EXPECT_FALSE(driver.IsOpen("Decide"));
  EXPECT_EQ(closes, 1);
}

TEST_F(KitModal, GreyedButtonRefusesPresses) {
  ASSERT_TRUE(driver.Open("Panel"));
  kit::SetInteractable(modal.actions[0], false);
  EXPECT_FALSE(driver.Click("Panel/Panel/ActionBar/OnLeftClick"));
  EXPECT_EQ(modal.actions[0]->GetComponent<ui::Image>()->color, kit::colors::FillDisabled);
  // Disabling replaced the button's fill with the grey, so the tone is given again on the way
  // back.
  kit::SetInteractable(modal.actions[0], true, kit::Tone::Positive);
  EXPECT_TRUE(driver.Click("Panel/Panel/ActionBar/OnLeftClick"));
  EXPECT_EQ(lefts, 1);
}

TEST_F(KitScene, TabBarTintsAndIgnoresTheSelectedTab) {
  std::vector<int> picks;
  kit::TabBar* tabs = kit::TabBar::Build(canvas, "Tabs", 100, 600, {"球员", "教练", "裁判"},
                                         [&](int i) { picks.push_back(i); });
  // Tab 0 is selected from the start, so the click lands on it but reports nothing. The second
  // click on Tab2 is ignored in the same way, which leaves a single entry in picks.
  ASSERT_TRUE(driver.Click("Canvas/Tabs/Tab0"));
  EXPECT_TRUE(picks.empty());
  ASSERT_TRUE(driver.Click("Canvas/Tabs/Tab2"));
  ASSERT_TRUE(driver.Click("Canvas/Tabs/Tab2"));
  EXPECT_EQ(picks, std::vector<int>{2});
  EXPECT_EQ(tabs->Selected(), 2);
  EXPECT_EQ(tabs->Tab(2)->GetComponent<ui::Image>()->color, kit::colors::ChoseColor);
  EXPECT_EQ(tabs->Tab(0)->GetComponent<ui::Image>()->color, kit::colors::NormalColor);
  // Three tabs share the 600 width evenly: 600 / 3 = 200.
  EXPECT_FLOAT_EQ(ui::RectOf(tabs->Tab(1))->Width(), 200);
}

TEST_F(KitScene, ListBuildsOnlyVisibleRowsAndShowsEmptyText) {
  Object* box = kit::Node("Box", canvas, 20, 100, 680, 720);
  kit::ListView* list = kit::ListView::Build(box, "List", kit::kRowPictureHeight,
                                             [](Object* row) { kit::BuildPictureRow(row, 680); }, "没有记录");
  // With no items there is no row to fill, so a null filler is accepted.
  list->Show(0, nullptr);
  EXPECT_TRUE(driver.Visible("Box/List/EmptyDesc"));
  EXPECT_EQ(driver.TextOf("Box/List/EmptyDesc"), "没有记录");

  // The filler gets a row node and the item's index. Since nodes are reused for other items, it
  // has to set everything that differs between items.
  list->Show(1000, [](Object* row, std::size_t i) {
    kit::FillRow(row, i, "名字" + std::to_string(i), "信息", std::to_string(i * 10));
  });
  EXPECT_FALSE(driver.Visible("Box/List/EmptyDesc"));
  // 720 / 112 = 6.4 rows in view: 7, plus one below.
  EXPECT_LE(list->BuiltRows(), 8u);
  ASSERT_NE(list->RowOf(1), nullptr);
  EXPECT_EQ(kit::TextOf(list->RowOf(1)->FindChild("Name"))->text(), "名字1");
  // The shades count rows from one, so index 0 is the odd first row and index 1 the even second.
  EXPECT_EQ(list->RowOf(0)->GetComponent<ui::Image>()->color, kit::colors::RowOdd);
  EXPECT_EQ(list->RowOf(1)->GetComponent<ui::Image>()->color, kit::colors::RowEven);
  // Scrolling far down reuses the same rows for the items now in view.
  list->View()->SetVerticalOffset(112 * 500);
  EXPECT_LE(list->BuiltRows(), 8u);
  // Item 1 has scrolled out of view, so no row stands for it any more and callers have to expect
  // null.
  EXPECT_EQ(list->RowOf(1), nullptr);
  ASSERT_NE(list->RowOf(500), nullptr);
  EXPECT_EQ(kit::TextOf(list->RowOf(500)->FindChild("Value"))->text(), "5000");
  // The offset is exactly 500 rows of 112, which puts the top edge of item 500 on the top edge of
  // the box.
  EXPECT_FLOAT_EQ(ui::RectOf(list->RowOf(500))->World().y1, ui::RectOf(box)->World().y1);
}

TEST_F(KitScene, ScrollViewFillsANodePlacedByItsTopLeftCorner) {
  Object* box = kit::Node("Feed", canvas, 20, 300, 680, 500);
  ui::ScrollView* sv = ui::ScrollView::Build(box);
  const ui::WorldRect b = ui::RectOf(box)->World();
  const ui::WorldRect v = ui::RectOf(sv->viewport)->World();
  EXPECT_FLOAT_EQ(v.x0, b.x0);
  EXPECT_FLOAT_EQ(v.y1, b.y1);
  EXPECT_FLOAT_EQ(v.x1, b.x1);
  EXPECT_FLOAT_EQ(v.y0, b.y0);
}

// Each case fits a label into its box and measures the result again with the same metrics. The
// text may shrink to 18 but no further; what still does not fit is cut and ends in an ellipsis.
TEST(KitText, TextNeverLeavesItsBox) {
  engine::Engine engine;
  Object* canvas = kit::BuildCanvas();
  struct Case {
    std::string text;
    float size, w, h;
    bool wrap;
    float want_size;  // 0: anything from 18 up
    bool cut;
  };
  std::string many;
  for (int i = 0; i < 60; ++i) many += "足";
  // For the cut cases: 60 characters at 18 are 1080 wide against a box of 240. Wrapped at 18, a
  // line holds 13 of them (234), so 180 characters need 14 lines where the box has room for two.
  const std::vector<Case> cases = {
      {"短", 24, 200, 40, true, 24, false},                 // fits as it is
      {"足球协会足球协会足球协会", 24, 240, 32, false, 20, false},  // 12 × 24 = 288 → 20 × 12 = 240
      {many, 24, 240, 32, false, 18, true},                 // one line even at 18: cut with …
      {many, 24, 240, 200, true, 0, false},                  // wraps into the tall box
      {many + many + many, 24, 240, 60, true, 18, true},    // two lines at 18, the rest cut
  };
  for (const Case& c : cases) {
    ui::Text* t = kit::Label(canvas, "T", c.text, c.size, 0, 0, c.w, c.h);
    // Set before FitText, because the fit depends on whether the text may take more than one line.
    t->wrap = c.wrap;
    const float size = kit::FitText(t, c.w, c.h);
    // FitText may have shortened the text, so t->text() is measured and not c.text. Without
    // wrapping the width is given as 0 and the text is measured as one unbroken line.
    const ui::TextSize got = ui::Metrics().Measure(t->text(), size, c.wrap ? c.w : 0);
    EXPECT_LE(got.width, c.w + 0.5f) << c.text;
    EXPECT_LE(got.height, c.h + 0.5f) << c.text;
    if (c.want_size > 0) {
      EXPECT_FLOAT_EQ(size, c.want_size) << c.text;
    }
    EXPECT_GE(size, 18);
    // The bytes are the UTF-8 form of the ellipsis character, which is the mark of a cut text.
    EXPECT_EQ(t->text().ends_with("\xE2\x80\xA6"), c.cut) << c.text;
  }
  // ASCII is 10 wide at 20 and "…" 20: two letters and the ellipsis fill 40.
  EXPECT_EQ(kit::Ellipsize("abcdef", 20, 40), "ab\xE2\x80\xA6");
  // Four letters of 10 fill the 40 exactly; a text that just fits keeps all its letters and gets
  // no ellipsis.
  EXPECT_EQ(kit::Ellipsize("abcd", 20, 40), "abcd");
}

TEST_F(KitScene, RowsTogglesSliderAndCost) {
  Object* box = kit::Node("Box", canvas, 20, 100, 680, 720);
  Object* row = kit::ValueRow(box, "LevelText", "等级", "3", 0);
  EXPECT_EQ(kit::TextOf(row->FindChild("Label"))->text(), "等级");
  EXPECT_EQ(kit::TextOf(row->FindChild("Value"))->align, ui::TextAlign::Right);
  EXPECT_FLOAT_EQ(ui::RectOf(row)->Height(), 56);

  kit::ToggleGroup group;
  std::vector<std::size_t> changes;
  group.on_change = [&](std::size_t i) { changes.push_back(i); };
  group.Add(kit::ToggleRow(box, "A", "甲", 100));
  group.Add(kit::ToggleRow(box, "B", "乙", 180));
  // A selection made by code is reported as well, hence the 0 at the head of changes. The second
  // click on B changes nothing and adds no entry, so the list ends as 0, 1.
  group.Select(0);
  ASSERT_TRUE(driver.Click("Box/B/Switch"));
  ASSERT_TRUE(driver.Click("Box/B/Switch"));  // turning the chosen one off keeps it
  EXPECT_EQ(group.Selected(), std::optional<std::size_t>(1));
  EXPECT_EQ(changes, (std::vector<std::size_t>{0, 1}));
  EXPECT_FLOAT_EQ(ui::RectOf(driver.Find("Box/A/Switch"))->Width(), 96);

  ui::Slider* slider = kit::SliderRow(box, "Share", "分成", 260);
  // The row shows the value as a whole number, so 42.4 reads "42".
  slider->SetValue(42.4f);
  EXPECT_EQ(driver.TextOf("Box/Share/Value"), "42");

  Object* cost = kit::CostLine(box, "Cost", 0, 340, 640);
  // An empty second amount hides its icon, so the line shows one cost only.
  kit::SetCost(cost, "100万", "");
  EXPECT_EQ(driver.TextOf("Box/Cost/Money"), "100万");
  EXPECT_TRUE(driver.Visible("Box/Cost/Image1"));
  EXPECT_FALSE(driver.Visible("Box/Cost/Image2"));
  EXPECT_EQ(driver.Find("Box/Cost/Image1")->GetComponent<ui::Image>()->sprite, "Sprite/money");
}

}  // namespace
