#include "screens/city/CitysControl.h"

#include <algorithm>
#include <string>

#include "config/DescribeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/place/CityData.h"
#include "world/union/CntryData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kRowHeight = 112;
constexpr float kWidth = kit::kPanelWidth - 2 * kit::kMargin;

void BuildRow(Object* row) {
  kit::Place(row, 0, 0, kWidth, kRowHeight);
  kit::Paint(row, kit::colors::RowOdd);
  kit::Label(row, "Name", "", kit::type::Body, kit::kMargin, 10, 400);
  kit::Label(row, "Club", "", kit::type::Info, kit::kMargin, 46, 400, 0, kit::colors::TextSecondary);
  kit::Label(row, "Envir", "", kit::type::Info, kit::kMargin, 74, 400, 0, kit::colors::TextSecondary);
  kit::Label(row, "Level", "", kit::type::Info, 300, 10, 120);
  kit::ButtonNode(row, "Oprt", "", kWidth - 200, 20, 184, kit::kPressMin, kit::Tone::Positive);
}

}  // namespace

FormControl* CitysControl::Build(Object* parent) {
  auto* form = BuildForm<CitysControl>(parent, "CitysControl");
  form->Layout();
  return form;
}

void CitysControl::Layout() {
  const float content = kit::kPanelMaxHeight - kit::kTitleBarHeight;
  kit::Modal m = kit::BuildModal(object(), {.title = "", .content_height = content});
  TitleText = m.title;
  Object* box = kit::Node("Citys", m.content, kit::kMargin, 16, kWidth, content - 32);
  list_ = kit::ListView::Build(box, "ItemPanel", kRowHeight, BuildRow);
  ItemPanel = list_->object();
}

void CitysControl::OnInit() { TitleText->SetText(Get("CityDesc")); }

void CitysControl::ShowData() {
  data = screen::ArgInt(show_param.get(), "data", -1);
  citys_.clear();
  const CntryData* c = data >= 0 ? assoc::Root().CntryMgr().GetData(data) : nullptr;
  std::vector<CityData*> list = c ? c->Citys() : std::vector<CityData*>{};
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
  kit::OnClick(oprt, [this, id] {
    // Closing the founding screen redraws this city's row, so its club count is current.
    FormRegistry::Instance().Open("ClubBuild", assoc::DataParam(id), [this, id] {
      const auto at = std::find(citys_.begin(), citys_.end(), id);
      Object* shown = at == citys_.end() ? nullptr : list_->RowOf(static_cast<std::size_t>(at - citys_.begin()));
      const CityData* city = assoc::Root().CityMgr().GetData(id);
      if (shown && city) ShowData(shown, *city);
    });
  });
}
