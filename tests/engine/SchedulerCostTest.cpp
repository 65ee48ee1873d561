// The frame loop must not allocate for routines, delayed calls and components that
// are only waiting: the daily simulation runs inside frames.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "EngineTestSupport.h"
#include "engine/Engine.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Replacing the global allocation functions is the point here; GCC cannot see that
// the pairs below match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace engine;

namespace {

struct Ticking : Component {
  int frames = 0;
  void OnFrame(float) override { ++frames; }
};

Routine Sleeper() {
  for (;;) co_yield WaitSeconds(1000.0);
}

Routine Waiter(RoutineHandle other) { co_yield other; }

}  // namespace

TEST(SchedulerCost, IdleFramesAllocateNothing) {
  Engine eng;
  Object* root = Object::Create("Root");
  auto* host = root->AddComponent<engine_test::Host>();
  std::vector<Ticking*> ticking;
  for (int i = 0; i < 200; ++i) ticking.push_back(root->CreateChild("T")->AddComponent<Ticking>());
  for (int i = 0; i < 100; ++i) root->CreateChild("Idle")->AddComponent<engine_test::Host>();
  for (int i = 0; i < 500; ++i) {
    RoutineHandle h = host->StartRoutine(Sleeper());
    host->StartRoutine(Waiter(h));
    host->Invoke(1000.0, [] {});
  }
  eng.Steps(3, 0.1f);  // starts and first compactions happen here
  long before = g_allocations.load();
  ASSERT_GT(before, 0);  // the counter does see the engine's allocations
  eng.Steps(100, 0.1f);
  EXPECT_EQ(g_allocations.load() - before, 0);
  EXPECT_EQ(ticking.front()->frames, 103);
  EXPECT_EQ(eng.RoutineCount(), 1000u);
  EXPECT_EQ(eng.InvokeCount(), 500u);
  EXPECT_EQ(eng.FrameComponentCount(), 200u);  // the idle hosts are not stepped
}
