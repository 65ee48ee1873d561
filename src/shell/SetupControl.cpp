/*
 * Lays out the settings form, binds its nine buttons and shows the state of the three switches.
 * Build creates the nodes with empty texts, OnInit fills the title and switch captions and binds
 * the clicks, and OnOpen fills the other captions and refreshes the switches. Nodes are found
 * again by path, so a name given in Build must match the paths used in the other methods. The form
 * keeps no switch state of its own: handlers change GameControl or SoundControl, and ShowSwitches
 * reads the result back.
 */
#include "shell/SetupControl.h"

#include "channel/Chnl/ChnlControl.h"
#include "config/LanguageTool.h"
#include "shell/ChiefControl.h"
#include "shell/GameControl.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "shell/SoundControl.h"
#include "shell/StartControl.h"

namespace {
using engine::Object;
namespace ui = engine::ui;

std::string Lang(std::string_view key) { return LanguageTool::Get(key); }

constexpr float kRowH = 96;

// A labelled row of the settings with a switch (two buttons in one place).
void SwitchRow(Object* content, const char* name, const char* open, const char* close, float top) {
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  Object* row = kit::Node(name, content, kit::kMargin, top, w, kRowH);
  // The label is w - 160 wide and the buttons start at w - 140, which leaves 20 between them.
  kit::Label(row, "Label", "", kit::type::Body, 0, (kRowH - kit::type::LineHeight(kit::type::Body)) / 2, w - 160);
  // Both buttons take the same place, so exactly one of them should be active; ShowSwitch sees to
  // that.
  kit::ButtonNode(row, open, "", w - 140, (kRowH - kit::kPressMin) / 2, 140, kit::kPressMin, kit::Tone::Positive);
  kit::ButtonNode(row, close, "", w - 140, (kRowH - kit::kPressMin) / 2, 140, kit::kPressMin, kit::Tone::Neutral);
}

// A row with a caption and a tip that leads somewhere.
void LinkRow(Object* content, const char* button, const char* text1, const char* text2, float top, kit::Tone tone) {
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  // The row itself is the button and the two labels are its children, hence paths such as
  // "OnExitClick/ExitText1".
  Object* b = kit::Node(button, content, kit::kMargin, top, w, kRowH);
  kit::Paint(b, kit::ToneColor(tone));
  b->AddComponent<ui::Button>();
  kit::Label(b, text1, "", kit::type::Body, kit::kMargin, 14, w - 2 * kit::kMargin);
  kit::Label(b, text2, "", kit::type::Info, kit::kMargin, 52, w - 2 * kit::kMargin, 0, kit::colors::TextSecondary);
}

}  // namespace

FormControl* SetupControl::Build(Object* parent) {
  SetupControl* f = BuildForm<SetupControl>(parent, "SetupControl");
  const float gap = kit::kGroupGap;
  // Must match the rows laid out below. Six rows of 96 and five gaps put CloseText at 576 + 5 *
  // gap, and the last 60 are the room for it; another row needs its share here too.
  const float h = 3 * kRowH + gap * 2 + 3 * (kRowH + gap) + 60;
  kit::Modal m = kit::BuildModal(f->object(), {.title = "", .content_height = h});
  float top = gap;
  SwitchRow(m.content, "SaveRow", "SaveOpenBtn", "SaveCloseBtn", top);
  // top is advanced inside the argument, so the order of these calls is the order on screen. The
  // switch rows touch each other, while the link rows are set apart by a gap.
  SwitchRow(m.content, "MusicRow", "MusicOpenBtn", "MusicCloseBtn", top += kRowH);
  SwitchRow(m.content, "EffctRow", "EffctOpenBtn", "EffctCloseBtn", top += kRowH);
  top += kRowH + gap;
  LinkRow(m.content, "OnExitClick", "ExitText1", "ExitText2", top, kit::Tone::Negative);
  LinkRow(m.content, "OnLinkClick", "LinkText1", "LinkText2", top += kRowH + gap, kit::Tone::Neutral);
  LinkRow(m.content, "OnRcmdClick", "RcmdText1", "RcmdText2", top += kRowH + gap, kit::Tone::Neutral);
  kit::Label(m.content, "CloseText", "", kit::type::Info, 0, top + kRowH + gap, kit::kPanelWidth, 0,
             kit::colors::TextSecondary, ui::TextAlign::Center);
  return f;
}

