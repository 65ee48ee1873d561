/*
 * Lists the cities of one country, highest environment index first, with a button on each row that
 * opens the founding screen for that city. citys_ keeps the ids in display order and ties a row's
 * index to its city, both when rows are filled and when one is redrawn after a founding.
 */
#include "screens/city/CitysControl.h"

#include <algorithm>
#include <string>

#include "config/DescribeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/InfoRow.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

void BuildRow(Object* row) {
  assoc::BuildTextRow(row, "Club", "Envir", true);
  kit::Label(row, "Level", "", kit::type::Info, 300, 10, 120);
}

}  // namespace

FormControl* CitysControl::Build(Object* parent) {
  auto* form = BuildForm<CitysControl>(parent, "CitysControl");
  form->Layout();
  return form;
}

void CitysControl::Layout() {
  const assoc::ListScreen s =
      assoc::BuildListScreen(object(), kit::kPanelMaxHeight - kit::kTitleBarHeight, assoc::kInfoRowHeight, BuildRow);
  TitleText = s.title;
  list_ = s.list;
  ItemPanel = list_->object();
}

void CitysControl::OnInit() { TitleText->SetText(Get("CityDesc")); }

void CitysControl::ShowData() {
  data = screen::ArgInt(show_param.get(), "data", -1);
  citys_.clear();
  // A negative or unknown id gives no country, and the list is then shown with no rows.
  const CntryData* c = data >= 0 ? assoc::Root().CntryMgr().GetData(data) : nullptr;
  std::vector<CityData*> list = c ? c->Citys() : std::vector<CityData*>{};
  // Sorts the local copy, so the country's own order is untouched; cities with equal indexes keep
  // their relative order.
  std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->EnvIndex() > b->EnvIndex(); });
  for (const CityData* city : list) citys_.push_back(city->ID());
  list_->Show(citys_.size(), [this](Object* row, std::size_t i) {
    row->SetName("Item" + std::to_string(i));
    if (const CityData* city = assoc::Root().CityMgr().GetData(citys_[i])) ShowData(row, *city);
  });
}

void CitysControl::ShowData(Object* row, const CityData& city) {
  kit::SetText(row->FindChild("Name"), DescribeTool::GetNameDesc(city.Name()));
  kit::SetText(row->FindChild("Club"), screen::LabelValue("ClubCount", city.ClubSet().Count()));
  kit::SetText(row->FindChild("Envir"), screen::LabelValue("EnvirIndex", city.EnvIndex()));
  kit::SetText(row->FindChild("Level"), "");
  Object* oprt = row->FindChild("Oprt");
  kit::SetText(oprt, Get("BuildDesc"));
  const int id = city.ID();
  // Takes the id instead of the row or the city reference, as both may be out of date when the
  // press comes.
  kit::OnClick(oprt, [this, id] {
    // Closing the founding screen redraws this city's row, so its club count is current.
    FormRegistry::Instance().Open("ClubBuild", assoc::DataParam(id), [this, id] {
      // Finds the row again from the id: with citys_ {7, 3, 9}, city 9 is at index 2. The redraw
      // is skipped when RowOf gives no row for it.
      const auto at = std::find(citys_.begin(), citys_.end(), id);
      Object* shown = at == citys_.end() ? nullptr : list_->RowOf(static_cast<std::size_t>(at - citys_.begin()));
      const CityData* city = assoc::Root().CityMgr().GetData(id);
      if (shown && city) ShowData(shown, *city);
    });
  });
}
