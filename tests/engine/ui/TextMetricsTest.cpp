#include "engine/ui/TextMetrics.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

struct MeasureCase {
  const char* text;
  float wrap;
  float width;
  int lines;
};

TEST(MonoMetrics, MeasuresAndWraps) {
  // size 20: ASCII 10 wide, CJK 20 wide, lines 24 high
  const MeasureCase cases[] = {
      {"", 0, 0, 0},
      {"abcd", 0, 40, 1},
      {"中文", 0, 40, 1},
      {"ab\ncdef", 0, 40, 2},
      {"中文中文中文", 50, 40, 3},      // CJK breaks anywhere
      {"aaa bbb ccc", 75, 70, 2},       // breaks after the last space
      {"aaaaaaaaaa", 35, 30, 4},        // one long word breaks anywhere
  };
  MonoMetrics m;
  for (const auto& c : cases) {
    const TextSize s = m.Measure(c.text, 20, c.wrap);
    EXPECT_FLOAT_EQ(s.width, c.width) << c.text;
    EXPECT_FLOAT_EQ(s.height, c.lines * 24.0f) << c.text;
  }
}

TEST(Utf8, BadBytesNeverStall) {
  EXPECT_EQ(DecodeUtf8("a\xE4\xB8"), U"a\uFFFD\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xFF" "b"), U"\uFFFDb");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("中a文")), "中a文");
  EXPECT_EQ(CodePointCount("中a文"), 3u);
}

}  // namespace
}  // namespace engine::ui
