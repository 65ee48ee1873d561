/*
 * Turns a list of items into placed cells in two stages. A change to the items ends in Redraw,
 * which measures the new ones with the template cell, stacks their tops downward from 0 and
 * scrolls to the bottom; UpdateView then fills cells for the items around the viewport. Scrolling
 * runs UpdateView alone. Heights are matched to items by position, so height_list must stay a
 * prefix of data_list. Without a scroll view and a template found in OnCreate, Redraw does
 * nothing.
 */
#include "shell/ReportCtrl.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/ui/Template.h"

// ---- ReportCell

void ReportCell::OnCreate() {
  if (!OwnRect) OwnRect = &engine::ui::EnsureRect(object());
}

float ReportCell::Width() const { return OwnRect ? OwnRect->Width() : 0.0f; }
float ReportCell::Height() const { return OwnRect ? OwnRect->Height() : 0.0f; }

void ReportCell::Set(const ReportData<>&) { Show(); }

void ReportCell::Set(float x, float y) {
  if (OwnRect) OwnRect->SetAnchoredPosition({x, y});
}

bool ReportCell::IsShow() const { return object()->ActiveSelf(); }
void ReportCell::Show() { object()->SetActive(true); }
void ReportCell::Hide() { object()->SetActive(false); }

ReportCell* ReportCell::Copy(engine::Object* parent) const {
  engine::Object* copy = engine::ui::CloneTemplate(object(), parent);
  return copy ? copy->GetComponent<ReportCell>() : nullptr;
}

// ---- StringCell

void StringCell::OnCreate() {
  ReportCell::OnCreate();
  if (!ShowText) {
    if (engine::Object* t = object()->Find("Text")) ShowText = t->GetComponent<engine::ui::Text>();
  }
  if (ShowText && !TextRect) TextRect = &engine::ui::EnsureRect(ShowText->object());
}

void StringCell::Set(const ReportData<>& item) {
  Show();
  if (!ShowText) return;
  // An item that carries no string fails the cast and is shown as an empty text.
  const auto* text = dynamic_cast<const ReportData<std::string>*>(&item);
  ShowText->fit_height = true;
  ShowText->SetText(text ? text->data : std::string());
  // The layout has to run before TextRect is read, or the cell would take the height of its
  // previous text. A text 40 high gives a cell of 40 + 20 = 60 with the default SpaceHeight.
  ShowText->RebuildLayout();
  if (OwnRect && TextRect) OwnRect->SetHeight(TextRect->Height() + SpaceHeight);
}

// ---- ReportCtrl

void ReportCtrl::OnCreate() {
  count_limit = 2147483648.0f;
  scroll_view = GetComponent<engine::ui::ScrollView>();
  if (!scroll_view) {
    engine::Log::Error("report list '" + object()->name() + "' has no scroll view");
    return;
  }
  engine::Ref<ReportCtrl> self(this);
  scroll_view->onValueChanged.Add([self](engine::ui::Vec2 p) {
    if (ReportCtrl* c = self.Get()) c->OnValueChange(p);
  });
  scroll_rect = engine::ui::RectOf(scroll_view->viewport);
  content_rect = engine::ui::RectOf(scroll_view->content);
  if (scroll_view->content && scroll_view->content->ChildCount() > 0) {
    engine::Object* first = scroll_view->content->GetChild(0);
    refer_cell = first->GetComponent<ReportCell>();
    first->SetActive(false);
  }
  if (!refer_cell) engine::Log::Error("report list '" + object()->name() + "' has no template cell");
}

void ReportCtrl::Show(const std::vector<ReportItem>& list, float limit) {
  count_limit = limit;
  data_list.assign(list.begin(), list.end());
  height_list.clear();
  while (!data_list.empty() && static_cast<float>(data_list.size()) > count_limit) data_list.pop_front();
  Redraw();
}

// Even an empty list is drawn: Redraw still activates the object and brings it to the front.
void ReportCtrl::Show(float limit) {
  count_limit = limit;
  data_list.clear();
  height_list.clear();
  Redraw();
}

void ReportCtrl::Add(ReportItem item) {
  std::vector<ReportItem> one;
  one.push_back(std::move(item));
  Add(std::move(one));
}

