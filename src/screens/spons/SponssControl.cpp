/*
 * Fills a list screen with the sponsorships of the association that assoc::Master returns, the
 * smallest date first. Build creates the form and Layout binds its fields to the parts of the
 * shared list screen, which OnInit and ShowData then write to. ShowData without arguments collects
 * pointers to the records, sorts them and gives the list a callback; the callback fills each row
 * through the other ShowData.
 */
#include "screens/spons/SponssControl.h"

#include <algorithm>
#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "framework/TimeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/InfoRow.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/record/SponsData.h"
#include "world/union/CntryData.h"

namespace {

using engine::Object;
using assoc::Get;

// The sponsor's level stands at the right of its name.
void BuildRow(Object* row) {
  assoc::BuildTextRow(row, "Fee", "Date", false);
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  kit::Place(row->FindChild("Name"), kit::kMargin, 10, w - 240, kit::type::LineHeight(kit::type::Body));
  kit::Label(row, "Level", "", kit::type::Info, w - kit::kMargin - 200, 12, 200, 0, kit::colors::Honours,
             engine::ui::TextAlign::Right);
}

}  // namespace

FormControl* SponssControl::Build(Object* parent) {
  auto* form = BuildForm<SponssControl>(parent, "SponssControl");
  form->Layout();
  return form;
}

void SponssControl::Layout() {
  const assoc::ListScreen s = assoc::BuildListScreen(object(), 720, assoc::kInfoRowHeight, BuildRow);
  TitleText = s.title;
  list_ = s.list;
  ItemPanel = list_->object();
  EmptyText = kit::TextOf(ItemPanel->FindChild("EmptyDesc"));
}

void SponssControl::OnInit() {
  TitleText->SetText(Get("SponsDesc"));
  EmptyText->SetText(Get("EmptyDesc6"));
}

void SponssControl::ShowData() {
  sponss_.clear();
  if (CntryData* master = assoc::Master()) {
    // Only addresses are kept, so a record that has been removed must not stay in sponss_; running
    // this method again rebuilds it.
    for (const auto& [id, s] : master->Sponss()) sponss_.push_back(&s);
  }
  // The stable sort keeps sponsorships with equal dates in the order in which the association's
  // container yields them.
  std::stable_sort(sponss_.begin(), sponss_.end(), [](auto* a, auto* b) { return a->Date() < b->Date(); });
  // Without a master the vector is empty and the list is shown with zero rows, so nothing of an
  // earlier call remains.
  list_->Show(sponss_.size(), [this](Object* row, std::size_t i) {
    row->SetName("Item" + std::to_string(i));
    ShowData(row, *sponss_[i]);
  });
}

void SponssControl::ShowData(Object* row, const SponsData& s) {
  const auto& conf = ConfManager::Instance();
  const SponsItem* r = conf.SponsItem1s.Find(s.ID());
  int y = 0, m = 0, d = 0;
  TimeTool::IntToDate(s.Date(), y, m, d);
  // A sponsorship whose id has no configuration row still shows its fee and date; only its name
  // and level are left empty.
  kit::SetText(row->FindChild("Name"), r ? DescribeTool::GetNameDesc(r->name) : std::string());
  kit::SetText(row->FindChild("Fee"), screen::LabelValue("SponsFee", screen::Money(s.Fee())));
  kit::SetText(row->FindChild("Date"),
               screen::LabelValue("ExpireDate", DescribeTool::Format(Get("TimeDesc"), {std::to_string(y),
                                                                                      std::to_string(m),
                                                                                      std::to_string(d)})));
  kit::SetText(row->FindChild("Level"), r ? assoc::RowName(conf.SponsLevels, r->level) : std::string());
}
