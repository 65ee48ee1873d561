/*
 * Checks the calendar hooks of BaseData, the id registry of UnitMgr, and the helpers for events,
 * singletons, pooling and id sets. TestRoot holds a text log which units reach through main, so
 * the order of calls can be compared as a list of strings. A day pass runs from TestMgr to its
 * TestUnits, and a unit may call back into the manager and change the registry while it is being
 * walked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/BaseData.h"
#include "framework/IdentSet.h"
#include "framework/ObjectPool.h"
#include "framework/SingleObject.h"
#include "framework/UnitData.h"
#include "framework/UnitMgr.h"

namespace {

class TestRoot : public BaseData {
 public:
  std::vector<std::string> log;
  void Init(const JsonObject*) override {}
  JsonObjectPtr Pack() const override { return JsonObject::Make(); }

 protected:
  void NextDay() override { log.push_back("day"); }
  void NextMonth() override { log.push_back("month"); }
  void NextYear() override { log.push_back("year"); }
};

class TestUnit;
class TestMgr;

// Logs its calls as a letter plus its id, so "d5" is the day of unit 5. A 0 in drop or add means
// no change, so id 0 cannot be used for either.
class TestUnit : public UnitData<TestRoot> {
 public:
  TestUnit(TestRoot* root, int id, TestMgr* mgr) : UnitData<TestRoot>(root), id(id), mgr(mgr) {}
  void Init(const JsonObject*) override {}
  JsonObjectPtr Pack() const override { return JsonObject::Make(); }
  // Defined after TestMgr, because the body calls Remove and Add on a class that is still
  // incomplete here.
  void NextDay() override;
  void NextMonth() override { main->log.push_back("m" + std::to_string(id)); }

  int id;
  TestMgr* mgr;
  int drop = 0;  // id this unit removes during its day
  int add = 0;   // id this unit adds during its day
};

class TestMgr : public UnitMgr<TestRoot, TestUnit> {
 public:
  explicit TestMgr(TestRoot* root) : UnitMgr<TestRoot, TestUnit>(root) {}
  void Init(const JsonObject*) override {}
  JsonObjectPtr Pack() const override { return JsonObject::Make(); }
  TestUnit* Add(int id) {
    // The map takes ownership and callers get a borrowed pointer. Setting an id that exists
    // replaces the unit but keeps its position in the pass.
    datas.Set(id, std::make_unique<TestUnit>(main, id, this));
    return GetData(id);
  }
};

void TestUnit::NextDay() {
  main->log.push_back("d" + std::to_string(id));
  if (drop) mgr->Remove(drop);
  if (add) mgr->Add(add);
}

TEST(BasesTest, RootHooksRunYearMonthDayBeforeLaterSubscribers) {
  TestRoot root;
  root.TimeMgr()->OnMonthChange.Add(&root, [&] { root.log.push_back("later"); });
  // 20231231 is the last day of a year, so the first Work raises all three hooks. The second goes
  // from 20240101 to 20240102 and raises only the day.
  root.TimeMgr()->Init(20231231);
  root.TimeMgr()->Work();
  EXPECT_EQ(root.log, (std::vector<std::string>{"year", "month", "later", "day"}));
  root.log.clear();
  root.TimeMgr()->Work();
  EXPECT_EQ(root.log, (std::vector<std::string>{"day"}));
}

TEST(BasesTest, RegistryLookupRemoveAndReset) {
  TestRoot root;
  TestMgr mgr(&root);
  mgr.NextDay();  // empty registry: nothing
  EXPECT_TRUE(root.log.empty());
  mgr.Add(7);
  mgr.Add(3);
  EXPECT_EQ(mgr.GetData(5), nullptr);
  EXPECT_EQ(mgr.Datas().Size(), 2u);
  // Removing an id that was never added leaves the registry as it was.
  mgr.Remove(5);
  EXPECT_EQ(mgr.Datas().Size(), 2u);
  ASSERT_NE(mgr.GetData(3), nullptr);
  EXPECT_EQ(mgr.GetData(3)->id, 3);
  EXPECT_EQ(mgr.GetData(3)->Main(), &root);
  mgr.Reset();
  EXPECT_EQ(mgr.Datas().Size(), 0u);
  EXPECT_EQ(mgr.Main(), &root);
}

TEST(BasesTest, ForwardingPassFollowsInsertionOrderAndSurvivesChanges) {
  // The unit with id actor gets the drop and add orders, and actor 0 gives none. The lists first
  // and second are the logs of two passes in a row.
  struct Case {
    std::vector<int> ids;
    int actor, drop, add;
    std::vector<std::string> first, second;
  };
  const std::vector<Case> cases = {
      {{5, 2, 9}, 0, 0, 0, {"d5", "d2", "d9"}, {"d5", "d2", "d9"}},
      // 5 drops 2 (not yet visited): 2 is skipped.
      {{5, 2, 9}, 5, 2, 0, {"d5", "d9"}, {"d5", "d9"}},
      // 2 drops 9 and adds 4: 9 is skipped, 4 waits for the next pass.
      {{5, 2, 9}, 2, 9, 4, {"d5", "d2"}, {"d5", "d2", "d4"}},
  };
  for (const auto& c : cases) {
    TestRoot root;
    TestMgr mgr(&root);
    for (int id : c.ids) mgr.Add(id);
    if (c.actor) {
      mgr.GetData(c.actor)->drop = c.drop;
      mgr.GetData(c.actor)->add = c.add;
    }
    mgr.NextDay();
    EXPECT_EQ(root.log, c.first);
    // Clears the orders so the second pass changes nothing and shows just what the first one left
    // behind.
    for (auto& [id, unit] : mgr.Datas()) unit->drop = unit->add = 0;
    root.log.clear();
    mgr.NextDay();
    EXPECT_EQ(root.log, c.second);
  }
  TestRoot root;
  TestMgr mgr(&root);
  mgr.Add(1);
  mgr.Add(2);
  mgr.Add(1);  // replaced in its place
  mgr.NextMonth();
  EXPECT_EQ(root.log, (std::vector<std::string>{"m1", "m2"}));
}

TEST(BasesTest, NotifyOnlyWithSubscribers) {
  GameNotifyEvent<int, int> ev;
  GameData::DoNotifyEvent(ev, 1, 2);  // nobody listens: nothing happens
  int sum = 0;
  // The address of sum serves as the owner key of the subscription.
  ev.Add(&sum, [&](int a, int b) { sum = a + b; });
  GameData::DoNotifyEvent(ev, 3, 4);
  EXPECT_EQ(sum, 7);
}

struct Single {
  int value = 0;
};

TEST(BasesTest, SingleObjectAndPool) {
  SingleObject<Single>::Instance().value = 42;
  EXPECT_EQ(SingleObject<Single>::Instance().value, 42);
  EXPECT_EQ(&SingleObject<Single>::Instance(), &SingleObject<Single>::Instance());

  auto& pool = ObjectPool<Single>::Instance();
  auto a = std::make_unique<Single>();
  auto b = std::make_unique<Single>();
  Single* pa = a.get();
  Single* pb = b.get();
  // Last in is first out, so b comes back before a. The results are temporaries that are not given
  // back, so two calls to Alloc leave the pool empty.
  pool.Deloc(std::move(a));
  pool.Deloc(std::move(b));
  EXPECT_EQ(pool.Alloc().get(), pb);
  EXPECT_EQ(pool.Alloc().get(), pa);
  // An empty pool still yields an object from plain Alloc, but yields null when it is handed an
  // empty ObjectEvent.
  EXPECT_NE(pool.Alloc(), nullptr);
  EXPECT_EQ(pool.Alloc(ObjectEvent<Single>()), nullptr);

  std::vector<std::unique_ptr<Single>> seq;
  seq.push_back(nullptr);
  seq.push_back(std::make_unique<Single>());
  seq.push_back(nullptr);
  // Null entries are dropped, so three elements add one object to the pool. The empty ObjectEvent
  // below then does no harm, since a pooled object is there to hand out.
  pool.Deloc(std::move(seq));
  EXPECT_EQ(pool.Count(), 1u);
  EXPECT_NE(pool.Alloc(ObjectEvent<Single>()), nullptr);
  EXPECT_EQ(pool.Count(), 0u);
}

TEST(BasesTest, IdentSetKeepsOrderAndSavesAsArray) {
  IdentSet set;
  set.Add({4, 1, 4, 9});
  EXPECT_EQ(set.Count(), 3);
  set.Del(1);
  set.Del(100);
  set.Add(1);
  // The second 4 is ignored, leaving 4, 1, 9. Deleting 1 and adding it again moves it to the end,
  // and deleting 100 changes nothing.
  EXPECT_EQ(set.idents.items(), (std::vector<int>{4, 9, 1}));
  EXPECT_TRUE(set.Has(9));
  EXPECT_FALSE(set.Has(2));
  EXPECT_EQ(Json::Write(JsonValue(set.Encode())), "[4, 9, 1]");

  auto table = JsonObject::Make();
  table->Set("ids", JsonValue(set.Encode()));
  IdentSet back;
  back.Add(77);
  // Parse replaces the content, so the 77 added before it is gone.
  back.Parse(table.get(), "ids");
  EXPECT_EQ(back.idents.items(), (std::vector<int>{4, 9, 1}));
  back.Init(std::vector<int>{3, 3, 2});
  EXPECT_EQ(back.idents.items(), (std::vector<int>{3, 2}));
  back.Init();
  EXPECT_EQ(back.Count(), 0);
}

}  // namespace
