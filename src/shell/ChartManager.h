// Helpers that fill the line and radar charts: category labels and series of a line
// chart, indicators and values of a radar chart.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Widgets.h"

namespace ChartManager {

void InitLine(engine::ui::LineChart& chart, const std::vector<std::string>& labels);
// Draws the last 50 values as series n, adding series until series n exists.
void SetLine(engine::ui::LineChart& chart, const std::vector<std::int32_t>& values, int n);
void InitRadar(engine::ui::RadarChart& chart, const std::vector<std::string>& names);
// Value i becomes the value of indicator i; values beyond the indicators are ignored.
void SetRadar(engine::ui::RadarChart& chart, const std::vector<std::int32_t>& values);

}  // namespace ChartManager
