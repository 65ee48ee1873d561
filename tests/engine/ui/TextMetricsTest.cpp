/*
 * Checks measuring, line breaking, glyph placement and UTF-8 decoding against numbers worked out
 * by hand from fixed character widths.
 */
#include "engine/ui/TextMetrics.h"

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

// A wrap of 0 means no limit. The width is that of the widest line without its trailing blank:
// "aaa bbb ccc" at 75 breaks into "aaa bbb", 70 wide, and "ccc".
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

TEST(MonoMetrics, LaysOutACellForEveryInkedCharacter) {
  MonoMetrics m;
  const TextLayout l = m.Layout("ab c\n中", 20, 0);
  ASSERT_EQ(l.glyphs.size(), 4u);  // no cell for the blank or the line feed
  // The blank gets no cell but still advances: a is at 0, b at 10, the blank at 20, so c starts at
  // 30.
  EXPECT_FLOAT_EQ(l.glyphs[2].x0, 30);
  EXPECT_FLOAT_EQ(l.glyphs[2].x1, 40);
  EXPECT_EQ(l.glyphs[3].line, 1);
  EXPECT_FLOAT_EQ(l.glyphs[3].x1, 20);
  EXPECT_EQ(l.line_widths, (std::vector<float>{40, 20}));
  EXPECT_FLOAT_EQ(l.line_height, 24);
}

TEST(TextQuads, FollowTheAlignmentAroundThePivot) {
  Engine engine;
  Object* node = CreateNode("Text", nullptr, 100, 60);
  auto* text = node->AddComponent<Text>();
  text->font_size = 20;
  text->SetText("ab\nc");
  // "ab" is 20 wide and "c" 10, so against the right edge at 50 they start at 30 and 40, and
  // centred at -10 and -5. Center also centres the block: 48 high in 60 puts its top at 24.
  struct Case {
    TextAlign align;
    float first_left, second_left, top;
  };
  // 100 × 60 around the centre: left edge -50, top edge 30; lines 24 high.
  const Case cases[] = {{TextAlign::Left, -50, -50, 30}, {TextAlign::Right, 30, 40, 30}, {TextAlign::Center, -10, -5, 24}};
  for (const Case& c : cases) {
    text->align = c.align;
    const std::vector<GlyphQuad> q = text->GlyphQuads();
    ASSERT_EQ(q.size(), 3u);
    EXPECT_FLOAT_EQ(q[0].corners[0].x, c.first_left);
    EXPECT_FLOAT_EQ(q[0].corners[0].y, c.top);
    EXPECT_FLOAT_EQ(q[0].corners[2].y, c.top - 24);  // bottom-right
    EXPECT_FLOAT_EQ(q[2].corners[3].x, c.second_left);  // bottom-left of "c"
    EXPECT_FLOAT_EQ(q[2].corners[3].y, c.top - 48);
  }
}

TEST(Utf8, BadBytesNeverStall) {
  // A cut-off three-byte sequence gives one replacement mark for each stray byte.
  EXPECT_EQ(DecodeUtf8("a\xE4\xB8"), U"a\uFFFD\uFFFD");
  // The literal is split because b would otherwise be read as another hex digit of the escape.
  EXPECT_EQ(DecodeUtf8("\xFF" "b"), U"\uFFFDb");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("中a文")), "中a文");
  EXPECT_EQ(CodePointCount("中a文"), 3u);
}

}  // namespace
}  // namespace engine::ui
