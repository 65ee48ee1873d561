// Data models of the line and radar charts. They hold what the shell writes and what a
// backend draws; every setter checks its index, so a caller can never write past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {

struct ChartPoint {
  float x = 0;
  float y = 0;
};

struct LineSeries {
  std::string name;
  bool shown = true;
  std::vector<ChartPoint> points;
};

class LineChartModel {
 public:
  // x axis category labels
  const std::vector<std::string>& Labels() const { return labels_; }
  void ClearLabels();
  void AddLabel(std::string text);
  bool SetLabel(std::size_t index, std::string text);

  const std::vector<LineSeries>& Series() const { return series_; }
  std::size_t SeriesCount() const { return series_.size(); }
  // Appends a shown series and returns its index.
  std::size_t AddLineSeries(std::string name);
  bool ClearPoints(std::size_t series);
  bool AddPoint(std::size_t series, ChartPoint p);
  bool SetPoint(std::size_t series, std::size_t index, ChartPoint p);

  // Bumped by every change, so a drawer redraws only when something changed.
  std::uint64_t Version() const { return version_; }
  void Notify() { ++version_; }

 private:
  std::vector<std::string> labels_;
  std::vector<LineSeries> series_;
  std::uint64_t version_ = 0;
};

struct RadarIndicator {
  std::string name;
  float min = 0;
  float max = 100;
};

class RadarChartModel {
 public:
  const std::vector<RadarIndicator>& Indicators() const { return indicators_; }
  void ClearIndicators();
  // Adds an indicator and a value slot (0) for it in the data item.
  void AddIndicator(std::string name, float min, float max);
  // One value per indicator, in indicator order.
  const std::vector<float>& Values() const { return values_; }
  bool SetValue(std::size_t index, float value);

  std::uint64_t Version() const { return version_; }
  void Notify() { ++version_; }

 private:
  std::vector<RadarIndicator> indicators_;
  std::vector<float> values_;
  std::uint64_t version_ = 0;
};

}  // namespace engine::ui
