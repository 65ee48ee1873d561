/*
 * Shows a ground's name as the title of a closable modal over a fixed picture. OnOpen looks the
 * ground up by the id passed as "data" and leaves the title blank when there is none.
 */
#include "screens/club/FieldControl.h"

#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/place/FieldData.h"

namespace {

using engine::Object;

}  // namespace

FormControl* FieldControl::Build(Object* parent) {
  auto* form = BuildForm<FieldControl>(parent, "FieldControl");
  form->Layout();
  return form;
}

void FieldControl::Layout() {
  kit::Modal m = kit::BuildModal(object(), {.title = "", .content_height = 160, .actions = {}, .closable = true});
  NameText = m.title;
  Object* c = m.content;
  IconImage = screen::Picture(c, "IconImage", 300, 24, 80, 80, "Sprite/unknown");
  // The ground's other lines are not written in this game; they stay empty.
  const char* names[] = {"LevelText", "RankText", "StatusText", "SeatText", "MatchText", "FieldText"};
  // Runs parallel to names: the label called names[i] is stored through fields[i]. A new label
  // needs an entry at the same place in both arrays and a higher loop count.
  engine::ui::Text** fields[] = {&LevelText, &RankText, &StatusText, &SeatText, &MatchText, &FieldText};
  for (int i = 0; i < 6; ++i) *fields[i] = kit::Label(c, names[i], "", kit::type::Info, kit::kMargin, 120, 0, 0);
}

void FieldControl::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", -1);
  const FieldData* f = data >= 0 ? assoc::Root().FieldMgr().GetData(data) : nullptr;
  NameText->SetText(f ? assoc::Get(f->Name()) : std::string());
}
