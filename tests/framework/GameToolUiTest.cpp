#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameToolUi.h"

namespace {

using engine::ui::CreateNode;
using engine::ui::RectOf;

TEST(GameToolUiTest, SizesFollowFixedSizesAndInsets) {
  engine::Engine eng;
  engine::Object* canvas = CreateNode("Canvas", nullptr, 720, 1280);
  struct Case {
    float left, right, bottom, top;
  };
  for (Case c : std::vector<Case>{{0, 0, 0, 0}, {10, 20, 5, 15}, {3, 7, 0, 2}}) {
    engine::Object* panel = CreateNode("Panel", canvas);
    auto* rect = RectOf(panel);
    rect->Stretch();
    rect->size_delta = {-(c.left + c.right), -(c.bottom + c.top)};
    rect->SetAnchoredPosition({(c.left - c.right) / 2, (c.bottom - c.top) / 2});
    EXPECT_FLOAT_EQ(GameTool::GetXsize(panel), rect->Width()) << c.left << "," << c.right;
    EXPECT_FLOAT_EQ(GameTool::GetYsize(panel), rect->Height()) << c.bottom << "," << c.top;
    // A fixed-size child has its own size whatever the parent's.
    engine::Object* icon = CreateNode("Icon", panel, 64, 32);
    EXPECT_FLOAT_EQ(GameTool::GetXsize(icon), 64);
    EXPECT_FLOAT_EQ(GameTool::GetYsize(icon), 32);
  }
  // A top node without a positive size, and a node without a rectangle, give 0.
  engine::Object* bare = CreateNode("Bare", nullptr);
  EXPECT_EQ(GameTool::GetXsize(bare), 0.0f);
  EXPECT_EQ(GameTool::GetXsize(CreateNode("Child", bare)), 0.0f);
  EXPECT_EQ(GameTool::GetYsize(engine::Object::Create("Plain")), 0.0f);
  EXPECT_EQ(GameTool::GetYsize(nullptr), 0.0f);
}

}  // namespace
