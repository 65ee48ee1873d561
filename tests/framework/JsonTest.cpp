#include "framework/Json.h"
#include "framework/DataTool.h"
#include "framework/JsonOut.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "testing/PackText.h"

namespace {

struct WriteCase {
  const char* name;
  JsonValue value;
  const char* text;
};

JsonObjectPtr Obj(std::initializer_list<std::pair<const char*, JsonValue>> members) {
  auto o = JsonObject::Make();
  for (auto& [k, v] : members) o->Set(k, v);
  return o;
}

JsonArrayPtr Arr(std::initializer_list<JsonValue> items) {
  auto a = JsonArray::Make();
  for (auto& v : items) a->Add(v);
  return a;
}

TEST(JsonWrite, FixedForm) {
  const WriteCase cases[] = {
      {"int", JsonValue(5), "5"},
      {"half", JsonValue(0.5), "0.5"},
      {"whole double", JsonValue(2.0), "2"},
      {"ten to fifteen", JsonValue(1e15), "1E+15"},
      {"fifteen nines", JsonValue(999999999999999.0), "999999999999999"},
      {"rounded to 15", JsonValue(1234567890123456789.0), "1.23456789012346E+18"},
      {"small plain", JsonValue(0.0001), "0.0001"},
      {"small scientific", JsonValue(0.00001), "1E-05"},
      {"negative scientific", JsonValue(-2.5e-7), "-2.5E-07"},
      {"float widened exactly", JsonValue(0.1f), "0.100000001490116"},
      {"negative fraction", JsonValue(-12.25), "-12.25"},
      {"negative zero", JsonValue(-0.0), "0"},
      {"rounding carries", JsonValue(99999999999999.99), "100000000000000"},
      {"long above 10^15 exact", JsonValue(static_cast<std::int64_t>(1234567890123456789)), "1234567890123456789"},
      {"long minimum", JsonValue(INT64_MIN), "-9223372036854775808"},
      {"not a number", JsonValue(std::nan("")), "null"},
      {"bools and null", JsonValue(Arr({true, false, nullptr})), "[true, false, null]"},
      {"escapes", JsonValue("\"\\\t/\b\f\n\r\x01\x7f"), R"("\"\\\t/\b\f\n\r\u0001\u007f")"},
      {"e acute", JsonValue("\xC3\xA9"), R"("\u00e9")"},
      {"chinese", JsonValue("\xE4\xB8\xAD"), R"("\u4e2d")"},
      {"surrogate pair", JsonValue("\xF0\x9F\x98\x80"), R"("\ud83d\ude00")"},
      {"invalid byte", JsonValue("a\xFF" "b"), R"("a\ufffdb")"},
      {"cut sequence", JsonValue("\xE4\xB8"), R"("\ufffd\ufffd")"},
      {"encoded surrogate", JsonValue("\xED\xA0\x80"), R"("\ufffd\ufffd\ufffd")"},
      {"member order", JsonValue(Obj({{"b", 2}, {"a", 1}})), R"({"b":2, "a":1})"},
      {"nested", JsonValue(Obj({{"x", Arr({1, Obj({})})}, {"y", Arr({})}})), R"({"x":[1, {}], "y":[]})"},
  };
  for (auto& c : cases) EXPECT_EQ(Json::Write(c.value), c.text) << c.name;
}

// The writer adds its text after what the text held, and long runs of escaped text come
// out whole.
TEST(JsonWrite, AppendsToTheTextGivenWhateverTheLength) {
  for (std::size_t n : {0u, 1u, 700u, 5000u}) {
    SCOPED_TRACE(n);
    std::string wide;
    std::string escaped;
    for (std::size_t i = 0; i < n; ++i) {
      wide += i % 2 ? "\xF0\x9F\x98\x80" : "\"";
      escaped += i % 2 ? "\\ud83d\\ude00" : "\\\"";
    }
    std::string out = "prefix ";
    Json::WriteTo(JsonValue(Arr({JsonValue(wide), 7})), out);
    EXPECT_EQ(out, "prefix [\"" + escaped + "\", 7]");
    Json::WriteTo(JsonValue(Obj({{"k", JsonValue(wide)}})), out);
    EXPECT_EQ(out, "prefix [\"" + escaped + "\", 7]{\"k\":\"" + escaped + "\"}");
  }
}

// A pack of every kind of member, written once against the writers.
struct EveryKind {
  std::string name = "\"a\\b\"\t\x01\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF";
  std::vector<int> ids = {3, -1, 2147483647};
  std::vector<float> rates = {0.1f, -2.5e-7f, 1e20f};
  std::vector<std::string> words = {"", "x\ny", "\xE4\xB8\xAD"};
  OrderedMap<int, int> lineup;
  OrderedMap<int, float> weights;
  OrderedMap<std::string, std::string> texts;
  OrderedSet<int> empty_set;
  std::string long_text;
  std::vector<int> many;

