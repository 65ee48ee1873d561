/*
 * Tests the GameTool helpers that measure a node and turn the pointer position into a point, on
 * small node trees built in place. Sizes are compared with those the node's own rectangle reports.
 * The pointer position is shared state outside the trees, so the steps of the second test depend
 * on their order: unset, set, moved by presses, cleared, and reset by a new driver.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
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
    // A stretched rectangle takes its size from the parent plus this delta. With insets 10 and 20
    // on the 720 wide canvas the delta is -30, giving 690, and the position below shifts by (10 -
    // 20) / 2 = -5 to keep both margins.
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

// The lookup covers the whole tree the node belongs to, upwards and into other branches, but not
// other trees: "Item" finds nothing although two usable canvases exist elsewhere.
TEST(GameToolUiTest, ScreenToWorldFindsTheCanvasAndReadsThePointer) {
  engine::Engine eng;
  // Must come before the pointer is first set, since creating a driver clears it.
  engine::ui::Driver driver(eng);
  engine::Object* canvas = CreateNode("Canvas", nullptr, 720, 1280);
  engine::Object* row = CreateNode("Row", CreateNode("List", canvas, 600, 400), 600, 80);
  // A canvas below another root counts; a node named so without a rectangle does not.
  engine::Object* layer = CreateNode("Layer", nullptr, 720, 1280);
  engine::Object* nested = CreateNode("Canvas", CreateNode("Group", layer, 300, 300), 300, 300);
  engine::Object* side = CreateNode("Side", layer, 100, 100);
  engine::Object* bare = CreateNode("Bare", nullptr, 720, 1280);
  engine::Object* fake = engine::Object::Create("Canvas", bare);
  engine::Object* fake_child = CreateNode("Item", bare, 10, 10);

  // The zero vector stands for "no point", so the positions used here are all nonzero to be told
  // apart from it.
  const engine::Vec3 none{};
  EXPECT_EQ(GameTool::ScreenToWorld(row), none) << "no pointer yet";
  engine::ui::SetPointerPosition({-123.5f, 410.0f});
  const engine::Vec3 at{-123.5f, 410.0f, 0.0f};
  struct Case {
    const char* what;
    const engine::Object* node;
    engine::Vec3 expected;
  };
  const Case cases[] = {
      {"the canvas itself", canvas, at},          {"deep under the canvas", row, at},
      {"the canvas is a descendant", nested, at}, {"a sibling branch of the canvas", side, at},
      {"the root of a canvas", layer, at},        {"no canvas in the tree", fake_child, none},
      {"a canvas without a rectangle", fake, none}, {"no node", nullptr, none},
  };
  for (const Case& c : cases) EXPECT_EQ(GameTool::ScreenToWorld(c.node), c.expected) << c.what;

  // Presses move the pointer to where they land; a pointer that left is no point.
  engine::Object* ok = CreateNode("OkBtn", canvas, 200, 80);
  // The button hangs directly under the canvas, so its local position is also the point expected
  // after the click.
  ok->SetLocalPosition(150, -300, 0);
  ok->AddComponent<engine::ui::Button>();
  ASSERT_TRUE(driver.Click("Canvas/OkBtn"));
  EXPECT_EQ(GameTool::ScreenToWorld(row), (engine::Vec3{150, -300, 0}));
  // This point lies outside the button, so the pointer has to follow a press that does not hit it.
  engine::ui::PressAt(eng, 20, 30);
  EXPECT_EQ(GameTool::ScreenToWorld(row), (engine::Vec3{20, 30, 0}));
  engine::ui::ClearPointerPosition();
  EXPECT_EQ(GameTool::ScreenToWorld(row), none);

  // A new driver starts without a pointer left over from an earlier run.
  engine::ui::SetPointerPosition({1, 2});
  // The position set just above makes this check count; after the earlier clearing, the result
  // would be zero anyway.
  engine::ui::Driver fresh(eng);
  EXPECT_EQ(GameTool::ScreenToWorld(row), none);
}

}  // namespace