void SetupControl::OnInit() {
  Object* c = object()->Find("Panel/Content");
  kit::SetText(object()->Find("Panel/TitleBar/TitleText"), Lang("SetupDesc"));
  kit::SetText(c->Find("SaveRow/Label"), Lang("AutoSaveDesc"));
  kit::SetText(c->Find("MusicRow/Label"), Lang("MusicDesc"));
  kit::SetText(c->Find("EffctRow/Label"), Lang("EffctDesc"));
  for (const char* row : {"SaveRow", "MusicRow", "EffctRow"}) {
    // The three rows are used without a null check, so Build has to have created them under these
    // names.
    Object* r = c->FindChild(row);
    for (std::size_t i = 0; i < r->ChildCount(); ++i) {
      const std::string& n = r->GetChild(i)->name();
      // The suffix picks the caption: "SaveOpenBtn" reads as on, "SaveCloseBtn" as off, and the
      // row's "Label" matches neither and keeps its text.
      if (n.ends_with("OpenBtn")) kit::SetText(r->GetChild(i), Lang("SwitchOn"));
      if (n.ends_with("CloseBtn")) kit::SetText(r->GetChild(i), Lang("SwitchOff"));
    }
  }
  engine::Ref<SetupControl> self(this);
  const struct {
    const char* path;
    void (SetupControl::*fn)();
  } binds[] = {{"SaveRow/SaveOpenBtn", &SetupControl::SaveOpenClick},   {"SaveRow/SaveCloseBtn", &SetupControl::SaveCloseClick},
               {"MusicRow/MusicOpenBtn", &SetupControl::MusicOpenClick}, {"MusicRow/MusicCloseBtn", &SetupControl::MusicCloseClick},
               {"EffctRow/EffctOpenBtn", &SetupControl::EffctOpenClick}, {"EffctRow/EffctCloseBtn", &SetupControl::EffctCloseClick},
               {"OnExitClick", &SetupControl::OnExitClick},              {"OnLinkClick", &SetupControl::OnLinkClick},
               {"OnRcmdClick", &SetupControl::OnRcmdClick}};
  for (const auto& b : binds) {
    // Copied out of the table, because binds is gone once OnInit returns and the click comes
    // later.
    auto fn = b.fn;
    kit::OnClick(c->Find(b.path), [self, fn] {
      if (SetupControl* s = self.Get()) (s->*fn)();
    });
  }
}

void SetupControl::OnOpen() {
  Object* c = object()->Find("Panel/Content");
  const struct {
    const char* path;
    const char* key;
  } captions[] = {{"OnExitClick/ExitText1", "ExitDesc"}, {"OnExitClick/ExitText2", "ExitGameTip"},
                  {"OnLinkClick/LinkText1", "LinkDesc"}, {"OnLinkClick/LinkText2", "LinkGameTip"},
                  {"OnRcmdClick/RcmdText1", "RcmdDesc"}, {"OnRcmdClick/RcmdText2", "RcmdGameTip"},
                  {"CloseText", "EmptyClose"}};
  for (const auto& cap : captions) kit::SetText(c->Find(cap.path), Lang(cap.key));
  // The settings live outside the form and may have changed while it was closed, so they are read
  // again at each opening.
  ShowSwitches();
}

// Activates one button of the pair and hides the other; the paths are relative to the panel's
// content, and a node that is not found is skipped.
void SetupControl::ShowSwitch(const char* open, const char* close, bool on) {
  Object* c = object()->Find("Panel/Content");
  if (Object* o = c->Find(open)) o->SetActive(on);
  if (Object* o = c->Find(close)) o->SetActive(!on);
}

void SetupControl::ShowSwitches() {
  GameControl* game = GameControl::Instance();
  SoundControl* sound = SoundControl::Instance();
  // Without a GameControl or SoundControl the switches that depend on it show as off, and clicking
  // them changes no setting.
  ShowSwitch("SaveRow/SaveOpenBtn", "SaveRow/SaveCloseBtn", game && game->AutoSave().Value());
  ShowSwitch("MusicRow/MusicOpenBtn", "MusicRow/MusicCloseBtn", sound && sound->CanMusic());
  ShowSwitch("EffctRow/EffctOpenBtn", "EffctRow/EffctCloseBtn", sound && sound->CanEffct());
}

// The button is named for the state it shows, not for what a click does: "open" is visible while
// auto-save is on, so clicking it passes false. The music and effect handlers follow the same
// pattern.
void SetupControl::SaveOpenClick() {
  if (GameControl* game = GameControl::Instance()) game->AutoSave().Value(false);
  ShowSwitches();
  ShowTip("AutoSaveTip2");
}

void SetupControl::SaveCloseClick() {
  if (GameControl* game = GameControl::Instance()) game->AutoSave().Value(true);
  ShowSwitches();
  ShowTip("AutoSaveTip1");
}

void SetupControl::MusicOpenClick() {
  // The second argument writes the setting to the preference store at once, so it is still there
  // at the next start.
  if (SoundControl* s = SoundControl::Instance()) s->SetMusic(false, true);
  ShowSwitches();
}

void SetupControl::MusicCloseClick() {
  // Switching on also calls PlayMusic with the play type used last; if no music was ever chosen,
  // nothing starts yet.
  if (SoundControl* s = SoundControl::Instance()) s->SetMusic(true, true);
  ShowSwitches();
}

void SetupControl::EffctOpenClick() {
  if (SoundControl* s = SoundControl::Instance()) s->SetEffct(false, true);
  ShowSwitches();
}

void SetupControl::EffctCloseClick() {
  if (SoundControl* s = SoundControl::Instance()) s->SetEffct(true, true);
  ShowSwitches();
}

// Stops the chief's work first, then changes to the start view, then closes the form. A control
// that does not exist is skipped, and the form closes in either case.
void SetupControl::OnExitClick() {
  if (ChiefControl* chief = ChiefControl::Instance()) chief->StopWork();
  if (GameControl* game = GameControl::Instance()) game->ChangeView(GameView::Start);
  Close();
}

// Unlike leaving the game, this handler and the next do not call Close, so the settings form
// itself stays open.
void SetupControl::OnLinkClick() { chnl::ChnlControl::Instance().CallLink(nullptr); }

void SetupControl::OnRcmdClick() { chnl::ChnlControl::Instance().CallRec(nullptr); }
