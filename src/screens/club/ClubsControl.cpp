/*
 * Lists the clubs of one association, highest impact first, and opens a club's own screen or its
 * funding form from each row. The ShowData without arguments finds the association, sorts its
 * clubs and keeps their ids; the list then calls back by index, and the other ShowData fills the
 * row from a fresh lookup.
 */
#include "screens/club/ClubsControl.h"

#include <algorithm>
#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/InfoRow.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/match/MatchData.h"
#include "world/union/CntryData.h"

namespace {

using engine::Object;
using assoc::Get;

// The rank and the level share the first line under the name; the league is below.
void BuildRow(Object* row) {
  assoc::BuildTextRow(row, "Rank", "Match", true);
  row->AddComponent<engine::ui::Button>()->transition = false;
  // Rank and Level each take half of this width, Level starting where Rank ends.
  const float w = kit::kPanelWidth - 2 * kit::kMargin - 200 - 2 * kit::kMargin;
  kit::Place(row->FindChild("Rank"), kit::kMargin, 46, w / 2, kit::type::LineHeight(kit::type::Info));
  kit::Label(row, "Level", "", kit::type::Info, kit::kMargin + w / 2, 46, w / 2, 0, kit::colors::TextSecondary);
}

}  // namespace

FormControl* ClubsControl::Build(Object* parent) {
  auto* form = BuildForm<ClubsControl>(parent, "ClubsControl");
  form->Layout();
  return form;
}

void ClubsControl::Layout() {
  const assoc::ListScreen s =
      assoc::BuildListScreen(object(), kit::kPanelMaxHeight - kit::kTitleBarHeight, assoc::kInfoRowHeight, BuildRow);
  TitleText = s.title;
  list_ = s.list;
  ItemPanel = list_->object();
}

void ClubsControl::OnInit() { TitleText->SetText(Get("ClubDesc")); }

void ClubsControl::ShowData() {
  data = screen::ArgInt(show_param.get(), "data", -1);
  clubs_.clear();
  const CntryData* c = data >= 0 ? assoc::Root().CntryMgr().GetData(data) : nullptr;
  // A separate vector, so sorting leaves the association's own order alone. An unknown id gives an
  // empty one and the list shows no rows.
  std::vector<ClubData*> list = c ? c->Members() : std::vector<ClubData*>{};
  // Stable, so equal impacts keep their member order: 40, 70, 40 becomes 70 and then the two 40s
  // as they stood.
  std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->Impact() > b->Impact(); });
  for (const ClubData* k : list) clubs_.push_back(k->ID());
  // The callback reads clubs_ by index, so clubs_ must be complete before this call and match the
  // count passed.
  list_->Show(clubs_.size(), [this](Object* row, std::size_t i) {
    row->SetName("Item" + std::to_string(i));
    if (const ClubData* k = assoc::Root().ClubMgr().GetData(clubs_[i])) ShowData(row, *k);
  });
}

void ClubsControl::ShowData(Object* row, const ClubData& k) {
  kit::SetText(row->FindChild("Name"), DescribeTool::GetNameDesc(k.Name()));
  kit::SetText(row->FindChild("Rank"), screen::LabelValue("WorldRank", k.Rank()));
  const MatchData* league = k.MatchData();
  kit::SetText(row->FindChild("Match"), league ? Get(league->Name()) : Get("NoneLeague"));
  kit::SetText(row->FindChild("Level"), assoc::RowName(ConfManager::Instance().ClubLevels, k.Level()) + "(" +
                                            std::to_string(k.Impact()) + ")");
  Object* oprt = row->FindChild("Oprt");
  kit::SetText(oprt, Get("SupotDesc"));
  // The click handlers run later, so they hold the id and not the reference to the club.
  const int id = k.ID();
  kit::OnClick(oprt, [this, id] { FormRegistry::Instance().Open("ClubSupot", assoc::DataParam(id)); });
  kit::OnClick(row, [id] { FormRegistry::Instance().Open("ClubControl", assoc::DataParam(id)); });
}
