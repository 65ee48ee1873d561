/*
 * Checks the object tree, the component life cycle, weak references and the engine clock by
 * stepping an engine by hand. Object::Create is not given an engine, so each test sets one up
 * first. Life cycle tests attach Recorder components that write their hook calls to a shared
 * Journal, and the exact sequence is compared. Changes made between steps take effect either at
 * once or during the next Step, and much of what is checked is which of the two applies.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Engine.h"
#include "engine/Time.h"

using namespace engine;
using engine_test::Host;
using engine_test::Journal;
using engine_test::Recorder;

TEST(ObjectTree, ChildrenPathsOrderAndReparenting) {
  Engine eng;
  Object* root = Object::Create("Root");
  Object* icon = root->CreateChild("Icon");
  Object* img1 = icon->CreateChild("Image1");
  Object* img2 = icon->CreateChild("Image2");
  EXPECT_EQ(root->Find("Icon/Image2"), img2);
  EXPECT_EQ(root->Find("Icon"), icon);
  EXPECT_EQ(root->Find("Icon/Nope"), nullptr);
  // An empty path segment matches nothing; it is not skipped.
  EXPECT_EQ(root->Find("Icon//Image1"), nullptr);
  EXPECT_EQ(root->Find(""), nullptr);
  EXPECT_EQ(icon->FindChild("Image1"), img1);
  ASSERT_EQ(icon->ChildCount(), 2u);
  // An index past the end gives null instead of failing.
  EXPECT_EQ(icon->GetChild(5), nullptr);

  // The front is the last index: [Image1, Image2] becomes [Image2, Image1], so Image1 now has
  // index 1.
  img1->BringToFront();
  EXPECT_EQ(icon->GetChild(0), img2);
  EXPECT_EQ(icon->GetChild(1), img1);
  EXPECT_EQ(img1->SiblingIndex(), 1);
  img1->SetSiblingIndex(0);
  EXPECT_EQ(icon->GetChild(0), img1);

  // A cycle is refused and changes nothing.
  EXPECT_FALSE(root->SetParent(img1));
  EXPECT_EQ(root->parent(), nullptr);
  // A new child goes to the end of the list, here to index 1 after Icon.
  EXPECT_TRUE(img2->SetParent(root));
  EXPECT_EQ(root->GetChild(1), img2);
  EXPECT_EQ(img2->Root(), root);
  // Without a parent the object becomes a root itself, which makes two together with Root.
  EXPECT_TRUE(img2->SetParent(nullptr));
  EXPECT_EQ(eng.RootCount(), 2u);

  EXPECT_EQ(img1->LocalScale(), (Vec3{1, 1, 1}));
  img1->SetLocalPosition(1, 2, 3);
  EXPECT_EQ(img1->LocalPosition(), (Vec3{1, 2, 3}));
}

// An object counts as active only if its own flag and those of all its ancestors are set.
// ActiveSelf reports the own flag alone, which a change on an ancestor leaves untouched.
TEST(ObjectTree, ActiveInHierarchyFollowsAncestors) {
  Engine eng;
  Object* a = Object::Create("A");
  Object* b = a->CreateChild("B");
  Object* c = b->CreateChild("C", false);
  EXPECT_TRUE(b->ActiveInHierarchy());
  EXPECT_FALSE(c->ActiveInHierarchy());
  a->SetActive(false);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_FALSE(b->ActiveInHierarchy());
  // Sets only C's own flag while A is still off, so it shows no effect until A is active again.
  c->SetActive(true);
  EXPECT_FALSE(c->ActiveInHierarchy());
  a->SetActive(true);
  EXPECT_TRUE(c->ActiveInHierarchy());
  // Moving under an inactive parent deactivates.
  Object* off = Object::Create("Off", nullptr, false);
  b->SetParent(off);
  EXPECT_FALSE(c->ActiveInHierarchy());
}

// Create and enable run inside the call that activates the component, while start waits for the
// next Step. Each stage is checked on its own by clearing the journal in between.
TEST(ComponentLifeCycle, CreateRunsInsideActivationAndStartBeforeFirstFrame) {
  Journal j;  // outlives the engine, whose teardown still runs hooks
  Engine eng;
  Object* parent = Object::Create("P", nullptr, false);
  Object* child = parent->CreateChild("C");
  auto* rp = parent->AddComponent<Recorder>(&j, "p");
  child->AddComponent<Recorder>(&j, "c");
  EXPECT_TRUE(j.empty());  // nothing is active yet

  parent->SetActive(true);  // creates parent then child, inside this call
  EXPECT_EQ(j, (Journal{"p:create", "p:enable", "c:create", "c:enable"}));
  j.clear();

  eng.Step(0.1f);
  // All pending starts run before the first frame hook, so p:frame can rely on c having started.
  EXPECT_EQ(j, (Journal{"p:start", "c:start", "p:frame", "c:frame"}));
  j.clear();

  // A component added to an active object is created inside AddComponent.
  parent->AddComponent<Recorder>(&j, "late");
  EXPECT_EQ(j, (Journal{"late:create", "late:enable"}));
  j.clear();
  eng.Step(0.1f);
  // Frame hooks follow the order in which the components came to life, so "late" runs after the
  // child although it sits on the parent. Enabling and disabling follow the tree instead: both
  // components of the parent come before the child's.
  EXPECT_EQ(j, (Journal{"late:start", "p:frame", "c:frame", "late:frame"}));
  j.clear();

  parent->SetActive(false);
  EXPECT_EQ(j, (Journal{"p:disable", "late:disable", "c:disable"}));
  eng.Step(0.1f);
  // Two steps ran while the parent was active; the one after its deactivation added nothing.
  EXPECT_EQ(rp->frames, 2);
  j.clear();

  // Re-activation enables again but never creates or starts twice.
  parent->SetActive(true);
  eng.Step(0.1f);
  EXPECT_EQ(j, (Journal{"p:enable", "late:enable", "c:enable", "p:frame", "c:frame", "late:frame"}));
  j.clear();

  child->Destroy();
  EXPECT_TRUE(j.empty());  // deferred to the end of the frame
  eng.Step(0.1f);
  // The child still gets its frame hook in the step that removes it, and only then disable and
  // destroy.
  EXPECT_EQ(j, (Journal{"p:frame", "c:frame", "late:frame", "c:disable", "c:destroy"}));
  EXPECT_EQ(parent->ChildCount(), 0u);
}

TEST(ComponentLifeCycle, NeverActiveComponentIsNotStartedAndDestroyedSilently) {
  Journal j;  // outlives the engine, whose teardown still runs hooks
  Engine eng;
  Object* o = Object::Create("O", nullptr, false);
  o->AddComponent<Recorder>(&j, "x");
  o->Destroy();
  eng.Step(0.1f);
  // A component whose create hook never ran gets no destroy hook either, so cleanup there may
  // count on create having run.
  EXPECT_TRUE(j.empty());
}

// The start stays pending while the object is inactive. The first Step therefore logs nothing, and
// the second runs start right before the frame hook, without another create.
TEST(ComponentLifeCycle, DeactivatedBeforeStartStartsWhenActiveAgain) {
  Journal j;  // outlives the engine, whose teardown still runs hooks
  Engine eng;
  Object* o = Object::Create("O");
  o->AddComponent<Recorder>(&j, "x");
  o->SetActive(false);
  eng.Step(0.1f);
  o->SetActive(true);
  eng.Step(0.1f);
  EXPECT_EQ(j, (Journal{"x:create", "x:enable", "x:disable", "x:enable", "x:start", "x:frame"}));
}

struct Base : Component {
  virtual int Kind() const { return 1; }
};
struct Derived : Base {
  int Kind() const override { return 2; }
};

TEST(ComponentLifeCycle, GetComponentFindsBaseClasses) {
  Engine eng;
  Object* o = Object::Create("O");
  o->AddComponent<Host>();
  auto* d = o->AddComponent<Derived>();
  // The lookup accepts derived types: it passes over the Host at index 0 and returns the Derived
  // object as a Base.
  EXPECT_EQ(o->GetComponent<Base>(), d);
  EXPECT_EQ(o->GetComponent<Derived>()->Kind(), 2);
  EXPECT_EQ(d->GetComponent<Host>(), o->GetComponentAt(0));
  EXPECT_EQ(o->ComponentCount(), 2u);
}

// Destroy only marks the object, so references stay alive until the end of the next Step. After
// that they report dead for the object, its child and the child's component, although the raw
// pointers still hold their old values.
TEST(Refs, DeadAfterTheDeferredDestroyAndForChildrenToo) {
  Engine eng;
  Object* o = Object::Create("O");
  Object* kid = o->CreateChild("Kid");
  auto* host = kid->AddComponent<Host>();
  Ref<Object> ro = o;
  Ref<Object> rk = kid;
  Ref<Host> rh = host;
  Ref<Component> rc = rh;  // converts to a base
  o->Destroy();
  EXPECT_TRUE(ro.Alive());
  EXPECT_TRUE(o->DestroyRequested());
  eng.Step(0.1f);
  EXPECT_FALSE(ro.Alive());
  EXPECT_FALSE(rk.Alive());
  EXPECT_EQ(rh.Get(), nullptr);
  EXPECT_FALSE(rc);
  EXPECT_EQ(eng.RootCount(), 0u);
}

TEST(EngineClock, FixedStepsAdvanceTheVirtualClock) {
  Engine eng;
  EXPECT_EQ(Time::FrameCount(), 0u);
  eng.Steps(3, 0.1f);
  EXPECT_EQ(Time::FrameCount(), 3u);
  // Compared with a tolerance because 0.1f is not exactly 0.1.
  EXPECT_NEAR(Time::TimeSinceStart(), 0.3, 1e-6);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);
  eng.Step(-1.0f);  // nonsense time steps count as zero
  EXPECT_NEAR(Time::TimeSinceStart(), 0.3, 1e-6);
  EXPECT_EQ(Time::FrameRate(), 30);
  eng.SetFrameRate(60);
  EXPECT_EQ(eng.FrameRate(), 60);
  EXPECT_GT(WallClock::Now(), 1.6e9);
}

// Registers one callback for each phase of a frame, in an order that differs from the expected
// one, so that the result shows the engine's order rather than that of registration.
TEST(EngineClock, FrameOrderIsFixed) {
  Journal j;  // outlives the engine, whose teardown still runs hooks
  Engine eng;
  Object* o = Object::Create("O");
  auto* rec = o->AddComponent<Recorder>(&j, "r");
  auto* host = o->AddComponent<Host>();
  eng.SetInputHook([&] { j.push_back("input"); });
  eng.AddFrameHook([&](float) { j.push_back("hook"); });
  // A delay of zero does not call at once; the function still waits for the next frame.
  host->Invoke(0.0, [&] { j.push_back("invoke"); });
  host->StartRoutine([](Journal* j) -> Routine {
    co_yield NextFrame();
    j->push_back("routine");
    co_yield EndOfFrame();
    j->push_back("end-of-frame");
  }(&j));
  // Drops the create and enable entries that AddComponent has already written.
  j.clear();
  (void)rec;
  eng.Step(0.1f);
  EXPECT_EQ(j, (Journal{"input", "r:start", "r:frame", "routine", "invoke", "hook", "end-of-frame"}));
}

TEST(EngineClock, FrameHooksCanBeRemovedWhileRunning) {
  Engine eng;
  int a = 0, b = 0;
  int ida = 0;
  // The hook reads ida through a reference when it runs, by which time AddFrameHook has returned
  // and the id is stored.
  ida = eng.AddFrameHook([&](float) {
    ++a;
    eng.RemoveFrameHook(ida);
    eng.AddFrameHook([&](float) { ++b; });
  });
  eng.Steps(3, 0.1f);
  // Removing itself on the first call leaves a at 1 after three frames.
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);  // added during frame 1, so it first runs in frame 2
}

TEST(ComponentLifeCycle, EngineTeardownDisablesAndDestroys) {
  Journal j;
  {
    Engine eng;
    Object::Create("O")->AddComponent<Recorder>(&j, "x");
    eng.Step(0.1f);
  }
  // Teardown runs disable and destroy without a further Step and without an explicit Destroy call.
  EXPECT_EQ(j, (Journal{"x:create", "x:enable", "x:start", "x:frame", "x:disable", "x:destroy"}));
  EXPECT_EQ(Engine::Current(), nullptr);
  Engine again;  // a new engine may run once the old one is gone
  EXPECT_EQ(&Engine::Instance(), &again);
}
