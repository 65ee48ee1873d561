/*
 * Checks interface components and helpers on nodes built in code below one canvas, with a driver
 * that advances the engine's time. A test adds a component, sets its fields, lets time pass or
 * clicks, and then reads the node's state or what the callbacks recorded. Some nodes are created
 * inactive and switched on only after their components are set up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Widgets.h"
#include "framework/ButtonEx.h"
#include "framework/DownTimer.h"
#include "framework/FrameAnima.h"
#include "framework/GradientEffect.h"
#include "framework/ObjectTimer.h"
#include "framework/ScaleAnimate.h"
#include "framework/ToggleEx.h"
#include "framework/TransformEx.h"
#include "framework/UIExtdClick.h"
#include "framework/UIMultiClick.h"

namespace {

using engine::Object;
namespace ui = engine::ui;

class UiComponents : public ::testing::Test {
 protected:
  engine::Engine engine;
  ui::Driver driver{engine};
  Object* canvas = ui::CreateNode("Canvas", nullptr, 720, 1280);
};

TEST_F(UiComponents, ButtonAndToggleSetupReplaceOnlyCodeListeners) {
  std::string log;
  auto* b = ui::CreateNode("B", canvas, 10, 10)->AddComponent<ui::Button>();
  b->onClick.AddLayout([&] { log += "L"; });
  ButtonEx::Setup(b, [&] { log += "1"; });
  ButtonEx::Setup(b, [&] { log += "2"; });
  ButtonEx::Append(b, [&] { log += "3"; });
  ButtonEx::Click(b);
  ButtonEx::Clear(b);
  ButtonEx::Click(b);
  // The first click gives L23, since the second Setup removed listener 1 and Append kept 2. Clear
  // drops 2 and 3, so the second click adds L alone.
  EXPECT_EQ(log, "L23L");

  auto* t = ui::CreateNode("T", canvas, 10, 10)->AddComponent<ui::Toggle>();
  std::vector<bool> seen;
  // This listener records the opposite value, so if it outlived the second Setup, an extra false
  // would show up in seen.
  ToggleEx::Setup(t, [&](bool v) { seen.push_back(!v); });
  ToggleEx::Setup(t, [&](bool v) { seen.push_back(v); });
  t->SetIsOn(true);
  ToggleEx::Clear(t);
  t->SetIsOn(false);
  EXPECT_EQ(seen, (std::vector<bool>{true}));
}

TEST_F(UiComponents, GetChildExFillsListsFromTheTemplate) {
  Object* list = ui::CreateNode("List", canvas, 300, 600);
  ui::CreateTemplated("Row", list, [](Object* r) { ui::CreateNode("Name", r)->AddComponent<ui::Text>(); });
  TransformEx::HideChilds(list);
  for (int i = 0; i < 4; ++i) ASSERT_NE(TransformEx::GetChildEx(list, i, 0), nullptr);
  ASSERT_EQ(list->ChildCount(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(list->GetChild(i)->ActiveSelf());
  // A shorter refill keeps the extra rows hidden.
  TransformEx::HideChilds(list);
  TransformEx::GetChildEx(list, 0, 0);
  EXPECT_FALSE(list->GetChild(3)->ActiveSelf());
  TransformEx::HideChild(list, 9);  // nothing
  EXPECT_EQ(TransformEx::GetChildEx(list, 7), nullptr);
  EXPECT_EQ(TransformEx::GetChildEx(list, 3), list->GetChild(3));
  EXPECT_TRUE(list->GetChild(3)->ActiveSelf());

  engine::LogCapture log;
  // Three ways to fail: template index 5 is beyond the four children, the prefab path is not
  // registered, and the wanted index is negative. All return null, with three errors logged in
  // total.
  EXPECT_EQ(TransformEx::GetChildEx(list, 9, 5), nullptr);
  EXPECT_EQ(TransformEx::GetChildEx(list, 9, "Prefab/Missing"), nullptr);
  EXPECT_EQ(TransformEx::GetChildEx(list, -1, 0), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);

  ui::RegisterPrefab("Prefab/Hidden", [](Object* o) { o->SetLocalPosition(3, 4, 0); }, false);
  Object* p = TransformEx::GetChildEx(list, 4, "Prefab/Hidden");
  ASSERT_NE(p, nullptr);
  // A child made from a prefab keeps the prefab's inactive state, unlike the existing row 3 above,
  // which the lookup switched on. The caller has to show it.
  EXPECT_FALSE(p->ActiveSelf());
  EXPECT_EQ(p->LocalPosition(), (engine::Vec3{3, 4, 0}));
  ui::ClearPrefabs();
}

TEST_F(UiComponents, ScaleAnimatePulsesBetweenBounds) {
  Object* o = ui::CreateNode("Pulse", canvas);
  auto* a = o->AddComponent<ScaleAnimate>();
  a->AnimateSpeed = 0.0f;
  driver.Frames(3);
  EXPECT_FLOAT_EQ(o->LocalScale().x, 1.0f);
  a->AnimateSpeed = 0.2f;
  driver.Advance(1.0);  // 1.0 -> 1.2, turning
  EXPECT_NEAR(o->LocalScale().x, 1.2f, 1e-4);
  // From 1.2 down to 0.8 is 0.4, which takes 2 s at 0.2 per second. The extra 0.05 s moves the
  // scale by about 0.01, inside the tolerance of 0.03.
  driver.Advance(2.05);
  EXPECT_NEAR(o->LocalScale().y, 0.8f, 0.03);
}

TEST_F(UiComponents, DownTimerCountsWholeSeconds) {
  Object* o = ui::CreateNode("Timer", canvas);
  auto* t = o->AddComponent<DownTimer>();
  std::vector<int> updates;
  int finished = 0;
  EXPECT_FALSE(t->StartTimer(0, nullptr, nullptr));
  ASSERT_TRUE(t->StartTimer(3, [&] { updates.push_back(t->RestTime()); }, [&] { ++finished; }));
  // Refused because the first run is still going; the updates 3, 2, 1 below show that it was not
  // disturbed.
  EXPECT_FALSE(t->StartTimer(2, nullptr, nullptr));
  driver.Advance(2.85);
  EXPECT_EQ(updates, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(finished, 0);
  driver.Advance(0.1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(t->RestTime(), -1);
  ASSERT_TRUE(t->StartTimer(2, nullptr, [&] { ++finished; }));
  // Stopping ends the run without its finish callback, so finished stays at 1.
  t->StopTimer();
  driver.Advance(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(UiComponents, ObjectTimerKeepsCountedTimeWhileHidden) {
  Object* o = ui::CreateNode("Note", canvas);
  o->AddComponent<ObjectTimer>()->ShowTime = 2;
  driver.Advance(1.0);
  o->SetActive(false);
  driver.Advance(5.0);
  o->SetActive(true);
  // With the 1.0 s before hiding this makes 1.8 s, short of 2, as the 5 s spent hidden do not
  // count. The next 0.4 s reaches 2.2 s and hides the node.
  driver.Advance(0.8);
  EXPECT_TRUE(o->ActiveSelf());
  driver.Advance(0.4);
  EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(UiComponents, MultiClickNeedsQuickSuccession) {
  struct Case {
    std::vector<double> times;
    int fired;
  };
  // Three clicks within 0.8 s fire once, a third click at 1.0 s comes too late, and six quick
  // clicks fire twice because counting starts over after the third.
  const Case cases[] = {{{0, 0.4, 0.8}, 1}, {{0, 0.4, 1.0}, 0}, {{0, 0.1, 0.2, 0.3, 0.4, 0.5}, 2}};
  for (const Case& c : cases) {
    double now = 100;
    Object* o = ui::CreateNode("Multi", canvas, 10, 10, false);
    auto* b = o->AddComponent<ui::Button>();
    auto* m = o->AddComponent<UIMultiClick>();
    m->ClickCount = 3;
    m->clock = [&] { return now; };
    int fired = 0;
    m->OnMultiClick.Add([&] { ++fired; });
    o->SetActive(true);
    for (double t : c.times) {
      now = 100 + t;
      ButtonEx::Click(b);
    }
    EXPECT_EQ(fired, c.fired);
    // The callbacks refer to this pass's now and fired, so the object is destroyed and a frame run
    // before those go out of scope.
    o->Destroy();
    driver.Frames(1);
  }
}

TEST_F(UiComponents, ExtdClickSplitsByPointerButton) {
  Object* o = ui::CreateNode("Extd", canvas, 50, 50);
  auto* e = o->AddComponent<UIExtdClick>();
  std::string log;
  e->onLeft.Add([&] { log += "L"; });
  e->onRight.Add([&] { log += "R"; });
  e->onMiddle.Add([&] { log += "M"; });
  EXPECT_TRUE(driver.ForceClick("Extd", ui::PointerButton::Right));
  EXPECT_TRUE(driver.ForceClick("Extd", ui::PointerButton::Middle));
  EXPECT_EQ(log, "RM");
}

TEST_F(UiComponents, GradientColoursByHeight) {
  GradientEffect* g = ui::CreateNode("G", canvas)->AddComponent<GradientEffect>();
  g->topColor = {200, 100, 0, 255};
  g->bottomColor = {0, 0, 100, 55};
  std::vector<UIVertex> quad = {{0, 0, {}}, {10, 0, {}}, {0, 20, {}}, {10, 20, {}}, {5, 10, {}}};
  g->ModifyMesh(quad);
  EXPECT_EQ(quad[0].color, g->bottomColor);
  EXPECT_EQ(quad[1].color, g->bottomColor);
  EXPECT_EQ(quad[2].color, g->topColor);
  EXPECT_EQ(quad[3].color, g->topColor);
  // Height 10 is halfway between 0 and 20, so each channel is the mean of both colours: red (0 +
  // 200) / 2 = 100, alpha (55 + 255) / 2 = 155.
  EXPECT_EQ(quad[4].color, (ui::Color{100, 50, 50, 155}));
  std::vector<UIVertex> flat = {{0, 5, {}}, {10, 5, {}}};
  g->ModifyMesh(flat);
  // All heights are equal here, so there is no span to divide by and the bottom colour is
  // expected.
  EXPECT_EQ(flat[1].color, g->bottomColor);
}

TEST_F(UiComponents, FrameAnimaPlaysEachShowingForItsLoops) {
  Object* holder = ui::CreateNode("Anim", canvas, 0, 0, false);
  Object* img = ui::CreateNode("Img", holder);
  auto* a = holder->AddComponent<FrameAnima>();
  a->ShowImage = img->AddComponent<ui::Image>();
  a->ShowSprites = {"f0", "f1"};
  a->FrameTime = 0.15f;  // each picture stays two frames of 0.1
  a->LoopFlag = true;
  a->randomTime = {1, 2};  // always 1 s apart
  a->randomShow = {2, 3};  // always two loops
  holder->SetActive(true);
  EXPECT_FALSE(img->ActiveSelf());
  auto showing_time = [&] {
    int frames = 0;
    driver.RunUntil([&] { return img->ActiveSelf(); }, 5);
    // The cap of 200 frames ends the count if the picture stays visible.
    while (img->ActiveSelf() && frames < 200) {
      driver.Frames(1);
      ++frames;
    }
    return frames;
  };
  const int first = showing_time();
  const int second = showing_time();
  // One loop is two pictures of two frames, so 4 frames; a count above 4 shows that a second loop
  // began.
  EXPECT_GT(first, 4);
  EXPECT_EQ(first, second);  // the loop count starts again with every showing
}

}  // namespace
