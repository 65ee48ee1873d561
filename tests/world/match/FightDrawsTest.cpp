// The silent match consumes the generator exactly as the rules draw, minute by minute,
// whatever the strengths and wherever the generator's block of outputs ends.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MatchWorld.h"
#include "framework/GameToolRandom.h"
#include "world/match/FightData.h"

namespace {

class BareFight : public FightData {
 public:
  BareFight(int a1, int d1, int a2, int d2) {
    side1_attack = a1, side1_defend = d1, side2_attack = a2, side2_defend = d2;
  }

 protected:
  bool OverStep(int, Lines*) override { return false; }
};

struct Tally {
  int goal[2] = {0, 0}, ctrl[2] = {0, 0}, shoot[2] = {0, 0};
  std::uint64_t after = 0;  // the generator's next output once the match is over
  bool operator==(const Tally& o) const {
    return goal[0] == o.goal[0] && goal[1] == o.goal[1] && ctrl[0] == o.ctrl[0] && ctrl[1] == o.ctrl[1] &&
           shoot[0] == o.shoot[0] && shoot[1] == o.shoot[1] && after == o.after;
  }
};

// The rules written out plainly, one uniform draw at a time (ratios 3 and 3).
Tally Reference(int a1, int d1, int a2, int d2) {
  auto bound = [](std::int64_t a, std::int64_t b, std::int64_t r) {
    std::int64_t v = a + b * r;
    return static_cast<int>(v > 2147483647 ? 2147483647 : v < -2147483647 - 1 ? -2147483647 - 1 : v);
  };
  const int attack[2] = {a1, a2};
  const int defend[2] = {d1, d2};
  Tally t;
  int h = GameTool::Random(0, 100) / 50;
  for (int minute = 1; minute <= 90; ++minute) {
    const int a = attack[h], d = defend[1 - h];
    ++t.ctrl[h];
    if (GameTool::Random(0, bound(a, d, 1)) >= a) {
      h = 1 - h;
      continue;
    }
    if (GameTool::Random(0, bound(a, d, 3)) >= a) continue;
    ++t.shoot[h];
    if (GameTool::Random(0, bound(a, d, 3)) < a) ++t.goal[h];
  }
  t.after = GameTool::NextRaw();
  return t;
}

Tally Of(const FightData& f) {
  Tally t;
  t.goal[0] = f.side1_goal, t.goal[1] = f.side2_goal;
  t.ctrl[0] = f.side1_ctrl, t.ctrl[1] = f.side2_ctrl;
  t.shoot[0] = f.side1_shoot, t.shoot[1] = f.side2_shoot;
  t.after = GameTool::NextRaw();
  return t;
}

TEST(FightDrawsTest, SilentAndSpokenMatchesDrawAsTheRules) {
  MatchWorld world;
  const int strengths[][4] = {{60, 55, 58, 50},  {10, 90, 80, 20}, {0, 0, 0, 0},     {0, 40, 50, 0},
                              {1000, 1, 1, 1000}, {-5, 50, 40, 30}, {90, -20, 30, 30}, {2147483647, 5, 7, 2147483647}};
  for (const auto& s : strengths) {
    // Enough matches in a row that many of them straddle the end of a generator block.
    GameTool::SetSeed(99);
    std::vector<Tally> want;
    for (int i = 0; i < 12; ++i) want.push_back(Reference(s[0], s[1], s[2], s[3]));
    GameTool::SetSeed(99);
    for (int i = 0; i < 12; ++i) {
      BareFight silent(s[0], s[1], s[2], s[3]);
      silent.Start();
      ASSERT_TRUE(Of(silent) == want[static_cast<std::size_t>(i)]) << s[0] << " " << s[1] << " match " << i;
    }
    GameTool::SetSeed(99);
    for (int i = 0; i < 12; ++i) {
      BareFight spoken(s[0], s[1], s[2], s[3]);
      for (const std::string& line : spoken.Start(FightCorouOpen)) (void)line;
      ASSERT_TRUE(Of(spoken) == want[static_cast<std::size_t>(i)]) << s[0] << " " << s[1] << " match " << i;
    }
  }
}

}  // namespace
