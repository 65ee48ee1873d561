#include <gtest/gtest.h>

#include <ostream>

#include "channel/Base/JsonTool.h"

using chnl::JsonError;
using chnl::JsonTool;
using chnl::JsonValue;

namespace {

// Decodes and writes back the result, so one text compares whole trees.
std::string Round(const std::string& text) {
  JsonValue v = JsonTool::jsonDecode(text);
  return JsonTool::jsonEncode(v).value_or("<unwritable>");
}

struct ReadCase {
  const char* json;
  const char* written;  // the decoded value written back
};

// The case's text in the test's name, every byte outside printable ASCII as \xNN.
void PrintTo(const ReadCase& c, std::ostream* os) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char* p = c.json; *p; ++p) {
    const auto b = static_cast<unsigned char>(*p);
    if (b >= 0x20 && b < 0x7f) {
      *os << *p;
    } else {
      *os << "\\x" << kHex[b >> 4] << kHex[b & 0xF];
    }
  }
}

class JsonReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(JsonReadTest, ReadsLeniently) { EXPECT_EQ(Round(GetParam().json), GetParam().written) << GetParam().json; }

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReadTest,
    ::testing::Values(
        ReadCase{R"({"a":1,"b":"x"})", R"({"a":1, "b":"x"})"},
        // Commas missing, leading, doubled, trailing.
        ReadCase{R"({"a":1 "b":2})", R"({"a":1, "b":2})"},
        ReadCase{R"({,"a":1,,"b":2,})", R"({"a":1, "b":2})"},
        ReadCase{R"([1 2,,3,])", R"([1, 2, 3])"},
        // Trailing text ignored; repeated name keeps the last value.
        ReadCase{R"({"a":1} garbage {)", R"({"a":1})"},
        ReadCase{R"({"a":1,"a":2})", R"({"a":2})"},
        // An inner object that lacks its colon reads as none and ends the outer one.
        ReadCase{R"({"a":{"b" 1},"c":2})", R"({"a":null})"},
        // A name opened by a digit: the digit is taken as the quote.
        ReadCase{R"({1":2})", R"({"":2})"},
        ReadCase{R"({x":2})", "null"},
        ReadCase{R"({"a":[1,{"b":2}],"c":null})", R"({"a":[1, {"b":2}], "c":null})"},
        ReadCase{R"("\u0041\q\/\t")", R"("A/\t")"},
        ReadCase{R"("\u 41 ")", R"("A")"},
        ReadCase{"1.5e3", "1500"},
        ReadCase{"-0", "0"},
        ReadCase{"123456789012345678", "1.23456789012346E+17"},
        ReadCase{"nullx", "null"},
        ReadCase{"true", "true"},
        ReadCase{R"({"a":"unterminated)", "null"}));

TEST(JsonToolTest, NotAValueSetsTheErrorIndex) {
  for (const char* text : {"", "   ", "}", "True", "FALSE", "Null", "+1", ".5", "word"}) {
    JsonValue v = JsonTool::jsonDecode(text);
    EXPECT_TRUE(v.IsNone()) << text;
    EXPECT_FALSE(JsonTool::lastDecodeSuccessful()) << text;
  }
  // A top-level object that fails is none but counts as a successful read.
  EXPECT_TRUE(JsonTool::jsonDecode("{\"a\":").IsNone());
  EXPECT_TRUE(JsonTool::lastDecodeSuccessful());
}

TEST(JsonToolTest, ErrorSnippetShowsTheTextAroundThePosition) {
  JsonTool::jsonDecode("xabcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(JsonTool::getLastErrorIndex(), 0);
  EXPECT_EQ(JsonTool::getLastErrorSnippet(), "xabcdefghijklmno");
  JsonTool::jsonDecode("xyz");
  EXPECT_EQ(JsonTool::getLastErrorSnippet(), "xyz");
  JsonTool::jsonDecode("[1]");
  EXPECT_EQ(JsonTool::getLastErrorSnippet(), "");
}

TEST(JsonToolTest, BadEscapesNumbersAndDepthRaise) {
  for (const char* text : {R"("\uD83D\uDE00")", R"("\uZZZZ")", "-", "1-2", "1.2.3", "1e400", "[1e]"}) {
    EXPECT_THROW(JsonTool::jsonDecode(text), JsonError) << text;
  }
  std::string deep(JsonTool::kMaxDepth + 1, '[');
  EXPECT_THROW(JsonTool::jsonDecode(deep), JsonError);
  std::string ok(JsonTool::kMaxDepth, '[');
  EXPECT_NO_THROW(JsonTool::jsonDecode(ok));
  // Fewer than four characters after \u: the string fails quietly.
  EXPECT_TRUE(JsonTool::jsonDecode(R"("\u41)").IsNone());
}

TEST(JsonToolTest, WriterEscapesAndRefusesUnwritableValues) {
  JsonValue table = JsonValue::MakeTable();
  table.Set("k", JsonValue("é\"\\/\n\x01"));
  EXPECT_EQ(JsonTool::jsonEncode(table).value(), R"({"k":"\u00e9\"\\/\n\u0001"})");
  // Outside the basic plane: two surrogate escapes, which the reader refuses.
  std::string emoji = JsonTool::jsonEncode(JsonValue("\xF0\x9F\x98\x80")).value();
  EXPECT_EQ(emoji, R"("\ud83d\ude00")");
  EXPECT_THROW(JsonTool::jsonDecode(emoji), JsonError);
  JsonValue list = JsonValue::MakeList({JsonValue(1), JsonValue::MakeOther()});
  EXPECT_FALSE(JsonTool::jsonEncode(list).has_value());
  EXPECT_EQ(JsonTool::jsonEncode(JsonValue(0.1)).value(), "0.1");
  EXPECT_EQ(chnl::JsonToolExtensions::toJson(std::map<std::string, std::string>{{"a", "1"}}).value(), R"({"a":"1"})");
  EXPECT_TRUE(chnl::JsonToolExtensions::arrayListFromJson("{}").IsNone());
  EXPECT_TRUE(chnl::JsonToolExtensions::hashtableFromJson("{}").IsTable());
}

TEST(JsonToolTest, TextFormsAndIntegers) {
  EXPECT_EQ(chnl::TextOf(JsonValue(1.0)), "1");
  EXPECT_EQ(chnl::TextOf(JsonValue(true)), "True");
  EXPECT_THROW(chnl::TextOf(JsonValue()), JsonError);
  EXPECT_EQ(chnl::ParseInt32(" -12 "), -12);
  EXPECT_EQ(chnl::ParseInt32("2147483647"), 2147483647);
  for (const char* bad : {"", "1.5", "2147483648", "1e3", "x1"}) EXPECT_FALSE(chnl::ParseInt32(bad)) << bad;
}

}  // namespace
