/*
 * Edits the line and radar chart data, where each successful change ends in Notify() to raise the
 * version, and a refused index returns false with data and version untouched.
 */
#include "engine/ui/ChartModel.h"

#include <utility>

namespace engine::ui {

void LineChartModel::ClearLabels() {
  labels_.clear();
  Notify();
}

void LineChartModel::AddLabel(std::string text) {
  labels_.push_back(std::move(text));
  Notify();
}

bool LineChartModel::SetLabel(std::size_t index, std::string text) {
  if (index >= labels_.size()) return false;
  labels_[index] = std::move(text);
  Notify();
  return true;
}

std::size_t LineChartModel::AddLineSeries(std::string name) {
  LineSeries s;
  s.name = std::move(name);
  series_.push_back(std::move(s));
  Notify();
  // The first series gets 0. No method removes a series, so a returned index stays valid.
  return series_.size() - 1;
}

bool LineChartModel::ClearPoints(std::size_t series) {
  if (series >= series_.size()) return false;
  series_[series].points.clear();
  Notify();
  return true;
}

bool LineChartModel::AddPoint(std::size_t series, ChartPoint p) {
  if (series >= series_.size()) return false;
  series_[series].points.push_back(p);
  Notify();
  return true;
}

bool LineChartModel::SetPoint(std::size_t series, std::size_t index, ChartPoint p) {
  // The series test must come first, as it keeps the second test from indexing past series_.
  if (series >= series_.size() || index >= series_[series].points.size()) return false;
  series_[series].points[index] = p;
  Notify();
  return true;
}

// Both vectors are emptied together, because a value belongs to the indicator at the same index.
void RadarChartModel::ClearIndicators() {
  indicators_.clear();
  values_.clear();
  Notify();
}

void RadarChartModel::AddIndicator(std::string name, float min, float max) {
  indicators_.push_back(RadarIndicator{std::move(name), min, max});
  values_.push_back(0.0f);
  Notify();
}

bool RadarChartModel::SetValue(std::size_t index, float value) {
  if (index >= values_.size()) return false;
  values_[index] = value;
  Notify();
  return true;
}

}  // namespace engine::ui
