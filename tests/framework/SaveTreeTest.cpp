/*
 * Round-trips a small record, alone and in maps and lists, through GameTool::Encode and
 * GameTool::Decode, and compares the JSON text or the rebuilt objects. Encoding relies on the
 * record's Pack; decoding has the factory make blank elements and then fills them through Init.
 * Targets are often filled beforehand, so the tests also show what a decode does to old contents.
 */
#include "framework/GameToolSave.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// The starting values -1 and "new" differ from the 0 and "" handed to Parse, so a unit that was
// made but never read can be told from one that was read.
struct Unit : SaveData {
  int n = -1;
  std::string name = "new";
  bool inited = false;
  void Init(const JsonObject* table) override {
    inited = true;
    DataTool::Parse(table, "n", n, 0);
    DataTool::Parse(table, "name", name, "");
  }
  JsonObjectPtr Pack() const override {
    auto t = JsonObject::Make();
    t->Set("n", n);
    t->Set("name", name);
    return t;
  }
};

std::unique_ptr<Unit> MakeUnit(int n, std::string name) {
  auto u = std::make_unique<Unit>();
  u->n = n;
  u->name = std::move(name);
  return u;
}

GameInstnsEvent<Unit> factory = [] { return std::make_unique<Unit>(); };

TEST(SaveTree, MapRoundTripKeepsIdsAndOrder) {
  OrderedMap<int, std::unique_ptr<Unit>> units;
  units[12] = MakeUnit(1, "b");
  units[3] = MakeUnit(2, "\xE4\xB8\xAD");
  JsonObject table;
  GameTool::Encode(&table, "datas", units);
  const std::string text = Json::Write(JsonValue(std::make_shared<JsonObject>(table)));
  // Insertion order is kept, so "12" comes before "3", and the UTF-8 bytes E4 B8 AD (U+4E2D) are
  // written as an ASCII escape.
  EXPECT_EQ(text, R"({"datas":{"12":{"n":1, "name":"b"}, "3":{"n":2, "name":"\u4e2d"}}})");

  auto doc = Json::ParseObject(text);
  OrderedMap<int, std::shared_ptr<Unit>> back;
  // This entry must be gone after the decode, which replaces the contents instead of merging into
  // them.
  back[99] = std::make_shared<Unit>();
  GameTool::Decode(doc.get(), "datas", factory, &back);
  ASSERT_EQ(back.Keys(), (std::vector<int>{12, 3}));
  EXPECT_EQ(back.Get(3)->name, "\xE4\xB8\xAD");
  EXPECT_EQ(back.Get(12)->n, 1);

  // Writing what was read gives the same document.
  JsonObject again;
  GameTool::Encode(&again, "datas", back);
  EXPECT_EQ(Json::Write(JsonValue(std::make_shared<JsonObject>(again))), text);
}

TEST(SaveTree, MapKeys) {
  // With int keys "x" is dropped, while "-4" and the padded " 5 " convert, so four members give
  // three entries.
  auto doc = Json::ParseObject(R"({"d":{"7":{"n":7}, "x":{"n":1}, "-4":{"n":4}, " 5 ":3}})");
  std::map<int, std::unique_ptr<Unit>> ints;
  GameTool::Decode(doc.get(), "d", factory, &ints);
  ASSERT_EQ(ints.size(), 3u);
  EXPECT_EQ(ints[7]->n, 7);
  EXPECT_EQ(ints[-4]->n, 4);
  EXPECT_FALSE(ints[5]->inited);  // not an object: made, but not read

  OrderedMap<std::string, std::unique_ptr<Unit>> texts;
  GameTool::Decode(doc.get(), "d", factory, texts);
  EXPECT_EQ(texts.Keys(), (std::vector<std::string>{"7", "x", "-4", " 5 "}));
}

TEST(SaveTree, Lists) {
  auto doc = Json::ParseObject(R"({"l":[5, {"n":3, "name":"c"}, null], "o":{"n":1}})");
  std::vector<std::unique_ptr<Unit>> list;
  list.push_back(MakeUnit(0, "old"));
  GameTool::Decode(doc.get(), "l", factory, &list);
  // The 5 and the null still take a place each, which keeps the indexes in step with the array.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0]->inited);
  EXPECT_EQ(list[1]->name, "c");

  JsonObject out;
  GameTool::Encode(&out, "l", list);
  std::vector<std::unique_ptr<Unit>> back;
  GameTool::Decode(&out, "l", factory, back);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[1]->n, 3);
  // Element 0 was never read, so it was encoded with its starting values and comes back as "new".
  EXPECT_EQ(back[0]->name, "new");

  // A member of another kind, or a missing one, gives an empty list.
  GameTool::Decode(doc.get(), "o", factory, &list);
  EXPECT_TRUE(list.empty());
  list.push_back(MakeUnit(1, "x"));
  GameTool::Decode(doc.get(), "absent", factory, list);
  EXPECT_TRUE(list.empty());

  // A factory that gives none adds nothing.
  GameInstnsEvent<Unit> none = [] { return std::unique_ptr<Unit>(); };
  GameTool::Decode(doc.get(), "l", none, &list);
  EXPECT_TRUE(list.empty());

  // An absent collection writes no member.
  JsonObject empty;
  // The cast gives the null pointer a type from which the overload can be chosen.
  GameTool::Encode(&empty, "l", static_cast<const std::vector<std::unique_ptr<Unit>>*>(nullptr));
  EXPECT_TRUE(empty.Empty());
}

TEST(SaveTree, SingleObjects) {
  auto doc = Json::ParseObject(R"({"u":{"n":8, "name":"u"}, "a":[1]})");
  Unit u;
  GameTool::Decode(doc.get(), "a", u);  // an array is not an object: unchanged
  EXPECT_FALSE(u.inited);
  GameTool::Decode(doc.get(), "u", &u);
  EXPECT_EQ(u.n, 8);

  // Unlike the plain object above, a smart pointer is reset to null when the member is of the
  // wrong kind.
  std::unique_ptr<Unit> made = MakeUnit(1, "x");
  GameTool::Decode(doc.get(), "a", made);
  EXPECT_EQ(made, nullptr);
  std::shared_ptr<Unit> shared;
  GameTool::Decode(doc.get(), "u", shared);
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->name, "u");
  GameTool::Decode(nullptr, shared);
  EXPECT_EQ(shared, nullptr);

  JsonObject out;
  GameTool::Encode(&out, "u", u);
  // A null object leaves out its member altogether; no "none":null is written.
  GameTool::Encode(&out, "none", static_cast<const Unit*>(nullptr));
  EXPECT_EQ(Json::Write(JsonValue(std::make_shared<JsonObject>(out))), R"({"u":{"n":8, "name":"u"}})");
}

}  // namespace
