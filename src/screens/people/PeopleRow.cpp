/*
 * Builds the template of a person's list row and fills, blanks or relabels it when a list reuses
 * it. The order in which BuildPeopleRow creates the children is part of the contract: the icon,
 * four text lines, then the optional button. Filling finds most children by name but the lower
 * value line by position, and blanking goes by position for all the text lines.
 */
#include "screens/people/PeopleRow.h"

#include "config/DescribeTool.h"
#include "engine/ui/RectTransform.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenKit.h"
#include "shell/Kit.h"
#include "world/people/FigureData.h"

namespace ui = engine::ui;

namespace screen {

namespace {
constexpr float kOprtW = 112;
constexpr float kValueW = 170;
}  // namespace

void BuildPeopleRow(engine::Object* row, float width, const char* second, bool with_oprt) {
  kit::Place(row, 0, 0, width, kPeopleRowH);
  kit::Paint(row, kit::colors::RowOdd);
  row->AddComponent<ui::Button>()->transition = false;
  engine::Object* icon = kit::Node("Icon", row, kit::kMargin, (kPeopleRowH - 80) * 0.5f, 80, 80);
  Picture(icon, "Image", 0, 0, 80, 80);
  // The layout is worked out from the right: the button, if any, takes its width plus one step,
  // then the value column, and the name gets what is left.
  const float right = width - kit::kMargin - (with_oprt ? kOprtW + kit::kStep : 0);
  const float value_left = right - kValueW;
  const float text_left = kit::kMargin + 80 + 2 * kit::kStep;
  const float text_w = value_left - text_left - kit::kStep;
  const float line = kit::type::LineHeight(kit::type::Body);
  const float info = kit::type::LineHeight(kit::type::Info);
  // Centres the two lines and the gap of 8 between them: with line heights of 40 and 32, top is
  // (112 - 40 - 32 - 8) / 2 = 16.
  const float top = (kPeopleRowH - line - info - 8) * 0.5f;
  Label(row, "Name", text_left, top, text_w, line, kit::type::Body);
  Label(row, "Info", text_left, top + line + 8, text_w, info, kit::type::Info, kit::colors::TextSecondary);
  Label(row, "Ability", value_left, top, kValueW, line, kit::type::Info, kit::colors::TextPrimary,
        ui::TextAlign::Right);
  // Has to remain the fifth child, because its name varies and FillPeopleRow reaches it as
  // GetChild(4). New children belong after it.
  Label(row, second, value_left, top + line + 8, kValueW, info, kit::type::Info, kit::colors::Honours,
        ui::TextAlign::Right);
  if (with_oprt) {
    kit::ButtonNode(row, "Oprt", "", width - kit::kMargin - kOprtW, (kPeopleRowH - kit::kPressMin) * 0.5f, kOprtW,
                    kit::kPressMin, kit::Tone::Positive, kit::type::Body);
  }
}

// Leaves the action button alone, so a list with buttons must also call SetOprt for a reused row.
void FillPeopleRow(engine::Object* row, std::size_t index, const FigureData& f, const std::string& second) {
  if (!row) return;
  kit::Paint(row, kit::RowColor(index));
  if (engine::Object* image = row->Find("Icon/Image")) kit::Picture(image, HeadSprite(f.Icon()));
  SetText(row, "Name", DescribeTool::GetNameDesc(f.Name()));
  SetText(row, "Info", InfoLine(f));
  SetText(row, "Ability", AbilityLine(f));
  // The lower value line is the row's fifth child whatever it is named.
  if (row->ChildCount() > 4) SetText(kit::TextOf(row->GetChild(4)), second);
}

void BlankPeopleRow(engine::Object* row, std::size_t index) {
  if (!row) return;
  kit::Paint(row, kit::RowColor(index));
  if (engine::Object* image = row->Find("Icon/Image")) kit::Picture(image, "Sprite/unknown");
  // Children 1 to 4 are the text lines; 0 is the icon, and a button at 5 is hidden by SetOprt
  // below.
  for (std::size_t i = 1; i < row->ChildCount() && i < 5; ++i) SetText(kit::TextOf(row->GetChild(i)), std::string());
  SetOprt(row, std::string());
}

void SetOprt(engine::Object* row, const std::string& caption) {
  engine::Object* oprt = row ? row->FindChild("Oprt") : nullptr;
  // Rows built without a button pass through here unharmed, which lets BlankPeopleRow call this
  // for either sort.
  if (!oprt) return;
  oprt->SetActive(!caption.empty());
  if (!caption.empty()) SetText(oprt, "Text", caption);
}

}  // namespace screen
