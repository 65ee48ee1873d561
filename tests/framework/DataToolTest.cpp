/*
 * Pins down how DataTool turns JSON members into typed values and collections, and how it writes
 * them back. Scalars are read by key from numbers or text: a value that is present but unusable
 * gives zero or false, and the default applies only when the key is absent. For collections, Parse
 * empties the target first while Decode adds to it. Encode results are compared as written text,
 * so number format and member order count too.
 */
#include "framework/DataTool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Uses EXPECT because the ASSERT macros work only in functions returning void. A text that does
// not parse is reported, and the empty result still goes to the caller.
JsonObjectPtr Doc(const char* text) {
  auto o = Json::ParseObject(text);
  EXPECT_TRUE(o) << text;
  return o;
}

TEST(DataToolParse, IntMembers) {
  auto t = Doc(R"({"n":5, "s":"5", "sp":" 7 ", "plus":"+3", "half":2.5, "shalf":"2.5", "two":2.0,
                  "stwo":"2.0", "big":3000000000, "abc":"abc", "null":null, "obj":{"a":1}, "exp":1e15,
                  "min":"-2147483648", "over":"2147483648", "grp":"1,000", "b":true, "empty":""})");
  // Text must be a whole number: outer spaces and a sign are fine, but "2.0" and "1,000" give 0.
  // The JSON number 2.0 counts as 2, while 2.5 and values beyond 32 bits give 0 instead of being
  // cut. The smallest int is spelled -2147483647 - 1 because 2147483648 does not fit an int before
  // the minus is applied.
  struct Case {
    const char* key;
    int want;
  } cases[] = {{"n", 5},     {"s", 5},    {"sp", 7},   {"plus", 3},  {"half", 0},          {"shalf", 0},
               {"two", 2},   {"stwo", 0}, {"big", 0},  {"abc", 0},   {"null", 0},          {"obj", 0},
               {"exp", 0},   {"min", -2147483647 - 1}, {"over", 0},  {"grp", 0},           {"b", 0},
               {"empty", 0}, {"absent", 9}};
  for (auto& c : cases) {
    // No case expects -1, so a target left untouched would show.
    int v = -1;
    DataTool::Parse(t.get(), c.key, v, 9);
    EXPECT_EQ(v, c.want) << c.key;
  }
  // Without a default only a present member changes the target.
  int v = 42;
  DataTool::Parse(t.get(), "absent", v);
  EXPECT_EQ(v, 42);
  // The key is present, so the target is overwritten with 0 even though no default was given. A
  // null object, by contrast, acts like an absent key.
  DataTool::Parse(t.get(), "abc", v);
  EXPECT_EQ(v, 0);
  v = 42;
  DataTool::Parse(nullptr, "n", v);
  EXPECT_EQ(v, 42);
}

TEST(DataToolParse, OtherScalars) {
  auto t = Doc(R"({"half":0.5, "t":true, "T":"TRUE", "one":1, "f":" False ", "long":1234567890123456789,
                  "dlong":1e15, "grp":"1,234.5", "exp":"2.5e3", "lead":".5", "bad":"1.2.3", "inf":"1e999",
                  "tiny":"1e-999", "sp":" -4.25 ", "fbig":"1e39", "null":null})");
  // Each member is read as five types, one column per type. The number 1 is not taken as true.
  // Commas are accepted for "1,234.5" as a real, though not for whole numbers. 1e39 fits a double
  // but exceeds the largest float, about 3.4e38, so only its float column is 0.
  struct Case {
    const char* key;
    std::string text;
    bool flag;
    std::int64_t whole;
    double real;
    float single;
  } cases[] = {
      {"half", "0.5", false, 0, 0.5, 0.5f},
      {"t", "True", true, 0, 0, 0},
      {"T", "TRUE", true, 0, 0, 0},
      {"one", "1", false, 1, 1, 1},
      {"f", " False ", false, 0, 0, 0},
      {"long", "1234567890123456789", false, 1234567890123456789, 1234567890123456789.0, 1234567890123456789.0f},
      {"dlong", "1E+15", false, 0, 1e15, 1e15f},
      {"grp", "1,234.5", false, 0, 1234.5, 1234.5f},
      {"exp", "2.5e3", false, 0, 2500, 2500},
      {"lead", ".5", false, 0, 0.5, 0.5f},
      {"bad", "1.2.3", false, 0, 0, 0},
      {"inf", "1e999", false, 0, 0, 0},
      {"tiny", "1e-999", false, 0, 0, 0},
      {"sp", " -4.25 ", false, 0, -4.25, -4.25f},
      {"fbig", "1e39", false, 0, 1e39, 0},
      {"null", "", false, 0, 0, 0},
  };
  for (auto& c : cases) {
    std::string s = "x";
    // Starting value and default are both true, so a row expecting false proves that the member
    // was really converted.
    bool b = true;
    std::int64_t l = -1;
    double d = -1;
    float f = -1;
    DataTool::Parse(t.get(), c.key, s, "init");
    DataTool::Parse(t.get(), c.key, b, true);
    DataTool::Parse(t.get(), c.key, l, std::int64_t{7});
    DataTool::Parse(t.get(), c.key, d, 7.0);
    DataTool::Parse(t.get(), c.key, f, 7.0f);
    EXPECT_EQ(s, c.text) << c.key;
    EXPECT_EQ(b, c.flag) << c.key;
    EXPECT_EQ(l, c.whole) << c.key;
    EXPECT_EQ(d, c.real) << c.key;
    EXPECT_EQ(f, c.single) << c.key;
  }
  std::string s = "x";
  DataTool::Parse(t.get(), "absent", s, "init");
  EXPECT_EQ(s, "init");
}

