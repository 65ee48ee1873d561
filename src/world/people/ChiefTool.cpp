/*
 * Draws a number by weights that form a parabola around a mean. RandomMean shifts the range to
 * start at 0, so that ranges of the same shape share one weight map, and adds the shift back to
 * the drawn value.
 */
#include "world/people/ChiefTool.h"

#include <vector>

#include "framework/GameToolRandom.h"

namespace {

// Weight maps by (mean + max × 10000) after the shift to 0; filled on first use of a
// combination and kept for the process.
OrderedMap<int, OrderedMap<int, int>>& RandDict() {
  static OrderedMap<int, OrderedMap<int, int>> rand_dict;
  return rand_dict;
}

}  // namespace

OrderedMap<int, int> ChiefTool::CreateMen(int max, int mean) {
  OrderedMap<int, int> weights;
  if (max < 0) return weights;
  // The distance to the farther end sets the width. For max 100 and mean 30 it is 70, so 30 weighs
  // 4900, 0 weighs 4000 and 100 weighs 0.
  const long long far = max > 2 * mean ? max - mean : mean;
  const long long a = far * far;
  for (int v = 0; v <= max; ++v) {
    const long long d = v - mean;
    const long long w = a - d * d;
    weights.Set(v, w > 2147483647LL ? 2147483647 : static_cast<int>(w < -2147483647LL ? -2147483647 : w));
  }
  return weights;
}

int ChiefTool::RandomMean(int min, int max, int mean) {
  int offset = 0;
  if (min != 0) {
    offset = min;
    mean -= min;
    max -= min;
  }
  // The range 20 to 80 with mean 40 becomes 0 to 60 with mean 20, key 600020.
  const int key = mean + max * 10000;
  auto& dict = RandDict();
  const OrderedMap<int, int>* weights = dict.Find(key);
  if (!weights) weights = &dict.Set(key, CreateMen(max, mean));
  const auto drawn = GameTool::Random(*weights, GameWeightEvent<std::pair<int, int>>(
                                                    [](const std::pair<int, int>& e) { return e.second; }));
  return offset + drawn.first;
}
