/*
 * Lists the world body, if there is one, and then the continental associations, reusing the row
 * objects at each redraw. ShowData without arguments walks the associations and hands each to the
 * row overload, which fills the texts and sets the presses. A row opens the association's screen,
 * and its inner button opens the joining form, passing along a callback that redraws this list.
 */
#include "screens/union/UnionsControl.h"

#include <string>

#include "config/ConfManager.h"
#include "framework/TransformEx.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/InfoRow.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"
#include "world/union/WorldData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kRowHeight = 112;
constexpr int kContinentLevel = 3;

constexpr float kWidth = kit::kPanelWidth - 2 * kit::kMargin;

void BuildRow(Object* row) {
  assoc::BuildTextRow(row, "Full", "Member", true);
  // Makes the whole row pressable, besides the Oprt button inside it.
  row->AddComponent<ui::Button>()->transition = false;
  kit::Label(row, "Abbr", "", kit::type::Info, 420, 10, 0);
  kit::TextOf(row->FindChild("Oprt"))->font_size = kit::type::Info;
}

void SetText(Object* row, std::string_view name, std::string text) { kit::SetText(row->FindChild(name), text); }

}  // namespace

FormControl* UnionsControl::Build(Object* parent) {
  auto* form = BuildForm<UnionsControl>(parent, "UnionsControl");
  form->Layout();
  return form;
}

void UnionsControl::Layout() {
  // The world body and a handful of continents: a short list.
  kit::Modal m = kit::BuildModal(object(), {.title = "", .content_height = 8 * kRowHeight + 32, .actions = {}, .closable = true});
  TitleText = m.title;
  ItemPanel = kit::RowList(m.content, "ItemPanel", kit::kMargin, 16, kWidth, 8 * kRowHeight, BuildRow);
}

void UnionsControl::OnInit() { TitleText->SetText(Get("FootballUnion")); }

void UnionsControl::ShowData() {
  // Rows left from an earlier, longer list stay hidden; those needed are fetched again below.
  TransformEx::HideChilds(ItemPanel);
  ChiefData& root = assoc::Root();
  int i = 0;
  const auto show = [this, &i](const UnionData& u) {
    if (Object* row = TransformEx::GetChildEx(ItemPanel, i, 0)) {
      row->SetName("Item" + std::to_string(i));
      kit::Paint(row, kit::RowColor(static_cast<std::size_t>(i)));
      ShowData(row, u);
    }
    ++i;
  };
  // The world body takes row 0 and the continents follow; without it the first continent takes row
  // 0.
  if (const WorldData* world = root.World()) show(*world);
  for (const auto& [id, cont] : root.ContMgr().Datas()) show(*cont);
  kit::StackRows(ItemPanel);
}

void UnionsControl::ShowData(Object* row, const UnionData& u) {
  const UnionItem* r = ConfManager::Instance().UnionItems.Find(u.Union());
  SetText(row, "Name", r ? Get(r->name) : std::string());
  SetText(row, "Member", Get("MemberDesc") + ":" + std::to_string(u.MemberSet().Count()));
  SetText(row, "Full", r ? Get(r->full) : std::string());
  SetText(row, "Abbr", "");
  Object* oprt = row->FindChild("Oprt");
  const CntryData* master = assoc::Master();
  const int id = u.Union();
  // All of these must hold: a configured row of level 3, a player's country, and an association
  // other than that country's own.
  const bool join = r && r->level == kContinentLevel && master && id != master->ContUnion();
  // Set on each fill, because a reused row may have shown the button before.
  oprt->SetActive(join);
  if (join) {
    kit::SetText(oprt, Get("UnionJoin"));
    kit::OnClick(oprt, [this, id] {
      FormRegistry::Instance().Open("UnionJoin", assoc::DataParam(id), [this] { ShowData(); });
    });
  }
  kit::OnClick(row, [id] { FormRegistry::Instance().Open("UnionControl", assoc::DataParam(id)); });
}
