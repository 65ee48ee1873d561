/*
 * Checks that the chart models answer false to an index that doesn't exist yet and leave growing
 * to the add calls.
 */
#include "engine/ui/ChartModel.h"

#include <gtest/gtest.h>

namespace engine::ui {
namespace {

TEST(ChartModels, SettersRefuseOutOfRange) {
  LineChartModel line;
  EXPECT_FALSE(line.AddPoint(0, {0, 1}));
  EXPECT_EQ(line.AddLineSeries("Line0"), 0u);
  EXPECT_TRUE(line.AddPoint(0, {0, 1}));
  EXPECT_FALSE(line.SetPoint(0, 1, {1, 2}));
  EXPECT_TRUE(line.SetPoint(0, 0, {0, 5}));
  EXPECT_FALSE(line.SetLabel(0, "x"));
  EXPECT_FLOAT_EQ(line.Series()[0].points[0].y, 5);

  RadarChartModel radar;
  EXPECT_FALSE(radar.SetValue(0, 1));
  radar.AddIndicator("a", 0, 100);
  EXPECT_TRUE(radar.SetValue(0, 40));
  EXPECT_FALSE(radar.SetValue(1, 40));
  // Clearing has to raise the version as well as empty the values, so that the change shows in the
  // number alone.
  const auto v = radar.Version();
  radar.ClearIndicators();
  EXPECT_TRUE(radar.Values().empty());
  EXPECT_GT(radar.Version(), v);
}

}  // namespace
}  // namespace engine::ui
