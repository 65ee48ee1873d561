/*
 * Steps a scene driver through timed UI effects and reads back each node's position, scale, active
 * flag and text. The text effects share one fixture helper that builds an inactive node with a
 * child label, and Show brings that node up. The tween and pet motions run on plain nodes instead.
 * Checks within a test depend on their order, since each advance continues from the time already
 * spent.
 */
#include <string>
#include <vector>

#include "FormTestSupport.h"
#include "engine/Log.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"
#include "shell/AnimalMove.h"
#include "shell/AnimateTool.h"
#include "shell/TextEffects.h"

namespace {

using engine::Object;
namespace ui = engine::ui;

class Effects : public ShellScene {
 protected:
  template <class T>
  T* WithText(const char* name) {
    Object* o = ui::CreateNode(name, canvas, 100, 50, false);
    // The child's name matters: tests reach the label by path, as in "Roll/Text".
    ui::CreateNode("Text", o, 100, 30)->AddComponent<ui::Text>()->font_size = 20;
    return o->AddComponent<T>();
  }
};

TEST_F(Effects, TextFloatRisesThenHides) {
  auto* f = WithText<TextFloat>("Float");
  f->Show("abcd");
  EXPECT_FLOAT_EQ(ui::RectOf(f->object())->Width(), 60);
  EXPECT_FLOAT_EQ(ui::RectOf(f->object())->Height(), 88);
  driver.Advance(1.0);
  EXPECT_NEAR(f->object()->LocalPosition().y, 100, 1e-3);
  driver.Advance(1.1);
  EXPECT_FALSE(f->object()->ActiveSelf());
  f->Show("again");  // back at the start, rising again
  EXPECT_FLOAT_EQ(f->object()->LocalPosition().y, 0);
  EXPECT_TRUE(f->object()->ActiveSelf());
}

TEST_F(Effects, TextRollStaysLongerForLongTexts) {
  auto* r = WithText<TextRoll>("Roll");
  Object* label = r->object()->Find("Text");
  r->Show("abcdefghijklmno");  // 15 characters: 3 + 5 × 0.4 = 5 s in place
  // A Show during a running message queues the text instead of replacing the one on screen.
  r->Show("next");
  EXPECT_EQ(r->QueueCount(), 1u);
  driver.Advance(1.05);
  EXPECT_FLOAT_EQ(label->LocalPosition().x, 0);
  driver.Advance(4.8);  // 5.9 s
  EXPECT_FLOAT_EQ(label->LocalPosition().x, 0);  // still waiting
  // At 7.05 s in total the first text has left and the queued one has taken over the same label.
  driver.Advance(1.2);
  EXPECT_EQ(driver.TextOf("Roll/Text"), "next");
  driver.Advance(6);
  EXPECT_FALSE(r->object()->ActiveSelf());
}

TEST_F(Effects, TextWriteTypesOneCharacterPerInterval) {
  auto* w = WithText<TextWrite>("Write");
  std::vector<std::string> seen;
  bool ended = false;
  // The first character appears inside Show, before any frame runs. "中" takes several bytes in
  // UTF-8, so typing must advance by whole characters.
  w->Show("中ab", [&] { ended = true; });
  seen.push_back(driver.TextOf("Write/Text"));
  driver.Frames(1);
  seen.push_back(driver.TextOf("Write/Text"));
  driver.Frames(1);
  seen.push_back(driver.TextOf("Write/Text"));
  EXPECT_EQ(seen, (std::vector<std::string>{"中", "中a", "中ab"}));
  EXPECT_FALSE(ended);
  // The callback and the hiding come one step after the last character, so the full text stays
  // visible for a frame.
  driver.Frames(1);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(w->object()->ActiveSelf());
}

TEST_F(Effects, FlickerRestartsInsteadOfStacking) {
  Object* o = ui::CreateNode("Badge", canvas);
  AnimateTool::StartFlicker(o, 0.5f, 1.5f);
  AnimateTool::StartFlicker(o, 0.5f, 1.5f);
  EXPECT_EQ(ui::TweenRunner::Main().Count("Badge"), 1u);
  driver.Advance(0.5);
  EXPECT_NEAR(o->LocalScale().x, 1.5f, 1e-3);
  driver.Advance(0.5);
  EXPECT_NEAR(o->LocalScale().x, 1.0f, 1e-3);
  // The scale has gone 1, 1.5, 1, 1.5, so the stop lands at the peak and StopFlicker itself must
  // restore 1.
  driver.Advance(0.5);
  EXPECT_NEAR(o->LocalScale().x, 1.5f, 1e-3);
  AnimateTool::StopFlicker(o);
  driver.Frames(2);
  EXPECT_EQ(o->LocalScale(), (engine::Vec3{1, 1, 1}));

  AnimateTool::ScaleHide(o, 0.3f, 0.5f);
  driver.Advance(0.4);
  EXPECT_FALSE(o->ActiveSelf());
  AnimateTool::ScaleShow(o, 0.3f, 0.5f);
  EXPECT_TRUE(o->ActiveSelf());
  driver.Advance(0.4);
  EXPECT_FLOAT_EQ(o->LocalScale().x, 1.0f);
}

TEST_F(Effects, AnimalScalePulses) {
  Object* o = ui::CreateNode("Pet", canvas);
  auto* s = o->AddComponent<AnimalScale>();
  // Turning at a bound takes the frame that passes it.
  driver.Frames(2);  // 1.0 -> 1.2
  EXPECT_NEAR(s->dic_scale, 1.2f, 1e-4);
  // One of the five frames is spent on the turn and four take off 0.1 each: 1.2 - 0.4 = 0.8.
  driver.Frames(5);  // past the top, then down 0.4
  EXPECT_NEAR(s->dic_scale, 0.8f, 1e-3);
  driver.Frames(5);
  EXPECT_NEAR(s->dic_scale, 1.2f, 1e-3);
  EXPECT_FLOAT_EQ(o->LocalScale().z, 0);
  s->Work = false;
  driver.Frames(1);
  EXPECT_FLOAT_EQ(o->LocalScale().x, 1);
}

TEST_F(Effects, AnimalMoveArrivesOnceAndIdlesWithoutTarget) {
  Object* idle = ui::CreateNode("Idle", canvas);
  idle->AddComponent<AnimalMove>();
  driver.Frames(3);
  EXPECT_EQ(idle->LocalPosition(), (engine::Vec3{}));

  Object* target = ui::CreateNode("Goal", canvas);
  target->SetLocalPosition(300, 0, 0);
  // Created inactive so that the target and the log capture are in place before the walker's first
  // frame.
  Object* o = ui::CreateNode("Walker", canvas, 0, 0, false);
  auto* m = o->AddComponent<AnimalMove>();
  m->testEnd = target;
  engine::LogCapture log;
  o->SetActive(true);
  ASSERT_TRUE(driver.RunUntil([&] { return m->isEnd; }, 20));
  EXPECT_NEAR(o->LocalPosition().x, 300, 3);
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), (std::vector<std::string>{"结束"}));
  // Further frames after arrival must not log the message again.
  driver.Frames(5);
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
}

}  // namespace