void ReportCtrl::Add(std::vector<ReportItem> items) {
  for (ReportItem& item : items) {
    data_list.push_back(std::move(item));
    if (static_cast<float>(data_list.size()) > count_limit) {
      data_list.pop_front();
      // The height leaves with its item, or the remaining heights would shift by one. With a limit
      // of 3 and A, B, C measured, adding D leaves items B, C, D and heights B, C, so Redraw
      // measures D alone.
      if (!height_list.empty()) height_list.pop_front();
    }
  }
  Redraw();
}

void ReportCtrl::Hide() { object()->SetActive(false); }

std::size_t ReportCtrl::VisibleCellCount() const {
  return static_cast<std::size_t>(
      std::count_if(cell_list.begin(), cell_list.end(), [](const auto& c) { return c.Alive() && c->IsShow(); }));
}

void ReportCtrl::Redraw() {
  if (!scroll_view || !refer_cell) return;
  ypos_list.clear();
  ypos_list.reserve(data_list.size());
  // The template is measured while active (its text lays out) and hidden after.
  engine::Object* refer = refer_cell->object();
  if (height_list.size() > data_list.size()) height_list.clear();
  while (height_list.size() < data_list.size()) height_list.push_back(Measure(data_list[height_list.size()]));
  float y = 0;
  for (float h : height_list) {
    ypos_list.push_back(y);
    // Heights 40 and 60 with a SpaceHeight of 25 give tops 0 and -65 and end at y = -150, so the
    // content is 150 high, or as high as the viewport if that is more.
    y = y - h - SpaceHeight;
  }
  refer->SetActive(false);
  total_height = std::max(scroll_view->ViewportHeight(), -y);
  scroll_view->SetContentHeight(total_height);
  scroll_view->SetNormalizedPosition({0, 0});
  UpdateView(scroll_view->VerticalOffset());
  object()->SetActive(true);
  object()->BringToFront();
}

void ReportCtrl::OnValueChange(engine::ui::Vec2) {
  if (scroll_view) UpdateView(scroll_view->VerticalOffset());
}

// A null item is measured as an empty ReportData, just as UpdateView shows it, so it still has its
// place in the list.
float ReportCtrl::Measure(const ReportItem& item) {
  if (item) {
    refer_cell->Set(*item);
  } else {
    refer_cell->Set(ReportData<>());
  }
  return refer_cell->Height();
}

// Hands out the first hidden cell and clones the template when none is free. The caller must fill
// the cell, which shows it, before asking again, or it would get the same one twice.
ReportCell* ReportCtrl::TakeCell() {
  for (auto& c : cell_list) {
    if (c.Alive() && !c->IsShow()) return c.Get();
  }
  ReportCell* cell = refer_cell->Copy(scroll_view->content);
  if (cell) cell_list.emplace_back(cell);
  return cell;
}

void ReportCtrl::UpdateView(float s) {
  // Hiding the cells first makes them free for TakeCell; otherwise each scroll step would clone
  // new ones.
  for (auto& c : cell_list) {
    if (c.Alive()) c->Hide();
  }
  if (ypos_list.empty() || !refer_cell) return;
  const float v = scroll_view->ViewportHeight();
  // Tops fall as i grows: the first top at or below the view's top edge.
  const auto it = std::lower_bound(ypos_list.begin(), ypos_list.end(), -s,
                                   [](float top, float edge) { return top > edge; });
  // One step back, since the item before may still reach into the view. With tops 0, -65, -150,
  // -240, s = 100 and v = 100, the first top not above -100 is index 2, so start is 1; the loop
  // ends at -240, which is below -200.
  long start = it == ypos_list.end() ? 0 : static_cast<long>(it - ypos_list.begin()) - 1;
  start = std::clamp(start, 0L, static_cast<long>(ypos_list.size()) - 1);
  for (std::size_t i = static_cast<std::size_t>(start); i < ypos_list.size(); ++i) {
    if (ypos_list[i] < -s - v) break;
    ReportCell* cell = TakeCell();
    if (!cell) return;
    if (data_list[i]) {
      cell->Set(*data_list[i]);
    } else {
      cell->Set(ReportData<>());
    }
    cell->Set(0, ypos_list[i]);
  }
}
