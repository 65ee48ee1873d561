/*
 * Drives a TweenRunner by hand with fixed time steps and checks the animated floats, the
 * completion counters and the number of live tweens. Specs are moved into the runner by Add, and
 * time advances only through Step, so no real clock is involved. Steps and callbacks refer to
 * locals of the test, which must outlive the stepping.
 */
#include "engine/ui/TweenCore.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// A step moving *value from its start to `to`.
TweenStep Move(float* value, float to, float duration) {
  // Both lambdas share this value through copies of the pointer. It is filled when the step
  // starts, not when Move is called, so a chained step continues from wherever the one before it
  // ended.
  auto from = std::make_shared<float>(0.0f);
  return TweenStep{duration, [=] { *from = *value; }, [=](float t) { *value = *from + (to - *from) * t; }};
}

TEST(TweenRunner, ReachesEndValueAndCompletesOnce) {
  TweenRunner r;
  float v = 10;
  int done = 0;
  TweenSpec tween;
  tween.Then(Move(&v, 20, 1.0f)).OnComplete([&] { ++done; });
  r.Add(std::move(tween));
  for (int i = 0; i < 5; ++i) r.Step(0.1f);
  EXPECT_NEAR(v, 15, 1e-4);
  for (int i = 0; i < 20; ++i) r.Step(0.1f);
  EXPECT_FLOAT_EQ(v, 20);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(r.Count(), 0u);
}

TEST(TweenRunner, KillByIdStopsWithoutCompleting) {
  TweenRunner r;
  float a = 0, b = 0;
  int done = 0;
  TweenSpec s1, s2;
  s1.Then(Move(&a, 1, 1)).Id("x").OnComplete([&] { ++done; });
  s2.Then(Move(&b, 1, 1)).Id("y");
  r.Add(std::move(s1));
  r.Add(std::move(s2));
  r.Step(0.5f);
  EXPECT_EQ(r.Kill("x"), 1u);
  r.Step(1.0f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(b, 1.0f);
  EXPECT_EQ(done, 0);
}

TEST(TweenRunner, EndlessSequenceLoopsAndDropsWhenTargetDies) {
  TweenRunner r;
  float v = 1;
  bool alive = true;
  TweenSpec s;
  s.Then(Move(&v, 2, 0.5f)).Then(Move(&v, 1, 0.5f)).Loops(-1).AliveWhile([&] { return alive; });
  r.Add(std::move(s));
  for (int i = 0; i < 25; ++i) r.Step(0.1f);  // 2.5 s: mid-way up in the third round
  // One round lasts 1 s, so 2.5 s ends a climb to 2, and five more steps end the fall back to 1.
  EXPECT_NEAR(v, 2.0f, 1e-3);
  for (int i = 0; i < 5; ++i) r.Step(0.1f);
  EXPECT_NEAR(v, 1.0f, 1e-3);
  EXPECT_EQ(r.Count(), 1u);
  alive = false;
  r.Step(0.1f);
  EXPECT_EQ(r.Count(), 0u);
}

TEST(TweenRunner, ZeroLengthLoopDoesNotHang) {
  TweenRunner r;
  int applied = 0;
  TweenSpec s;
  s.Then(TweenStep{0, nullptr, [&](float) { ++applied; }}).Loops(-1);
  r.Add(std::move(s));
  r.Step(0.1f);
  EXPECT_GE(applied, 1);
  EXPECT_LE(applied, 2);
}

}  // namespace
}  // namespace engine::ui