  EveryKind() {
    for (int i = 0; i < 700; ++i) long_text += i % 2 ? "\xF0\x9F\x98\x80" : "\"";
    for (int i = 0; i < 3000; ++i) many.push_back(i * 7919);
    lineup.Set(7, 11);
    lineup.Set(-3, 0);
    weights.Set(1, 2.0f / 3.0f);
    weights.Set(2, std::numeric_limits<float>::infinity());
    texts.Set("k\xC3\xA9y", "v\"\\");
  }

  template <typename W>
  void PackTo(W& w) const {
    w.Put("id", 5);
    w.Put("wide", static_cast<std::int64_t>(INT64_MIN));
    w.Put("unsigned", 4000000000u);
    w.Put("long long", 1234567890123456789LL);
    w.Put("yes", true);
    w.Put("no", false);
    w.Put("ca", 0.1f);
    w.Put("half", 0.5);
    w.Put("huge", 1234567890123456789.0);
    w.Put("tiny", -2.5e-7);
    w.Put("nan", std::nan(""));
    w.Put("inf", -std::numeric_limits<double>::infinity());
    w.Put("whole", 2.0);
    w.Put("name", name);
    w.Put("view", std::string_view(name).substr(0, 4));
    w.Put("literal", "lit\xE4\xB8\xAD");
    w.Put("n\xC3\xA9\"key", 1);
    const char buffer[8] = "buf";
    w.Put(buffer, 2);
    w.Put("tree", JsonValue(Obj({{"x", Arr({1, JsonValue("\xF0\x9F\x98\x80"), Obj({})})}, {"y", Arr({})}})));
    w.Put("null", JsonValue());
    w.Object("empty", [](auto&) {});
    w.List("none", [](auto&) {});
    w.Object("nested", [this](auto& o) {
      o.Put("a", 1);
      o.List("list", [this](auto& a) {
        a.Add(1);
        a.Add(2.5);
        a.Add(0.1f);
        a.Add(name);
        a.Add("c");
        a.Add(false);
        a.Add(JsonValue());
        a.AddObject([](auto& e) { e.Put("e", 0); });
        a.AddObject([](auto&) {});
        a.AddList([](auto& e) {
          e.Add(1);
          e.AddList([](auto&) {});
        });
      });
    });
    DataTool::EncodeTo(w, "ids", ids);
    DataTool::EncodeTo(w, "rates", rates);
    DataTool::EncodeTo(w, "words", words);
    DataTool::EncodeTo(w, "lineup", lineup);
    DataTool::EncodeTo(w, "weights", weights);
    DataTool::EncodeTo(w, "texts", texts);
    DataTool::EncodeTo(w, "empty_set", empty_set);
    w.Put("long", long_text);
    DataTool::EncodeTo(w, "many", many);
  }
};

// The text writer writes a pack in the bytes the tree writer's tree is written in, after
// whatever the text held, pieces longer than its buffer and many short ones alike.
TEST(JsonWrite, APackWrittenStraightIsTheTextOfItsTree) {
  const EveryKind pack;
  const std::string tree = Json::Write(JsonValue(Json::Tree(pack)));
  EXPECT_NE(tree.find(R"("n\u00e9\"key":1)"), std::string::npos) << tree;
  for (std::size_t before : {0u, 3u, 5000u}) {
    SCOPED_TRACE(before);
    const std::string prefix(before, 'p');
    std::string text = prefix;
    {
      Json::TextOut out(text);
      out.Put('{');
      Json::TextWriter w(out);
      pack.PackTo(w);
      out.Put('}');
    }
    EXPECT_EQ(text, prefix + tree);
  }
  // Written in place into a buffer, which grows from no room or from too little.
  for (std::size_t room : {0u, 10u, 100000u}) {
    SCOPED_TRACE(room);
    Json::TextBuffer buffer;
    buffer.Reserve(room);
    {
      Json::TextOut out(buffer);
      out.Put('{');
      Json::TextWriter w(out);
      pack.PackTo(w);
      out.Put('}');
      EXPECT_EQ(out.Size(), tree.size());
    }
    EXPECT_EQ(buffer.Flat(), tree);
    // Another writer goes on after the text.
    {
      Json::TextOut out(buffer);
      out.Put(std::string_view("[1]"));
    }
    EXPECT_EQ(buffer.Flat(), tree + "[1]");
  }
}

// Kept text is copied as it is; the tree holds it as a written value.
TEST(JsonWrite, WrittenMembersAreCopiedByBothWriters) {
  auto text = std::make_shared<const std::string>(R"([{"a":1}, 2])");
  std::string straight;
  {
    Json::TextOut out(straight);
    Json::TextWriter w(out);
    w.AddObject([&text](Json::TextWriter& o) { o.PutWritten("w", *text); });
  }
  auto tree = JsonObject::Make();
  Json::TreeWriter(*tree).Put("w", JsonValue::Written(text));
  EXPECT_EQ(straight, Json::Write(JsonValue(tree)));
  EXPECT_EQ(straight, R"({"w":[{"a":1}, 2]})");
}

// A buffer holds the long kept texts put into it, shared, as pieces between its own runs;
// the pieces in order are the text a string is written, and they stay as they were once
// the givers have let go of them. Short ones are copied, as into a string.
TEST(JsonWrite, ABufferHoldsLongKeptTextsAsPiecesOfTheSameText) {
  auto kept = [](std::size_t n, char c) {
    return std::make_shared<const std::string>("[\"" + std::string(n, c) + "\"]");
  };
  struct Case {
    const char* what;
    std::vector<std::size_t> lengths;  // of the kept texts, in order
  };
  const Case cases[] = {
      {"none", {}},
      {"short ones", {0, 10, 1000}},
      {"one long", {100000}},
      {"long ones side by side", {100000, 50000}},
      {"long and short mixed", {20, 100000, 30, 40, 60000, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<JsonTextPtr> texts;
    for (std::size_t n : c.lengths) texts.push_back(kept(n, static_cast<char>('a' + texts.size())));
    // Each text once as a member of its own and once as a written value of a tree.
    auto fill = [&texts](Json::TextOut& out) {
      out.Put('{');
      Json::TextWriter w(out);
      w.Put("head", 1);
      for (std::size_t i = 0; i < texts.size(); ++i) {
        w.PutWritten(std::string_view("k" + std::to_string(i)), texts[i]);
        w.Put("t" + std::to_string(i), JsonValue(Obj({{"w", JsonValue::Written(texts[i])}})));
      }
      out.Put('}');
    };
    std::string flat;
    {
      Json::TextOut out(flat);
      fill(out);
    }
    Json::TextBuffer buffer;
    std::size_t held = 0;
    {
      Json::TextOut out(buffer);
      fill(out);
      EXPECT_EQ(out.Size(), flat.size());
      EXPECT_TRUE(out.Holds(50000));
      EXPECT_FALSE(out.Holds(1000));
      EXPECT_FALSE(Json::TextOut(flat).Holds(100000));
      for (const JsonTextPtr& text : texts) held += out.Holds(text->size()) ? 2 * text->size() : 0;
    }
    EXPECT_EQ(buffer.size(), flat.size());
    EXPECT_EQ(buffer.OwnSize(), flat.size() - held);
    // The held texts are the kept ones themselves, each twice, in order.
    std::vector<const char*> pieces;
    for (std::size_t i = 1; i < buffer.PieceCount(); i += 2) pieces.push_back(buffer.Piece(i).data());
    std::vector<const char*> long_ones;
    for (const JsonTextPtr& text : texts) {
      if (text->size() < 50000) continue;
      long_ones.push_back(text->data());
      long_ones.push_back(text->data());
    }
    EXPECT_EQ(pieces, long_ones);
    texts.clear();
    EXPECT_EQ(buffer.Flat(), flat);
    // Moved, it keeps its pieces.
    const Json::TextBuffer moved = std::move(buffer);
    EXPECT_EQ(moved.Flat(), flat);
    EXPECT_EQ(buffer.Flat(), "");
  }
}

// A run of members is written again only once one of its values differs, and always
// gives the text of the tree, whether it opens the object or follows other members.
// Reals are the same only when their bits are: -0 after 0, and a NaN after a NaN of
// another payload or after the same NaN, are written again, whatever texts the writer
// gives them.
struct WithRuns {
  int id = 1;
  int level = 2;
  std::string name = "n\xC3\xA9";
  double ratio = 0.0;
  float share = 0.0f;
  mutable int fills = 0;
  Json::MemberRun<int, std::string, double, float> run;
  Json::MemberRun<int> opening;

  template <typename W>
  void PackTo(W& w) const {
    opening.Write(w, [this](auto& m) { m.Put("id", id); }, id);
    run.Write(
        w,
        [this](auto& m) {
          ++fills;
          m.Put("level", level);
          m.Put("name", name);
          m.Put("ratio", ratio);
          m.Put("share", share);
        },
        level, name, ratio, share);
    w.Put("after", 0);
  }
};

TEST(JsonWrite, MemberRunsAreWrittenAgainOnlyForChangedValues) {
  WithRuns pack;
  auto straight = [&pack] { return testing_support::PackText(pack); };
  struct Step {
    int id;
    int level;
    const char* name;
    double ratio;
    float share;
    int fills;  // the run's fills by the text writer so far
  };
  const double nan = std::nan("1");
  const double other_nan = std::nan("2");
  const float inf = std::numeric_limits<float>::infinity();
  const Step steps[] = {
      {1, 2, "a", 0.0, 0.0f, 1},       {1, 2, "a", 0.0, 0.0f, 1},       {1, 3, "a", 0.0, 0.0f, 2},
      {4, 3, "a", 0.0, 0.0f, 2},       {4, 3, "ab", 0.0, 0.0f, 3},      {4, 3, "ab", 0.0, 0.0f, 3},
      {4, 3, "ab", -0.0, 0.0f, 4},     {4, 3, "ab", -0.0, 0.0f, 4},     {4, 3, "ab", 0.0, 0.0f, 5},
      {4, 3, "ab", 0.0, -0.0f, 6},     {4, 3, "ab", 0.0, -0.0f, 6},     {4, 3, "ab", nan, -0.0f, 7},
      {4, 3, "ab", nan, -0.0f, 7},     {4, 3, "ab", other_nan, -0.0f, 8}, {4, 3, "ab", 0.1, inf, 9},
      {4, 3, "ab", 0.1, inf, 9},       {4, 3, "ab", 0.1, -inf, 10},     {4, 3, "ab", 0.1, -inf, 10},
      {4, 3, "ab", 0.30000000000000004, 1.5f, 11}, {4, 3, "ab", 0.30000000000000004, 1.5f, 11},
  };
  for (const Step& step : steps) {
    pack.id = step.id;
    pack.level = step.level;
    pack.name = step.name;
    pack.ratio = step.ratio;
    pack.share = step.share;
    const int before = pack.fills;
    const std::string tree = Json::Write(JsonValue(Json::Tree(pack)));
    pack.fills = before;
    EXPECT_EQ(straight(), tree);
    EXPECT_EQ(pack.fills, step.fills) << tree;
  }
  // A copy keeps the text with the values it was written from.
  const WithRuns copy = pack;
  EXPECT_EQ(Json::Write(JsonValue(Json::Tree(copy))), straight());
}

// A run kept member by member writes a changed member's text in place of its old one
// (longer, shorter, first, last, several at once), with live members written anew
// between the kept texts, and always gives the text of the tree, whether the run opens
// the object or follows other members, and in a copy.
struct WithMembers {
  bool lead = false;
  int id = 1;
  float ca = 0.0f;
  std::string name = "a";
  int state = 0;
  double ratio = 0.0;
  Json::MemberRun<int, std::string, double> run;

  template <typename W>
  void PackTo(W& w) const {
    if (lead) w.Put("lead", 1);
    run.Write(w, Json::Kept<"id">(id), Json::Live<"ca">(ca), Json::Kept<"name">(name), Json::Live<"state">(state),
              Json::Kept<"ratio">(ratio));
    w.Put("after", 0);
  }
};

TEST(JsonWrite, MemberRunsKeptMemberByMemberGiveTheTreesTextAfterEveryChange) {
  auto straight = [](const WithMembers& pack) { return testing_support::PackText(pack); };
  struct Step {
    int id;
    float ca;
    const char* name;
    int state;
    double ratio;
  };
  const double nan = std::nan("1");
  // Names longer than a writer's piece and than its room: their text is written anew
  // past the room.
  const std::string long_name(600, 'x');
  const std::string longer_name(3000, '\n');
  const Step steps[] = {
      {1, 0.0f, "a", 0, 0.0},          {1, 0.0f, "a", 0, 0.0},           {1, 0.5f, "a", 1, 0.0},
      {1234567, 0.5f, "a", 1, 0.0},    {7, 0.5f, "a", 1, 0.0},           {7, 0.5f, "abcdefghijklmnopq", 1, 0.0},
      {7, 0.5f, long_name.c_str(), 1, 0.0}, {7, 0.5f, longer_name.c_str(), 1, 0.0}, {7, 0.5f, long_name.c_str(), 1, 0.0},
      {7, 0.5f, "", 1, 0.0},           {7, 0.5f, "q\"\\\n\xC3\xA9", 1, -0.0}, {7, -0.0f, "q", 2, 0.0},
      {8, 1.0f, "r", 3, 1e300},        {8, 1.0f, "r", 3, nan},           {8, 1.0f, "r", 3, std::nan("2")},
      {-9, 1.0f, "r", 3, -1e-300},     {-9, 1.0f, "r", 3, -1e-300},
  };
  WithMembers first;
  WithMembers after;
  after.lead = true;
  for (const Step& step : steps) {
    for (WithMembers* pack : {&first, &after}) {
      pack->id = step.id;
      pack->ca = step.ca;
      pack->name = step.name;
      pack->state = step.state;
      pack->ratio = step.ratio;
      const std::string tree = Json::Write(JsonValue(Json::Tree(*pack)));
      EXPECT_EQ(straight(*pack), tree);
      // Written again with nothing changed, the kept text is the same.
      EXPECT_EQ(straight(*pack), tree);
      const WithMembers copy = *pack;
      EXPECT_EQ(straight(copy), tree);
    }
  }
  EXPECT_EQ(straight(first), R"({"id":-9, "ca":1, "name":"r", "state":3, "ratio":-1E-300, "after":0})");
  EXPECT_EQ(straight(after), R"({"lead":1, "id":-9, "ca":1, "name":"r", "state":3, "ratio":-1E-300, "after":0})");
}

// Reals that are floats widened take their digits from exact integer arithmetic; they
// are printf's, ties to even included: every float of small numerators over powers of
// two (where the exact ties are) and floats of random bits over the whole range.
TEST(JsonWrite, FloatRealsHaveTheLibrarysDigits) {
  auto check = [](float f) {
    const double d = f;
    if (!std::isfinite(d) || d == 0) return true;
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.15G", d);
    const std::string got = Json::NumberText(d, 15);
    EXPECT_EQ(got, expected) << std::hexfloat << d;
    // Asked again: the same.
    const std::string again = Json::NumberText(d, 15);
    EXPECT_EQ(again, expected) << std::hexfloat << d;
    // Written from the float itself, as a pack's float member is: the same.
    std::string from_float;
    {
      Json::TextOut out(from_float);
      out.Real(f);
    }
    EXPECT_EQ(from_float, expected) << std::hexfloat << d;
    return got == expected && again == expected && from_float == expected;
  };
  int bad = 0;
  for (int shift = 1; shift <= 40 && bad < 5; ++shift) {
    for (int m = 1; m < 4096 && bad < 5; m += 2) {
      bad += !check(std::ldexp(static_cast<float>(m), -shift));
      bad += !check(-std::ldexp(static_cast<float>(m) + 8388608.0f, -shift));
    }
  }
  std::uint32_t bits = 12345;
  for (int i = 0; i < 200000 && bad < 5; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    bad += !check(f);
  }
  // Reals that are no floats, whole ones, and floats at the ends of the plain form
  // written from the float's digits: 1E-04 and 2^23, and the smallest and largest fraction.
  for (double d : {0.1, 2.0 / 3.0, 1e300, -123456789.125, 4.0, 1e15, 1e-7, static_cast<double>(1e-4f),
                   static_cast<double>(std::nextafter(1e-4f, 0.0f)), static_cast<double>(std::nextafter(1e-4f, 1.0f)),
                   std::ldexp(1.0, -14), std::ldexp(1.0, 23), std::ldexp(1.0, 23) - 0.5, -(std::ldexp(1.0, 23) - 1.0),
                   std::ldexp(1.0, 22) + 0.5, 0.5, -0.25, 1234567.5, std::ldexp(1.0, -23), 9.99999904632568}) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "%.15G", d);
    EXPECT_EQ(Json::NumberText(d, 15), expected);
    EXPECT_EQ(Json::NumberText(d, 15), expected);
  }
}

// Whole numbers on both sides of every count of digits, and the ends of the range.
TEST(JsonWrite, IntegersHaveTheirDecimalText) {
  std::vector<std::int64_t> cases = {0, INT64_MIN, INT64_MAX, INT64_MIN + 1};
  for (std::int64_t p = 1; p <= INT64_MAX / 10; p *= 10) {
    for (std::int64_t v : {p - 1, p, p + 1, 10 * p - 1}) {
      cases.push_back(v);
      cases.push_back(-v);
    }
  }
  for (std::int64_t v : cases) {
    EXPECT_EQ(Json::Write(JsonValue(v)), std::to_string(v));
    // Whole reals take the same digits.
    if (v > -1000000000000000 && v < 1000000000000000) EXPECT_EQ(Json::NumberText(static_cast<double>(v), 15), std::to_string(v));
  }
}

TEST(JsonWrite, NumberTextWithSevenDigits) {
  EXPECT_EQ(Json::NumberText(static_cast<double>(2.0f / 3.0f), 7), "0.6666667");
  EXPECT_EQ(Json::NumberText(1234567.8, 7), "1234568");
  EXPECT_EQ(Json::NumberText(12345678.0, 7), "1.234568E+07");
  EXPECT_EQ(Json::NumberText(0.1f, 7), "0.1");
}

TEST(JsonRead, Kinds) {
  auto v = Json::Parse(R"({"i":5, "big":1234567890123456789, "huge":18446744073709551615, "d":2.0,
                          "neg":-7, "s":"\u00e9\ud83d\ude00", "t":true, "n":null, "a":[1, "x"]})");
  ASSERT_TRUE(v && v->IsObject());
  auto& o = *v->ObjectPtr();
  EXPECT_TRUE(o.Find("i")->IsInt());
  EXPECT_EQ(o.Find("big")->AsInt(), 1234567890123456789);
  EXPECT_TRUE(o.Find("huge")->IsDouble());
  EXPECT_TRUE(o.Find("d")->IsDouble());
  EXPECT_EQ(o.Find("neg")->AsInt(), -7);
  EXPECT_EQ(o.Find("s")->AsString(), "\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_TRUE(o.Find("t")->AsBool());
  EXPECT_TRUE(o.Find("n")->IsNull());
  EXPECT_EQ(o.Find("a")->ArrayPtr()->Size(), 2u);
}

TEST(JsonRead, OrderAndRepeatedNames) {
  auto o = Json::ParseObject(R"({"z":1, "a":2, "z":3, "m":4})");
  ASSERT_TRUE(o);
  ASSERT_EQ(o->Size(), 3u);
  EXPECT_EQ(Json::Write(JsonValue(o)), R"({"z":3, "a":2, "m":4})");

  // The same in an object beyond the small-object size, and in nested objects.
  std::string text = "{";
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ", ";
  text += R"("k7":{"x":1, "x":[2]}, "k0":"last"})";
  auto big = Json::ParseObject(text);
  ASSERT_TRUE(big);
  EXPECT_EQ(big->Size(), 40u);
  EXPECT_EQ(big->members()[0].second.AsString(), "last");
  EXPECT_EQ(Json::Write(*big->Find("k7")), R"({"x":[2]})");
  EXPECT_EQ(big->Find("k39")->AsInt(), 39);
}

// A list read after a much longer one at the same depth keeps no room for the longer
// one's elements: a saved game's tree would otherwise be mostly unused room.
TEST(JsonRead, ShortContainersAfterLongOnesKeepLittleRoom) {
  std::string text = "[[";
  for (int i = 0; i < 1000; ++i) text += (i ? ", " : "") + std::to_string(i);
  text += "], [1, 2], {\"a\":[";
  for (int i = 0; i < 1000; ++i) text += (i ? ", {" : "{") + std::string("\"k") + std::to_string(i) + "\":1}";
  text += "]}, {\"a\":[{\"k\":1}]}]";
  auto doc = Json::Parse(text);
  ASSERT_TRUE(doc);
  const JsonArray& top = *doc->ArrayPtr();
  ASSERT_EQ(top.Size(), 4u);
  EXPECT_EQ(top[0].ArrayPtr()->Size(), 1000u);
  EXPECT_EQ(top[1].ArrayPtr()->Size(), 2u);
  EXPECT_LE(top[1].ArrayPtr()->Capacity(), 8u);
  const JsonArray& short_list = *top[3].ObjectPtr()->Find("a")->ArrayPtr();
  EXPECT_EQ(short_list.Size(), 1u);
  EXPECT_LE(short_list.Capacity(), 8u);
  EXPECT_EQ(Json::Write(*doc), text);
}

TEST(JsonRead, ErrorsAndTrailingText) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"", false},          {"{", false},          {"[1, 2", false},   {"{\"a\" 1}", false},
      {"{'a':1}", false},   {"[1,]", false},       {"01", true},       {"-", false},
      {"[1] trailing", true}, {"{} {", true},      {"  7  ", true},    {"nul", false},
      {"1e400", false},     {"-1e400", false},     {"0e75", true},     {"1e-400", true},
  };
  for (auto& c : cases) {
    std::string error;
    auto v = Json::Parse(c.text, &error);
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    if (!c.ok) {
      EXPECT_FALSE(error.empty()) << c.text;
    }
  }
  EXPECT_EQ(Json::Parse("[1] trailing")->ArrayPtr()->Size(), 1u);
  EXPECT_EQ(Json::Write(*Json::Parse("[0e75, 1e-400, -9223372036854775808, 123456789012345678901234567890]")),
            "[0, 0, -9223372036854775808, 1.23456789012346E+29]");
  EXPECT_EQ(Json::ParseObject("[1]"), nullptr);
}