TEST(DataToolParse, FloatsSurviveTheirWrittenForm) {
  // The comparison below is exact, so Encode must write enough digits for the same float to come
  // back. For example 0.1f is written as 0.100000001490116, which rounds to 0.1f again.
  const float values[] = {0.1f, 1.0f / 3.0f, 123.456f, -7.77e-6f, 3.4e38f};
  for (float x : values) {
    std::vector<float> in{x};
    auto arr = DataTool::Encode(&in);
    std::vector<float> out;
    auto back = Json::Parse(Json::Write(JsonValue(arr)));
    DataTool::Decode(back->ArrayPtr(), &out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], x);
  }
}

TEST(DataToolCollections, Decode) {
  auto t = Doc(R"({"list":[1, "2", "x", 3.5, 4, null], "set":[1, 1, 2], "strs":["a", 5, null, true],
                  "map":{"1":"5", "a":"6", "2":"b", "3":7, " 4 ":"8"}, "obj":{"k":1}})");
  std::vector<int> list{99};
  DataTool::Parse(t.get(), "list", &list);
  // Inside a list an unusable element is skipped, not turned into 0: "x", 3.5 and null vanish, and
  // "2" is read as 2. The old 99 is gone because Parse empties the target.
  EXPECT_EQ(list, (std::vector<int>{1, 2, 4}));

  OrderedSet<int> set;
  DataTool::Parse(t.get(), "set", &set);
  EXPECT_EQ(set.items(), (std::vector<int>{1, 2}));

  std::vector<std::string> strs;
  DataTool::Parse(t.get(), "strs", &strs);
  // Strings take every kind of scalar here: 5 becomes "5", null becomes empty text and true
  // becomes "True".
  EXPECT_EQ(strs, (std::vector<std::string>{"a", "5", "", "True"}));

  OrderedMap<int, int> map;
  DataTool::Parse(t.get(), "map", &map);
  // An entry needs both a usable key and a usable value: "a" fails as a key and "b" as a value.
  // The key " 4 " is read as 4.
  EXPECT_EQ(map, (OrderedMap<int, int>{{1, 5}, {3, 7}, {4, 8}}));

  // A missing member or one of another kind empties a given collection.
  std::vector<int> given{8, 9};
  DataTool::Parse(t.get(), "absent", &given);
  EXPECT_TRUE(given.empty());
  given = {8, 9};
  DataTool::Parse(t.get(), "obj", &given);
  EXPECT_TRUE(given.empty());
  map.Set(1, 1);
  DataTool::Parse(t.get(), "list", &map);
  EXPECT_TRUE(map.Empty());
  // A null target has to be accepted, so there is nothing to compare afterwards.
  DataTool::Parse(t.get(), "list", static_cast<std::vector<int>*>(nullptr));

  // Decode adds without emptying; a set ignores what it holds; a map replaces.
  std::vector<int> more{7};
  DataTool::Decode(t->Find("set")->ArrayPtr(), &more);
  EXPECT_EQ(more, (std::vector<int>{7, 1, 1, 2}));
  OrderedMap<std::string, std::string> smap{{"2", "old"}, {"z", "keep"}};
  DataTool::Decode(t->Find("map")->ObjectPtr(), &smap);
  // "2" keeps its place while its value is replaced, and new keys follow in document order. String
  // keys are taken as they stand, so " 4 " keeps its spaces, unlike in the int map.
  EXPECT_EQ(smap.Keys(), (std::vector<std::string>{"2", "z", "1", "a", "3", " 4 "}));
  EXPECT_EQ(smap.Get("2"), "b");
  EXPECT_EQ(smap.Get("3"), "7");
}

