/*
 * Drives the engine by hand, one Step at a time, and compares a journal of callback names with the
 * expected order. Scenes are registered as build functions; LoadScene only files a request, and
 * the next Step runs the frame callbacks, tears down the roots that are not persistent, builds the
 * new scene and then runs the starts. The other tests use the same steps to check unknown scenes,
 * object lookup and persistence.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;
using engine_test::Journal;
using engine_test::Recorder;

namespace {

struct Keeper : Component {
  void OnCreate() override { SceneManager::DontDestroyOnLoad(object()); }
};

// Hands over to "load" when started without the loader, as the main scene does.
struct Controller : Component {
  explicit Controller(Journal* j) : j(j) {}
  Journal* j;
  void OnCreate() override {
    if (!SceneManager::FindObject("Loader")) {
      j->push_back("no loader");
      // Called while main is still being built, so it doesn't take effect at once: main is
      // finished and started, and load replaces it in the next Step. The early return skips only
      // the create entry; OnStart still runs.
      SceneManager::LoadScene("load");
      return;
    }
    j->push_back("controller:create");
  }
  void OnStart() override { j->push_back("controller:start"); }
};

}  // namespace

TEST(Scenes, ChangeKeepsPersistentRootsAndRunsStartsAfterTheBuild) {
  Journal j;
  Engine eng;
  Ref<Object> text;
  eng.RegisterScene("load", [&] {
    Object* loader = Object::Create("Loader", nullptr, false);
    loader->AddComponent<Keeper>();
    loader->AddComponent<Recorder>(&j, "loader");
    loader->SetActive(true);
    text = Object::Create("Text");
    j.push_back("load built");
  });
  eng.RegisterScene("main", [&] {
    Object* c = Object::Create("Controller");
    c->AddComponent<Controller>(&j);
    c->AddComponent<Recorder>(&j, "main");
    j.push_back("main built");
  });
  EXPECT_TRUE(eng.HasScene("main"));

  // Started without the loader: main hands over to load, which is applied a frame later.
  eng.LoadScene("main");
  eng.Step(0.1f);
  EXPECT_EQ(eng.SceneName(), "main");
  EXPECT_EQ(j, (Journal{"no loader", "main:create", "main:enable", "main built", "controller:start", "main:start"}));
  j.clear();
  eng.Step(0.1f);
  EXPECT_EQ(eng.SceneName(), "load");
  EXPECT_EQ(j, (Journal{"main:frame", "main:disable", "main:destroy", "loader:create", "loader:enable",
                        "load built", "loader:start"}));
  EXPECT_NE(eng.FindObject("Loader"), nullptr);
  j.clear();

  eng.LoadScene("main");
  eng.Step(0.1f);
  EXPECT_EQ(eng.SceneName(), "main");
  EXPECT_FALSE(text.Alive());
  // There is no loader:disable or loader:destroy here: the loader still gets its frame, then
  // outlives the change, so the controller finds it and takes the other branch.
  EXPECT_EQ(j, (Journal{"loader:frame", "controller:create", "main:create", "main:enable", "main built",
                        "controller:start", "main:start"}));
  ASSERT_EQ(eng.RootCount(), 2u);
  EXPECT_EQ(eng.GetRoot(0)->name(), "Loader");
}

TEST(Scenes, UnknownSceneIsLoggedAndChangesNothing) {
  Engine eng;
  LogCapture cap;
  eng.RegisterScene("a", [] { Object::Create("A"); });
  eng.LoadScene("a");
  eng.Step(0.1f);
  eng.LoadScene("nope");
  eng.Step(0.1f);
  EXPECT_EQ(eng.SceneName(), "a");
  EXPECT_NE(eng.FindObject("A"), nullptr);
  EXPECT_TRUE(cap.Contains("nope"));
}

TEST(Scenes, FindObjectSeesOnlyActiveObjectsDepthFirst) {
  Engine eng;
  Object* a = Object::Create("A");
  Object* hidden = a->CreateChild("X", false);
  // Active itself, but under an inactive parent, so the lookup passes it over until hidden is
  // switched on.
  hidden->CreateChild("Deep");
  Object* b = Object::Create("B");
  Object* x = b->CreateChild("X");
  EXPECT_EQ(eng.FindObject("X"), x);
  EXPECT_EQ(eng.FindObject("Deep"), nullptr);
  hidden->SetActive(true);
  // Both X objects are active now; the one under A wins because A's tree is searched before B's.
  EXPECT_EQ(eng.FindObject("X"), hidden);
  EXPECT_NE(eng.FindObject("Deep"), nullptr);
  EXPECT_EQ(eng.FindObject("B"), b);
}

TEST(Scenes, PersistenceIsThatOfTheRoot) {
  Engine eng;
  eng.RegisterScene("s", [] {});
  Object* root = Object::Create("Root");
  Object* child = root->CreateChild("Child");
  eng.DontDestroyOnLoad(child);  // keeps the whole tree it belongs to
  Object* other = Object::Create("Other");
  Ref<Object> rother = other;
  eng.LoadScene("s");
  eng.Step(0.1f);
  EXPECT_FALSE(rother.Alive());
  EXPECT_EQ(eng.FindObject("Child"), child);
}
