/*
 * Builds small widget trees under a 720 by 1280 canvas and checks layout, presses, templates,
 * scrolling and tweens without a window. Presses mostly go through the Driver, which finds a node
 * by path, refuses the click when another target covers it and otherwise runs the listeners. The
 * same Driver steps the engine, which held clicks and tweens need in order to move on.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {
namespace {

class UiTree : public ::testing::Test {
 protected:
  Engine engine;
  Driver driver{engine};
  Object* canvas = CreateNode("Canvas", nullptr, 720, 1280);

  // Counts clicks through a layout listener, which RemoveCode leaves in place. A null counter adds
  // no listener; otherwise the listener keeps the pointer, so the int has to outlive the button's
  // last click.
  Button* AddButton(Object* parent, std::string name, float w, float h, int* clicks) {
    Object* obj = CreateNode(std::move(name), parent, w, h);
    auto* b = obj->AddComponent<Button>();
    if (clicks) b->onClick.AddLayout([clicks] { ++*clicks; });
    return b;
  }
};

TEST_F(UiTree, RectangleSizesAnchorsAndOffsets) {
  Object* panel = CreateNode("Panel", canvas, 400, 300);
  Object* fill = CreateNode("Fill", panel);
  RectOf(fill)->Stretch();
  EXPECT_FLOAT_EQ(RectOf(fill)->Width(), 400);
  EXPECT_FLOAT_EQ(RectOf(fill)->Height(), 300);
  RectOf(fill)->SetWidth(380);  // 10 in from each side
  // A stretched node stores its size as a difference from the parent: 380 - 400 = -20, split
  // evenly over the two sides.
  EXPECT_FLOAT_EQ(RectOf(fill)->size_delta.x, -20);
  EXPECT_FLOAT_EQ(RectOf(fill)->OffsetMin().x, 10);
  EXPECT_FLOAT_EQ(RectOf(fill)->OffsetMax().x, -10);

  // Top-anchored child: anchored position measured from the parent's top edge.
  Object* top = CreateNode("Top", panel, 100, 50);
  RectTransform* tr = RectOf(top);
  tr->anchor_min = tr->anchor_max = {0.5f, 1};
  tr->pivot = {0.5f, 1};
  tr->SetAnchoredPosition({0, -10});
  // The panel is 300 high around its centre, so its top edge is at 150; the child's top pivot
  // hangs 10 below it.
  EXPECT_FLOAT_EQ(top->LocalPosition().y, 140);
  panel->SetLocalPosition(100, 0, 0);
  panel->SetLocalScale(2, 2, 1);
  // World numbers take in the panel's scale and position: x is 100 plus or minus 50 * 2, the top
  // is 140 * 2 = 280 and the bottom (140 - 50) * 2 = 180.
  const WorldRect w = tr->World();
  EXPECT_FLOAT_EQ(w.x0, 0);
  EXPECT_FLOAT_EQ(w.x1, 200);
  EXPECT_FLOAT_EQ(w.y1, 280);
  EXPECT_FLOAT_EQ(w.y0, 180);
}

TEST_F(UiTree, TopmostTargetTakesThePress) {
  int under = 0, over = 0;
  AddButton(canvas, "Under", 200, 200, &under);
  Object* cover = CreateNode("Cover", canvas, 720, 1280);
  // Later siblings lie on top, and the image alone is enough to stop a press, with no button on
  // it.
  cover->AddComponent<Image>();  // a full-screen backdrop
  AddButton(cover, "Over", 100, 100, &over);

  ClickResult refused = driver.Click("Canvas/Under");
  EXPECT_FALSE(refused);
  EXPECT_NE(refused.message.find("covered"), std::string::npos);
  EXPECT_NE(refused.message.find("Cover"), std::string::npos);  // the dump is attached
  EXPECT_TRUE(driver.Click("Cover/Over"));
  EXPECT_EQ(over, 1);

  cover->SetActive(false);
  EXPECT_TRUE(driver.Click("Under"));
  EXPECT_EQ(under, 1);
  // Brought to the front again, the backdrop covers it once more.
  cover->SetActive(true);
  // Here the button itself moves in front of the active cover, so the press gets through.
  RectOf(canvas->Find("Under"))->object()->BringToFront();
  EXPECT_TRUE(driver.Click("Under"));
  EXPECT_EQ(under, 2);
}

// Clicks held while work runs over several frames reach their buttons in order once the
// hold ends, at the next frame; a button gone meanwhile gets none.
TEST_F(UiTree, HeldClicksAreRaisedInOrderAfterTheHoldOnButtonsStillThere) {
  std::string log;
  Button* a = AddButton(canvas, "A", 100, 100, nullptr);
  Button* b = AddButton(canvas, "B", 100, 100, nullptr);
  a->onClick.AddLayout([&] { log += "a"; });
  b->onClick.AddLayout([&] { log += "b"; });
  HoldClicks(true);
  ClickHandlers(a->object());
  ClickHandlers(b->object());
  ClickHandlers(a->object());
  driver.Frames(2);
  EXPECT_EQ(log, "");
  b->object()->Destroy();
  HoldClicks(false);
  EXPECT_EQ(log, "");
  driver.Frames(1);
  EXPECT_EQ(log, "aa");
  ClickHandlers(a->object());  // no hold: at once
  EXPECT_EQ(log, "aaa");
}

TEST_F(UiTree, PressRefusedWhenInactiveOrNotInteractable) {
  int clicks = 0;
  Button* b = AddButton(canvas, "Ok", 50, 50, &clicks);
  b->interactable = false;
  EXPECT_FALSE(driver.Click("Ok"));
  // Skips the interactable check and still runs the listeners, so it adds the first of the two
  // clicks counted below.
  EXPECT_TRUE(driver.ForceClick("Ok"));
  EXPECT_EQ(clicks, 1);
  b->interactable = true;
  b->object()->SetActive(false);
  EXPECT_FALSE(driver.Click("Ok"));
  EXPECT_FALSE(driver.Click("Missing"));
  b->object()->SetActive(true);
  // A press on a child text reaches the button.
  Object* label = CreateNode("Label", b->object(), 50, 50);
  // The label lies over the whole button and takes the hit, but has no handler, so the press
  // passes up to its parent.
  label->AddComponent<Image>();
  EXPECT_TRUE(driver.Click("Ok"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiTree, LayoutAndCodeListenersKeptApart) {
  std::string log;
  Button* b = AddButton(canvas, "B", 10, 10, nullptr);
  b->onClick.AddLayout([&] { log += "L"; });
  b->onClick.Add([&] { log += "c1"; });
  b->onClick.RemoveCode();
  b->onClick.Add([&] { log += "c2"; });
  ASSERT_TRUE(driver.Click("B"));
  EXPECT_EQ(log, "Lc2");
}

TEST_F(UiTree, TemplateClonesAreFreshAndActive) {
  Object* list = CreateNode("List", canvas, 300, 600);
  int built = 0;
  Object* row = CreateTemplated("Row", list, [&](Object* r) {
    // Runs once for the original row and again for the clone, which is why the clone doesn't take
    // over the scale and position set on the row below.
    ++built;
    Object* name = CreateNode("Name", r, 100, 20);
    name->AddComponent<Text>();
  });
  row->SetLocalScale(2, 2, 2);
  row->SetLocalPosition(5, 5, 0);
  Object* copy = CloneTemplate(list->GetChild(0), list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(list->ChildCount(), 2u);
  EXPECT_EQ(list->GetChild(1), copy);
  EXPECT_EQ(copy->LocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(copy->LocalPosition(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_NE(copy->Find("Name")->GetComponent<Text>(), nullptr);
  EXPECT_EQ(built, 2);
  // A plain node is no template: refused, not crashed.
  LogCapture log;
  EXPECT_EQ(CloneTemplate(canvas, list), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(UiTree, TextFitsItsContent) {
  Object* obj = CreateNode("T", canvas, 100, 10);
  auto* t = obj->AddComponent<Text>();
  t->font_size = 20;
  // Set before SetText, which refits at once: the height is read with no RebuildLayout between.
  // Three lines at 24 make 72.
  t->fit_height = true;
  t->SetText("中文中文中文中文中文中文");  // 240 wide at 20: three lines of five at 100
  EXPECT_FLOAT_EQ(RectOf(obj)->Height(), 72);
  RectOf(obj)->SetWidth(200);  // a wider box wraps to two lines once rebuilt
  RebuildLayout(canvas);
  EXPECT_FLOAT_EQ(RectOf(obj)->Height(), 48);
  t->fit_width = true;
  t->fit_height = false;
  t->SetText("abcd");
  EXPECT_FLOAT_EQ(RectOf(obj)->Width(), 40);
  EXPECT_EQ(driver.TextOf("Canvas/T"), "abcd");
}

TEST_F(UiTree, ScrollViewNormalisedPosition) {
  Object* obj = CreateNode("Scroll", canvas, 300, 400);
  ScrollView* sv = ScrollView::Build(obj);
  int changes = 0;
  sv->onValueChanged.Add([&](Vec2) { ++changes; });
  sv->SetContentHeight(1400);
  // 1 is the top and 0 the bottom. With 1400 of content in a 400 high view the offset runs from 0
  // to 1000, so 250 reads back as 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(sv->NormalizedPosition().y, 1);
  sv->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(sv->VerticalOffset(), 1000);
  sv->SetVerticalOffset(5000);  // clamped
  EXPECT_FLOAT_EQ(sv->VerticalOffset(), 1000);
  sv->SetVerticalOffset(250);
  EXPECT_FLOAT_EQ(sv->NormalizedPosition().y, 0.75f);
  // Only the moves to 1000 and to 250 count: the clamped call ended where the view already was.
  EXPECT_EQ(changes, 2);

  // A row scrolled out of the viewport takes no press there.
  int clicks = 0;
  Button* row = AddButton(sv->content, "Row", 300, 50, &clicks);
  RectTransform* rr = RectOf(row->object());
  rr->anchor_min = rr->anchor_max = {0.5f, 1};
  rr->SetAnchoredPosition({0, -25});  // the content's first 50
  sv->SetVerticalOffset(0);
  ClickResult first = driver.Click("Scroll/Viewport/Content/Row");
  EXPECT_TRUE(first) << first.message;
  // Moves the 50 high row to between 50 and 100 above the viewport's top edge, where its press is
  // refused.
  sv->SetVerticalOffset(100);
  EXPECT_FALSE(driver.Click("Scroll/Viewport/Content/Row"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiTree, WidgetValuesStayInRange) {
  Object* obj = CreateNode("W", canvas, 10, 10);
  auto* slider = obj->AddComponent<Slider>();
  slider->max_value = 100;
  slider->whole_numbers = true;
  std::vector<float> seen;
  slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
  slider->SetValue(42.6f);
  slider->SetValue(250);
  // Already at 100 after clamping, so no third event is raised.
  slider->SetValue(100);
  EXPECT_EQ(seen, (std::vector<float>{43, 100}));
  auto* dd = obj->AddComponent<Dropdown>();
  dd->options = {"a", "b"};
  dd->SetValue(7);
  EXPECT_EQ(dd->value(), 1);
  Object* tobj = CreateNode("Tg", canvas, 10, 10);
  auto* tg = tobj->AddComponent<Toggle>();
  bool last = false;
  tg->onValueChanged.Add([&](bool v) { last = v; });
  ASSERT_TRUE(driver.Click("Tg"));
  EXPECT_TRUE(tg->isOn());
  EXPECT_TRUE(last);
}

TEST_F(UiTree, NodeTweensReachEndValuesAndDieWithTheirObject) {
  Object* a = CreateNode("A", canvas);
  Object* b = CreateNode("B", canvas);
  bool done = false;
  DoLocalMove(a, {10, 20, 0}, 1.0f).Id("A").OnComplete([&] { done = true; });
  DoScale(b, {2, 2, 1}, 1.0f).Id("B");
  driver.Advance(0.5);
  EXPECT_NEAR(a->LocalPosition().y, 10, 1e-3);
  b->Destroy();
  // Runs past the end of the one-second move, which must still stop exactly at its target; b's
  // tween went with b, so none is left.
  driver.Advance(1.0);
  EXPECT_EQ(a->LocalPosition(), (Vec3{10, 20, 0}));
  EXPECT_TRUE(done);
  EXPECT_EQ(TweenRunner::Main().Count(), 0u);
  DoLocalMoveX(a, 0, 1.0f).Id("A");
  // Killed before a frame has run, so a stays at x 10; a kill neither jumps to the end value nor
  // lets later frames move it.
  EXPECT_EQ(KillTweens("A"), 1u);
  driver.Frames(3);
  EXPECT_FLOAT_EQ(a->LocalPosition().x, 10);
}

}  // namespace
}  // namespace engine::ui