TEST(DataToolCollections, Nodes) {
  auto t = Doc(R"({"a":[1], "o":{"x":1}})");
  JsonArrayPtr a;
  // Starts non-null so that the null check below proves that a member of the wrong kind clears the
  // pointer.
  JsonObjectPtr o = JsonObject::Make();
  DataTool::Parse(t.get(), "a", a);
  DataTool::Parse(t.get(), "a", o);
  EXPECT_EQ(a.get(), t->Find("a")->ArrayPtr());  // shared, not copied
  EXPECT_EQ(o, nullptr);
  EXPECT_EQ(DataTool::GetObject(t.get(), "o").get(), t->Find("o")->ObjectPtr());
  EXPECT_EQ(DataTool::GetArray(nullptr, "a"), nullptr);
}

TEST(DataToolCollections, EncodeForms) {
  OrderedMap<int, int> imap{{1, 5}, {-2, 0}};
  // Maps write their values as strings, even numbers, while vectors and sets write plain numbers.
  EXPECT_EQ(Json::Write(JsonValue(DataTool::Encode(&imap))), R"({"1":"5", "-2":"0"})");
  OrderedMap<int, float> fmap{{1, 2.0f / 3.0f}};
  EXPECT_EQ(Json::Write(JsonValue(DataTool::Encode(&fmap))), R"({"1":"0.6666667"})");
  OrderedMap<std::string, double> dmap{{"k", 0.1}};
  EXPECT_EQ(Json::Write(JsonValue(DataTool::Encode(&dmap))), R"({"k":"0.1"})");
  std::vector<int> ints{1, 2};
  EXPECT_EQ(Json::Write(JsonValue(DataTool::Encode(&ints))), "[1, 2]");
  std::vector<float> floats{0.1f};
  // In a list the float is written as a double with 15 significant digits, not in the short form
  // that a map value gets above.
  EXPECT_EQ(Json::Write(JsonValue(DataTool::Encode(&floats))), "[0.100000001490116]");
  std::vector<std::string> strs{"a", "\xC3\xA9"};
  EXPECT_EQ(Json::Write(JsonValue(DataTool::Encode(&strs))), R"(["a", "\u00e9"])");
  OrderedSet<int> set{3, 1};
  EXPECT_EQ(Json::Write(JsonValue(DataTool::Encode(&set))), "[3, 1]");
  // A null collection is written as an empty one of the matching kind, [] or {}.
  EXPECT_EQ(Json::Write(JsonValue(DataTool::Encode(static_cast<const std::vector<int>*>(nullptr)))), "[]");
  EXPECT_EQ(Json::Write(JsonValue(DataTool::Encode(static_cast<const OrderedMap<int, int>*>(nullptr)))), "{}");

  JsonObject table;
  DataTool::Encode(&table, "m", imap);
  DataTool::Encode(&table, "l", ints);
  EXPECT_EQ(Json::Write(JsonValue(std::make_shared<JsonObject>(table))), R"({"m":{"1":"5", "-2":"0"}, "l":[1, 2]})");
  OrderedMap<int, int> back;
  DataTool::Parse(&table, "m", &back);
  EXPECT_EQ(back, imap);
}

TEST(DataToolCollections, CheckVisitsFromTheEnd) {
  std::vector<int> list{1, 2, 3, 4};
  std::vector<int> seen;
  // The callback returns true to keep an item. Walking from the end means 4 is seen first, yet the
  // survivors 2 and 4 stay in their order.
  DataTool::Check<int>(&list, [&](const int& v) {
    seen.push_back(v);
    return v % 2 == 0;
  });
  EXPECT_EQ(list, (std::vector<int>{2, 4}));
  EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1}));
  DataTool::Check<int>(nullptr, [](const int&) { return false; });
}

}  // namespace