TEST(JsonRead, DeepNestingRefused) {
  std::string ok(500, '[');
  ok += std::string(500, ']');
  EXPECT_TRUE(Json::Parse(ok));
  std::string deep(100000, '[');
  deep += std::string(100000, ']');
  std::string error;
  EXPECT_FALSE(Json::Parse(deep, &error));
  EXPECT_NE(error.find("nesting"), std::string::npos);
}

TEST(JsonRead, WrittenDoublesReadBackToTheirText) {
  const double values[] = {0.1, 1.0 / 3.0, 123456.789, 1e-300, 5e300, static_cast<double>(0.7f), -0.000123};
  for (double d : values) {
    std::string text = Json::Write(JsonValue(d));
    auto back = Json::Parse(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(Json::Write(*back), text);
  }
  auto f = Json::Parse(Json::Write(JsonValue(0.7f)));
  EXPECT_EQ(static_cast<float>(f->AsDouble()), 0.7f);
}

// Every finite double is written in a form the reader takes back, and values whose
// 15-digit form reads back keep that form.
TEST(JsonRead, ExtremeDoublesReadBack) {
  const struct {
    double value;
    const char* text;  // nullptr: the text only has to read back to the same double
  } cases[] = {
      {DBL_MAX, "1.7976931348623157E+308"},
      {-DBL_MAX, "-1.7976931348623157E+308"},
      {std::nextafter(DBL_MAX, 0.0), nullptr},
      {1.7976931348623e308, "1.7976931348623E+308"},
      {1.79769313486231e308, "1.79769313486231E+308"},
      {DBL_MIN, "2.2250738585072E-308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
      {1e308, "1E+308"},
  };
  for (auto& c : cases) {
    const std::string text = Json::Write(JsonValue(c.value));
    if (c.text) EXPECT_EQ(text, c.text);
    auto back = Json::Parse(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(Json::Write(*back), text);
    if (std::fabs(c.value) > 1e300) EXPECT_EQ(back->AsDouble(), c.value) << text;
    // The text of a value (what the typed reads parse) reads back too.
    double again = 0;
    EXPECT_TRUE(DataTool::ParseDouble(JsonValue(c.value).Text(), again)) << JsonValue(c.value).Text();
  }
}

// A surrogate escape without its other half is one replacement character, read and
// written once; pairs and escaped backslashes are untouched.
TEST(JsonRead, LoneSurrogatesReadAsOneReplacement) {
  const struct {
    const char* text;
    const char* value;
    const char* written;
  } cases[] = {
      {R"(["\udc00"])", "\xEF\xBF\xBD", R"(["\ufffd"])"},
      {R"(["a\udfffb"])", "a\xEF\xBF\xBD" "b", R"(["a\ufffdb"])"},
      {R"(["\ud800"])", "\xEF\xBF\xBD", R"(["\ufffd"])"},
      {R"(["\udbffx"])", "\xEF\xBF\xBDx", R"(["\ufffdx"])"},
      {R"(["\ud800\ud800\ude00"])", "\xEF\xBF\xBD\xF0\x90\x88\x80", R"(["\ufffd\ud800\ude00"])"},
      {R"(["\udc00\ud800"])", "\xEF\xBF\xBD\xEF\xBF\xBD", R"(["\ufffd\ufffd"])"},
      {R"(["\\ud800", "\ud83d\ude00"])", "\\ud800", R"(["\\ud800", "\ud83d\ude00"])"},
      {R"([{"k\udc00":1}])", nullptr, R"([{"k\ufffd":1}])"},
  };
  for (auto& c : cases) {
    std::string error;
    auto v = Json::Parse(c.text, &error);
    ASSERT_TRUE(v) << c.text << ": " << error;
    if (c.value) EXPECT_EQ((*v->ArrayPtr())[0].AsString(), c.value) << c.text;
    const std::string written = Json::Write(*v);
    EXPECT_EQ(written, c.written) << c.text;
    auto again = Json::Parse(written);
    ASSERT_TRUE(again) << written;
    EXPECT_EQ(Json::Write(*again), written);
  }
}

TEST(JsonObject, LargeObjectsKeepOrderAndFindEveryMember) {
  JsonObject o;
  for (int i = 0; i < 5000; ++i) o.Set(std::to_string(i * 7), i);
  for (int i = 0; i < 5000; i += 3) o.Set(std::to_string(i * 7), -i);  // replace in place
  ASSERT_EQ(o.Size(), 5000u);
  EXPECT_TRUE(o.Erase("14"));
  EXPECT_FALSE(o.Has("14"));
  o.AppendUnique("x", 1);
  for (int i = 0; i < 5000; ++i) {
    if (i == 2) continue;
    auto* v = o.Find(std::to_string(i * 7));
    ASSERT_NE(v, nullptr) << i;
    EXPECT_EQ(v->AsInt(), i % 3 == 0 ? -i : i);
  }
  EXPECT_EQ(o.members()[2].first, "21");
  EXPECT_EQ(o.members().back().first, "x");
  EXPECT_EQ(o.Find("35000"), nullptr);

  JsonObject copy(o);
  EXPECT_TRUE(copy == o);
  EXPECT_EQ(copy.Find("x")->AsInt(), 1);
}

TEST(JsonValue, TextCloneAndEquality) {
  EXPECT_EQ(JsonValue(true).Text(), "True");
  EXPECT_EQ(JsonValue(nullptr).Text(), "");
  EXPECT_EQ(JsonValue(INT64_MAX).Text(), "9223372036854775807");
  EXPECT_EQ(JsonValue(0.5).Text(), "0.5");
  EXPECT_EQ(JsonValue(Arr({1})).Text(), "[1]");

  auto src = Json::Parse(R"({"a":{"b":[1, 2]}})");
  JsonValue copy = src->Clone();
  EXPECT_TRUE(copy == *src);
  copy.ObjectPtr()->Find("a")->ObjectPtr()->Find("b")->ArrayPtr()->Add(3);
  EXPECT_FALSE(copy == *src);
  EXPECT_FALSE(JsonValue(2) == JsonValue(2.0));
}

TEST(JsonValue, WrittenTextIsCopiedAsItIs) {
  const JsonValue written = JsonValue::Written(std::make_shared<const std::string>("[{\"a\":1}, 2]"));
  auto doc = JsonObject::Make();
  doc->Set("w", written);
  doc->Set("n", JsonValue::Written(nullptr));
  EXPECT_EQ(Json::Write(JsonValue(doc)), R"({"w":[{"a":1}, 2], "n":null})");
  EXPECT_EQ(written.Text(), R"([{"a":1}, 2])");
  EXPECT_TRUE(written.Clone() == written);
  EXPECT_TRUE(written == JsonValue::Written(std::make_shared<const std::string>(written.Text())));
  EXPECT_FALSE(written == *Json::Parse(written.Text()));
}

}  // namespace
