#include "screens/union/UnionsControl.h"

#include <string>

#include "config/ConfManager.h"
#include "framework/ButtonEx.h"
#include "framework/TransformEx.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/Parts.h"
#include "shell/FormRegistry.h"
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

void BuildRow(Object* row) {
  row->AddComponent<ui::Button>();
  parts::Label(row, "Name", 20, 10, 400, 34, 26);
  parts::Label(row, "Full", 20, 46, 400, 26, 20, parts::kTextSub);
  parts::Label(row, "Member", 20, 74, 400, 26, 20, parts::kTextSub);
  parts::Label(row, "Abbr", 420, 10, 0, 34, 20);
  parts::Press(row, "Oprt", 440, 20, 184, 72, parts::kPositive, 22);
}

void SetText(Object* row, std::string_view name, std::string text) {
  row->Find(name)->GetComponent<ui::Text>()->SetText(std::move(text));
}

FormRegistrar reg("UnionsControl", [](Object* parent) -> FormControl* {
  auto* form = BuildForm<UnionsControl>(parent, "UnionsControl");
  form->Build();
  return form;
});

}  // namespace

void UnionsControl::Build() {
  parts::Panel p = parts::BuildPanel(this, 1000, false);
  TitleText = p.title;
  ItemPanel = parts::List(p.content, "ItemPanel", 20, 16, 640, p.content_height - 32);
  parts::Template(ItemPanel, kRowHeight, BuildRow);
}

void UnionsControl::OnInit() { TitleText->SetText(Get("FootballUnion")); }

void UnionsControl::ShowData() {
  TransformEx::HideChilds(ItemPanel);
  ChiefData& root = assoc::Root();
  int i = 0;
  if (const WorldData* world = root.World()) {
    if (Object* row = TransformEx::GetChildEx(ItemPanel, i++, 0)) ShowData(row, *world);
  }
  for (const auto& [id, cont] : root.ContMgr().Datas()) {
    if (Object* row = TransformEx::GetChildEx(ItemPanel, i++, 0)) ShowData(row, *cont);
  }
  parts::StackRows(ItemPanel, kRowHeight);
}

void UnionsControl::ShowData(Object* row, const UnionData& u) {
  const UnionItem* r = ConfManager::Instance().UnionItems.Find(u.Union());
  SetText(row, "Name", r ? Get(r->name) : std::string());
  SetText(row, "Member", Get("MemberDesc") + ":" + std::to_string(u.MemberSet().Count()));
  SetText(row, "Full", r ? Get(r->full) : std::string());
  SetText(row, "Abbr", "");
  auto* oprt = row->Find("Oprt")->GetComponent<ui::Button>();
  const CntryData* master = assoc::Master();
  const int id = u.Union();
  const bool join = r && r->level == kContinentLevel && master && id != master->ContUnion();
  oprt->object()->SetActive(join);
  if (join) {
    parts::PressText(oprt)->SetText(Get("UnionJoin"));
    ButtonEx::Setup(oprt, [this, id] { FormRegistry::Instance().Open("UnionJoin", assoc::DataParam(id), [this] { ShowData(); }); });
  }
  ButtonEx::Setup(row->GetComponent<ui::Button>(),
                  [id] { FormRegistry::Instance().Open("UnionControl", assoc::DataParam(id)); });
}
