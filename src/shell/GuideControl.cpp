#include "shell/GuideControl.h"

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/ui/TextMetrics.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "shell/LayoutControl.h"
#include "world/ChiefData.h"
#include "world/season/DataManager.h"
#include "world/union/CntryData.h"

namespace {
using engine::Object;
namespace ui = engine::ui;
}  // namespace

FormControl* GuideControl::Build(Object* parent) {
  GuideControl* f = BuildForm<GuideControl>(parent, "GuideControl");
  kit::Modal m = kit::BuildModal(f->object(), {.title = "",
                                               .content_height = 400,
                                               .actions = {{"OnButtonClick", "", kit::Tone::Primary}},
                                               .closable = false});
  kit::Picture(kit::Node("Assist", m.content, kit::kMargin, 24, 120, 120), "Sprite/Head/1");
  kit::Label(m.content, "TalkText", "", kit::type::Body, kit::kMargin + 120 + 2 * kit::kStep, 24,
             kit::kPanelWidth - 3 * kit::kMargin - 120 - 2 * kit::kStep, 350);
  return f;
}

void GuideControl::OnInit() {
  kit::SetText(object()->Find("Panel/TitleBar/TitleText"), LanguageTool::Get("AssistDesc"));
  engine::Ref<GuideControl> self(this);
  kit::OnClick(object()->Find("Panel/ActionBar/OnButtonClick"), [self] {
    if (GuideControl* g = self.Get()) g->OnButtonClick();
  });
}

void GuideControl::OnOpen() {
  talk_index = 0;
  talk_info.clear();
  kit::SetText(object()->Find("Panel/ActionBar/OnButtonClick"), LanguageTool::Get("AssistTalkTip"));
  ShowNext();
}

void GuideControl::OnButtonClick() {
  // talk_info already holds the whole line, so stopping the routine and writing it once completes
  // the text. Returning here leaves talk_index alone, and the next press advances.
  if (talk_corou.Running()) {
    StopRoutine(talk_corou);
    talk_corou = {};
    kit::SetText(object()->Find("Panel/Content/TalkText"), talk_info);
    return;
  }
  ShowNext();
}

void GuideControl::ShowNext() {
  // Counting up before the lookup makes the first line number 1, since OnOpen resets the index to
  // 0.
  talk_index += 1;
  ChiefData& root = DataManager::Instance().Chief();
  const CntryData* master = root.Master();
  const ConfManager& conf = ConfManager::Instance();
  const auto* lines = master ? conf.AssistTalks.Find(master->ID()) : nullptr;
  const AssistTalk* line = lines ? lines->Find(talk_index) : nullptr;
  // A missing country, a country without lines and an index past the last line all end here, so
  // master is non-null below.
  if (!line) {
    Close();
    return;
  }
  const int ascii = master->Ascii();
  talk_info = DescribeTool::Format(
      LanguageTool::Get(line->talk),
      {LayoutControl::UnitText(conf.GetConstInt("DefaultInitMoney"), ascii),
       LayoutControl::UnitText(conf.GetConstInt("DefaultInitPower"), ascii)});
  talk_corou = StartRoutine(Type(talk_info, TalkSpeed));
}

// The text is taken by value because the coroutine is still reading it after ShowNext has
// returned. Decoding to code points first means a multi-byte character never appears half written.
engine::Routine GuideControl::Type(std::string text, float speed) {
  ui::Text* target = kit::TextOf(object()->Find("Panel/Content/TalkText"));
  const std::u32string chars = ui::DecodeUtf8(text);
  std::u32string shown;
  for (char32_t c : chars) {
    shown.push_back(c);
    if (target) target->SetText(ui::EncodeUtf8(shown));
    co_yield engine::WaitSeconds(speed);
  }
}
