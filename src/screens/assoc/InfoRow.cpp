/*
 * Builds and fills the rows, list form and profile names shared by the association screens. A row
 * is built once with its parts named by the caller, and FillInfoRow later finds those parts by the
 * same names, so both calls must agree on them.
 */
#include "screens/assoc/InfoRow.h"

#include "engine/ui/RectTransform.h"
#include "screens/common/ScreenKit.h"
#include "shell/Kit.h"
#include "world/people/FigureData.h"

namespace assoc {

void BuildInfoRow(engine::Object* row, const char* line1, const char* line2, const char* value) {
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  kit::BuildPictureRow(row, w);
  engine::Object* info = row->FindChild("Info");
  // The kit's row comes with parts called "Info" and "Value". After the renaming they answer only
  // to the caller's names, which is why the lookup further down uses value.
  info->SetName(line1);
  row->FindChild("Value")->SetName(value);
  const float left = kit::kMargin + 80 + 2 * kit::kStep;
  // What remains for the text after the picture on the left and a column of 180 for the value on
  // the right.
  const float tw = w - left - 180 - kit::kMargin - kit::kStep;
  kit::Place(row->FindChild("Name"), left, 8, tw, kit::type::LineHeight(kit::type::Body));
  kit::Place(info, left, 44, tw, kit::type::LineHeight(kit::type::Info));
  kit::Label(row, line2, "", kit::type::Info, left, 74, tw, 0, kit::colors::TextSecondary);
  kit::TextOf(row->FindChild(value))->font_size = kit::type::Info;
}

void FillInfoRow(engine::Object* row, const std::string& sprite,
                 const std::vector<std::pair<const char*, std::string>>& texts) {
  kit::Picture(row->FindChild("Icon"), screen::SpriteOr(sprite));
  bool first = true;
  for (const auto& [part, text] : texts) {
    engine::Object* node = row->FindChild(part);
    engine::ui::Text* t = kit::TextOf(node);
    if (!t) continue;
    // The size is set again on every fill because fitting may have changed it for an earlier,
    // longer text. The first part that has a text gets the body size; parts without one are
    // skipped and do not use up that place.
    t->font_size = first ? kit::type::Body : kit::type::Info;
    first = false;
    t->SetText(text);
    kit::FitText(t, engine::ui::RectOf(node)->Width(), engine::ui::RectOf(node)->Height());
  }
}

void BuildTextRow(engine::Object* row, const char* line1, const char* line2, bool oprt) {
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  const float tw = oprt ? w - 200 - 2 * kit::kMargin : w - 2 * kit::kMargin;
  kit::Place(row, 0, 0, w, kInfoRowHeight);
  kit::Paint(row, kit::colors::RowOdd);
  kit::Label(row, "Name", "", kit::type::Body, kit::kMargin, 10, tw);
  kit::Label(row, line1, "", kit::type::Info, kit::kMargin, 46, tw, 0, kit::colors::TextSecondary);
  kit::Label(row, line2, "", kit::type::Info, kit::kMargin, 74, tw, 0, kit::colors::TextSecondary);
  if (oprt) kit::ButtonNode(row, "Oprt", "", w - 200, 20, 184, kit::kPressMin, kit::Tone::Positive);
}

ListScreen BuildListScreen(engine::Object* root, float content_height, float row_height,
                           engine::ui::NodeBuilder row_builder) {
  kit::Modal m = kit::BuildModal(root, {.title = "", .content_height = content_height, .actions = {}, .closable = true});
  // The box starts 16 below the content's top and is 32 shorter, leaving 16 free at the bottom
  // too.
  engine::Object* box = kit::Node("List", m.content, kit::kMargin, 16, kit::kPanelWidth - 2 * kit::kMargin,
                                  content_height - 32);
  return {m.title, kit::ListView::Build(box, "ItemPanel", row_height, std::move(row_builder))};
}

// The strings must match the names registered in RegisterScreensI; any type other than player or
// coach gives the judge's profile.
const char* ProfileOf(int type) {
  switch (type) {
    case FigureKindPlayer: return "PlayerControl";
    case FigureKindCoach: return "CoachControl";
    default: return "JudgeControl";
  }
}

}  // namespace assoc
