/*
 * Exercises the event queue, its saved JSON form and the dispatcher that feeds events to handlers.
 * An event is taken with Alloc, filled, and moved in with Append; Remove takes the first one out
 * and keeps its record for a later Alloc. The dispatch test works on the queue reached through its
 * Root, where a declined event is dropped but an accepted one stays first until the handler
 * finishes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/BaseDspr.h"
#include "framework/BaseHdlr.h"
#include "framework/DataTool.h"
#include "framework/EventMgr.h"

namespace {

// Reads the names through Pack, so the queue is left as it was. The lookups are unchecked: the
// pack must hold a "uses" list whose elements all have a name.
std::vector<std::string> Names(const EventMgr& mgr) {
  std::vector<std::string> names;
  auto packed = mgr.Pack();
  for (auto& e : *packed->Find("uses")->ArrayPtr()) names.push_back(e.ObjectPtr()->Find("name")->AsString());
  return names;
}

// The name has to be set each time, because a recycled record still carries its previous one; its
// arguments are already empty.
void Raise(EventMgr& mgr, const std::string& name, int id) {
  auto e = mgr.Alloc();
  e->name = name;
  e->args->Set("id", JsonValue(id));
  mgr.Append(std::move(e));
}

TEST(EventMgrTest, QueueOrderRecyclingAndSavedForm) {
  EventMgr mgr;
  EXPECT_EQ(mgr.First(), nullptr);
  EXPECT_EQ(mgr.Remove(), nullptr);
  Raise(mgr, "A", 1);
  Raise(mgr, "B", 2);
  Raise(mgr, "C", 3);
  EXPECT_EQ(mgr.First()->name, "A");
  // The pointer stays usable after removal because the manager keeps the record; its address is
  // compared with the next Alloc below.
  EventData* removed = mgr.Remove();
  ASSERT_NE(removed, nullptr);
  EXPECT_EQ(removed->name, "A");
  EXPECT_EQ(mgr.First()->name, "B");
  EXPECT_EQ(mgr.Count(), 2);
  EXPECT_EQ(Json::Write(JsonValue(mgr.Pack())),
            "{\"uses\":[{\"name\":\"B\", \"args\":{\"id\":2}}, {\"name\":\"C\", \"args\":{\"id\":3}}]}");

  // The recycled record comes back with its old name and empty arguments.
  auto again = mgr.Alloc();
  EXPECT_EQ(again.get(), removed);
  EXPECT_EQ(again->name, "A");
  EXPECT_TRUE(again->args->Empty());
  EXPECT_EQ(mgr.FreeCount(), 0);
}

TEST(EventMgrTest, PackCopiesArgumentsSoLaterRecyclingCannotEmptyASave) {
  EventMgr mgr;
  Raise(mgr, "FigureOccur", 37);
  auto saved = mgr.Pack();
  // A pack that shared the argument table would be exposed to the emptying done for reuse, so the
  // text must still show id 37.
  mgr.Remove();
  EXPECT_EQ(Json::Write(JsonValue(saved)), "{\"uses\":[{\"name\":\"FigureOccur\", \"args\":{\"id\":37}}]}");
}

TEST(EventMgrTest, LoadCases) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {R"({"uses":[{"name":"FigureOccur", "args":{"id":37, "kind":1}}]})", true, {"FigureOccur"}},
      {R"({"uses":[]})", true, {}},
      {R"({})", true, {}},
      {R"({"uses":5})", false, {}},
      // A non-object element still yields an event, with the recycled record's name.
      {R"({"uses":[3, {"name":"X", "args":7}]})", true, {"Old", "X"}},
  };
  for (const auto& c : cases) {
    EventMgr mgr;
    // Leaves one event queued so that each load also has to clear the queue, even when it fails or
    // the list is absent. Its record is then the one reused, which is where the name "Old" comes
    // from.
    Raise(mgr, "Old", 1);
    ASSERT_TRUE(Json::ParseObject(c.text)) << c.text;
    // The parsed tree is a temporary that dies at the end of this statement, so the events checked
    // afterwards must not depend on it.
    EXPECT_EQ(mgr.Init(Json::ParseObject(c.text).get()), c.ok) << c.text;
    EXPECT_EQ(Names(mgr), c.names) << c.text;
    // Every loaded event has an argument table, so it can be dispatched and recycled.
    while (EventData* e = mgr.Remove()) EXPECT_NE(e->args, nullptr);
  }
  EventMgr mgr;
  mgr.Init(Json::ParseObject(R"({"uses":[{"name":"FigureOccur", "args":{"id":37, "kind":1}}]})").get());
  int id = 0;
  DataTool::Parse(mgr.First()->args.get(), "id", id);
  EXPECT_EQ(id, 37);
  // Without a document, Init just empties the queue: the one loaded event becomes the one free
  // record.
  mgr.Init();
  EXPECT_EQ(mgr.Count(), 0);
  EXPECT_EQ(mgr.FreeCount(), 1);
}

class Root : public BaseData {
 public:
  void Init(const JsonObject*) override {}
  JsonObjectPtr Pack() const override { return JsonObject::Make(); }
};

// Gives a fixed answer to every event and counts how often finishing really happens.
class Hdlr : public BaseHdlr {
 public:
  Hdlr(BaseData* root, bool accept) : BaseHdlr(root), accept(accept) {}
  bool accept;
  int finished = 0;

 protected:
  bool OnHandle() override { return accept; }
  void OnFinish() override {
    ++finished;
    BaseHdlr::OnFinish();
  }
};

TEST(DispatchTest, HandlersRegistryAndDispatch) {
  Root root;
  BaseDspr dspr(&root);
  auto yes = std::make_shared<Hdlr>(&root, true);
  auto no = std::make_shared<Hdlr>(&root, false);
  // Registered first with the declining handler, so a registration that failed to replace it would
  // show up.
  dspr.RegHandler("Yes", no);
  dspr.RegHandler("Yes", yes);  // replaces
  dspr.RegHandler("No", no);
  dspr.RegHandler("Gone", yes);
  dspr.URegHandler("Gone");
  dspr.URegHandler("Never");
  EXPECT_EQ(dspr.GetHandler("Yes"), yes);
  EXPECT_EQ(dspr.GetHandler("Gone"), nullptr);

  EventMgr& q = *root.EventMgr();
  // Nothing is queued yet, so there is nothing to dispatch.
  EXPECT_FALSE(dspr.Enable());
  Raise(q, "Nobody", 1);
  Raise(q, "No", 2);
  Raise(q, "Yes", 3);
  Raise(q, "After", 4);

  engine::LogCapture capture;
  EXPECT_TRUE(dspr.Enable());
  EXPECT_FALSE(dspr.Dispatch());  // no handler: removed, name logged
  EXPECT_FALSE(dspr.Dispatch());  // declined: removed, name logged
  EXPECT_EQ(no->Data(), nullptr);
  EXPECT_EQ(capture.Texts(engine::LogLevel::Error), (std::vector<std::string>{"Nobody", "No"}));

  EXPECT_TRUE(dspr.Dispatch());  // accepted: stays first
  EXPECT_EQ(q.First()->name, "Yes");
  EXPECT_EQ(yes->Data(), q.First());
  // Four events were raised and two dropped, which leaves "Yes" and "After".
  EXPECT_EQ(q.Count(), 2);
  yes->Finish();
  EXPECT_EQ(q.First()->name, "After");
  yes->Finish();  // nothing held: no second removal
  EXPECT_EQ(q.Count(), 1);
  EXPECT_EQ(yes->finished, 1);
  // Without an event even the accepting handler refuses.
  EXPECT_FALSE(yes->Handle(nullptr));
}

}  // namespace
