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
  info->SetName(line1);
  row->FindChild("Value")->SetName(value);
  const float left = kit::kMargin + 80 + 2 * kit::kStep;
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
    t->font_size = first ? kit::type::Body : kit::type::Info;
    first = false;
    t->SetText(text);
    kit::FitText(t, engine::ui::RectOf(node)->Width(), engine::ui::RectOf(node)->Height());
  }
}

const char* ProfileOf(int type) {
  switch (type) {
    case FigureKindPlayer: return "PlayerControl";
    case FigureKindCoach: return "CoachControl";
    default: return "JudgeControl";
  }
}

}  // namespace assoc
