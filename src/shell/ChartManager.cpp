/*
 * Fills chart models from plain vectors. The Init functions replace the labels or indicators, and
 * the Set functions write the values. A radar chart needs InitRadar first, because SetRadar writes
 * only to slots that exist, while SetLine makes missing series itself.
 */
#include "shell/ChartManager.h"

#include <algorithm>

#include "engine/Log.h"

namespace ChartManager {

void InitLine(engine::ui::LineChart& chart, const std::vector<std::string>& labels) {
  auto& m = chart.model;
  m.ClearLabels();
  for (const auto& l : labels) {
    m.AddLabel(l);
    m.Notify();
  }
}

void SetLine(engine::ui::LineChart& chart, const std::vector<std::int32_t>& values, int n) {
  // A negative n has to stop here: the cast to size_t would turn it into a huge index, and the
  // loop below would add series up to it.
  if (n < 0) {
    engine::Log::Warning("line chart: series " + std::to_string(n) + " ignored");
    return;
  }
  auto& m = chart.model;
  const auto series = static_cast<std::size_t>(n);
  while (m.SeriesCount() <= series) m.AddLineSeries("Line" + std::to_string(m.SeriesCount()));
  // Keeps the newest 50: with 120 values first is 70, so value 70 lands at x = 0 and value 119 at
  // x = 49.
  const std::size_t first = values.size() > 50 ? values.size() - 50 : 0;
  m.ClearPoints(series);
  for (std::size_t i = first; i < values.size(); ++i) {
    const std::size_t k = i - first;
    const engine::ui::ChartPoint p{static_cast<float>(k), static_cast<float>(values[i])};
    if (m.Series()[series].points.size() < k + 1) {
      m.AddPoint(series, p);
    } else {
      m.SetPoint(series, k, p);
    }
    m.Notify();
  }
}

void InitRadar(engine::ui::RadarChart& chart, const std::vector<std::string>& names) {
  auto& m = chart.model;
  m.ClearIndicators();
  for (const auto& n : names) m.AddIndicator(n, 0, 100);
}

void SetRadar(engine::ui::RadarChart& chart, const std::vector<std::int32_t>& values) {
  auto& m = chart.model;
  if (values.size() > m.Values().size()) {
    engine::Log::Warning("radar chart: " + std::to_string(values.size() - m.Values().size()) +
                         " values beyond its indicators ignored");
  }
  const std::size_t n = std::min(values.size(), m.Values().size());
  for (std::size_t i = 0; i < n; ++i) m.SetValue(i, static_cast<float>(values[i]));
}

}  // namespace ChartManager
