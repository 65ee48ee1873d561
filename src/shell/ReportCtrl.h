// A virtualised vertical list on a scroll view: any number of items, each measured
// with the hidden template cell (the content's first child), and live cells only for
// the items in view (plus one above), reused as the player scrolls. The newest item is
// at the bottom and the list opens scrolled to it; a count limit drops the oldest.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

// ReportData<> is the base of a list item; ReportData<T> carries one value.
template <class T = void>
class ReportData;

template <>
class ReportData<void> {
 public:
  virtual ~ReportData() = default;
};

template <class T>
class ReportData : public ReportData<void> {
 public:
  ReportData() = default;
  explicit ReportData(T value) : data(std::move(value)) {}
  T data{};
};

using ReportItem = std::shared_ptr<ReportData<>>;

class ReportCell : public engine::Component {
 public:
  engine::ui::RectTransform* OwnRect = nullptr;

  virtual float Width() const;
  virtual float Height() const;
  // Shows the cell; subclasses fill it from the item.
  virtual void Set(const ReportData<>& item);
  // Puts the cell's anchored position at (x, y).
  virtual void Set(float x, float y);

  bool IsShow() const;
  void Show();
  void Hide();
  // A clone into parent (scale 1, position 0, the template's offsets), active.
  ReportCell* Copy(engine::Object* parent) const;

 protected:
  void OnCreate() override;
};

// A cell of one text whose height follows its wrapped content.
class StringCell : public ReportCell {
 public:
  float SpaceHeight = 20;
  engine::ui::Text* ShowText = nullptr;
  engine::ui::RectTransform* TextRect = nullptr;

  void Set(const ReportData<>& item) override;
  using ReportCell::Set;

 protected:
  void OnCreate() override;
};

class ReportCtrl : public engine::Component {
 public:
  float SpaceHeight = 25;

  void Show(const std::vector<ReportItem>& list, float limit);
  void Show(float limit);
  void Add(ReportItem item);
  // Appends several items with one layout pass (a day's news at once).
  void Add(std::vector<ReportItem> items);
  void Hide();

  // What the view shows now (tests and the HUD read these).
  std::size_t Count() const { return data_list.size(); }
  std::size_t CellCount() const { return cell_list.size(); }
  std::size_t VisibleCellCount() const;
  const std::vector<float>& Tops() const { return ypos_list; }
  float TotalHeight() const { return total_height; }
  engine::ui::ScrollView* View() const { return scroll_view; }
  const ReportData<>* Item(std::size_t i) const { return i < data_list.size() ? data_list[i].get() : nullptr; }

 protected:
  void OnCreate() override;

 private:
  // Lays the items out from their measured heights; only items not measured yet are
  // measured (an append measures one item, not the whole list).
  void Redraw();
  float Measure(const ReportItem& item);
  void OnValueChange(engine::ui::Vec2 pos);
  void UpdateView(float offset);
  ReportCell* TakeCell();

  engine::ui::ScrollView* scroll_view = nullptr;
  engine::ui::RectTransform* scroll_rect = nullptr;
  engine::ui::RectTransform* content_rect = nullptr;
  ReportCell* refer_cell = nullptr;
  std::vector<float> ypos_list;
  std::vector<engine::Ref<ReportCell>> cell_list;
  std::deque<ReportItem> data_list;
  std::deque<float> height_list;  // measured heights of the first items of data_list
  float total_height = 0;
  float count_limit = 2147483648.0f;
};
