/*
 * Draws one row per save slot and turns presses on it into unlocking, creating, loading or
 * deleting a game, with the DataManager doing the actual storage work. ShowData walks the slots,
 * and ShowRow picks a row's look and its press action from the slot's summary. Create and Load
 * raise the busy state, hand over to an asynchronous call, and drop the state in the callback
 * before the view changes to Chief or a toast reports failure. Callbacks hold an engine::Ref and
 * return early once their screen is gone. OnfileDelete performs the deletion that a row's button
 * asks for, and SaveControl runs a save under animated dots.
 */
#include "shell/StartControl.h"

#include "channel/Chnl/ChnlControl.h"
#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "engine/ui/Template.h"
#include "framework/DataTool.h"
#include "framework/PlatformTool.h"
#include "framework/StorageTool.h"
#include "framework/TransformEx.h"
#include "shell/GameControl.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "shell/LoadControl.h"
#include "shell/TipsControl.h"
#include "world/season/BriefData.h"
#include "world/season/DataManager.h"

namespace {

using engine::Object;
namespace ui = engine::ui;

constexpr float kRowH = 132;
constexpr float kRowGap = 12;
constexpr float kRowsTop = 200;

std::string Lang(std::string_view key) { return LanguageTool::Get(key); }

// Lays out the parts for all slot states at once, and ShowRow later switches on the ones that
// apply. Tip2 may overlap Name, Rank and Time because it is shown for locked and empty slots,
// while those three belong to used slots. A part renamed here must be renamed in ShowRow too,
// which finds parts by name.
void BuildSlotRow(Object* row) {
  const float w = kit::kCanvasWidth - 2 * kit::kMargin;
  kit::Place(row, 0, 0, w, kRowH);
  kit::Paint(row, kit::colors::RowOdd);
  row->AddComponent<ui::Button>()->transition = false;
  Object* icon = kit::Node("Icon", row, kit::kMargin, (kRowH - 80) / 2, 80, 80);
  kit::Picture(kit::Fill("Image1", icon), "Sprite/slot_open");
  kit::Picture(kit::Fill("Image2", icon), "Sprite/slot_lock");
  const float x = kit::kMargin + 80 + 2 * kit::kStep;
  kit::Label(row, "Name", "", kit::type::Section, x, 14, 300);
  kit::Label(row, "Rank", "", kit::type::Info, x, 56, 300, 0, kit::colors::TextSecondary);
  kit::Label(row, "Time", "", kit::type::Info, x, 86, 300, 0, kit::colors::TextSecondary);
  kit::Label(row, "Tip1", "", kit::type::Body, w - kit::kMargin - 200, 16, 200, 0, kit::colors::Honours,
             ui::TextAlign::Right);
  kit::Label(row, "Tip2", "", kit::type::Section, x, (kRowH - kit::type::LineHeight(kit::type::Section)) / 2, 300, 0,
             kit::colors::TextSecondary);
  kit::ButtonNode(row, "Oprt", "", w - kit::kMargin - 140, kRowH - 16 - kit::kPressMin, 140, kit::kPressMin,
                  kit::Tone::Negative);
}

// Accepts a path such as "Icon/Image1" as well as a plain name; a part that isn't found is
// skipped.
void ShowPart(Object* row, const char* part, bool on) {
  if (Object* p = row->Find(part)) p->SetActive(on);
}

}  // namespace

void ShowTip(const std::string& key) {
  if (TipsControl* tips = TipsControl::Instance()) tips->Append(Lang(key));
}

// ---- StartControl

StartControl* StartControl::Build(Object* parent) {
  Object* root = kit::Fill("StartControl", parent, 0, false);
  kit::Paint(root, kit::colors::Canvas);
  Object* logo = kit::Node("OnSymbolClick", root, (kit::kCanvasWidth - 400) / 2, 40, 400, 120);
  logo->AddComponent<ui::Button>()->transition = false;
  kit::Label(logo, "Title", "Tolmar", 56, 0, 0, 400, 90, kit::colors::TextPrimary, ui::TextAlign::Center);
  // The path label is wider than the 400 unit logo: starting at -140 with a width of 680 it runs
  // to 540, so its centre stays at 200, the logo's own centre.
  kit::Label(logo, "StoreText", "", kit::type::Smallest, -140, 92, 680, 0, kit::colors::TextSecondary,
             ui::TextAlign::Center);
  // Starting at kRowsTop, the list ends 170 above the canvas bottom, which leaves a gap of 20
  // before HealthText begins at 150 above it.
  const float list_h = kit::kCanvasHeight - kRowsTop - 170;
  kit::RowList(root, "ArchivePanel", kit::kMargin, kRowsTop, kit::kCanvasWidth - 2 * kit::kMargin, list_h,
               BuildSlotRow);
  kit::Label(root, "HealthText", "", kit::type::Info, kit::kMargin + 20, kit::kCanvasHeight - 150,
             kit::kCanvasWidth - 2 * kit::kMargin - 40, 130, kit::colors::TextSecondary, ui::TextAlign::Center);
  // Creating or loading: the dots over the whole view, and no press reaches the rows.
  Object* busy = kit::Fill("BusyPanel", root, 0, false);
  kit::Paint(busy, kit::colors::Backdrop);
  kit::Label(busy, "BusyText", "", kit::type::Section, 0, (kit::kCanvasHeight - 60) / 2, kit::kCanvasWidth, 60,
             kit::colors::TextPrimary, ui::TextAlign::Center);
  return root->AddComponent<StartControl>();
}

void StartControl::OnInit() {
  // The text is set before fitting, since FitText is given the label's own width and height as the
  // box the notice has to fit.
  if (ui::Text* t = kit::TextOf(object()->FindChild("HealthText"))) {
    t->SetText(Lang("HealthNotice"));
    kit::FitText(t, ui::RectOf(t->object())->Width(), ui::RectOf(t->object())->Height());
  }
  engine::Ref<StartControl> self(this);
  kit::OnClick(object()->FindChild("OnSymbolClick"), [self] {
    if (StartControl* s = self.Get()) s->OnSymbolClick();
  });
}

// Puts the view back to its resting state on each show: storage path hidden, busy state dropped,
// rows redrawn from the current summaries. The damaged summary message comes last and doesn't stop
// the rows from being drawn.
void StartControl::OnShow() {
  if (Object* store = object()->Find("OnSymbolClick/StoreText")) store->SetActive(false);
  SetBusy(false);
  ShowData();
  if (LoadControl* loader = LoadControl::Instance(); loader && loader->BriefDamaged()) ShowTip("ArchiveBriefError");
}

void StartControl::OnSymbolClick() {
  Object* store = object()->Find("OnSymbolClick/StoreText");
  if (!store) return;
  store->SetActive(true);
  kit::SetText(store, StorageTool::DefaultPath() + "Datas");
}

// Relies on a row's child position in ArchivePanel being its slot number, which is how ShowData
// assigns rows. Inserting another child before the rows would make this return the wrong slot.
Object* StartControl::Row(int index) const {
  Object* panel = object()->FindChild("ArchivePanel");
  return panel ? panel->GetChild(static_cast<std::size_t>(index)) : nullptr;
}

// The number of slots comes from the ArchiveTotalCount constant, not from how many saves exist. A
// row that can't be obtained ends the loop, and stacking runs afterwards, once the rows have been
// filled.
void StartControl::ShowData() {
  Object* panel = object()->FindChild("ArchivePanel");
  const int total = ConfManager::Instance().GetConstInt("ArchiveTotalCount");
  DataManager& dm = DataManager::Instance();
  for (int index = 0; index < total; ++index) {
    Object* row = TransformEx::GetChildEx(panel, index, 0);
    if (!row) break;
    row->SetName("Row" + std::to_string(index));  // tests and the player's eye tell them apart
    ShowRow(row, dm.GetBrief(index));
  }
  kit::StackRows(panel, kRowGap);
}

// Can be called again for a row whose slot has changed state, so it hides all parts first and then
// shows those of the new state. The lock is tested before the country: a locked slot looks locked
// whatever else its summary holds. A null row or summary leaves the row untouched.
void StartControl::ShowRow(Object* row, BriefData* brief) {
  if (!row || !brief) return;
  const int index = brief->Index();
  for (const char* part : {"Icon/Image1", "Icon/Image2", "Name", "Rank", "Time", "Tip1", "Tip2", "Oprt"})
    ShowPart(row, part, false);
  engine::Ref<StartControl> self(this);
  // Captures the slot number instead of the summary pointer, and tests busy_ when the press
  // arrives, not when the action is bound. A press during a running create or load is therefore
  // ignored.
  auto bind = [&](void (StartControl::*fn)(int)) {
    kit::OnClick(row, [self, fn, index] {
      StartControl* s = self.Get();
      if (s && !s->busy_) (s->*fn)(index);
    });
  };
  if (brief->Unlock() == 0) {
    ShowPart(row, "Icon/Image2", true);
    ShowPart(row, "Tip2", true);
    kit::SetText(row->FindChild("Tip2"), Lang("UnlockArchive"));
    bind(&StartControl::Unlock);
    // Oprt is hidden in this state and gets a null handler, as it does for an empty slot, so a
    // deletion bound while the slot was in use is not meant to linger.
    kit::OnClick(row->FindChild("Oprt"), nullptr);
  } else if (brief->Cntry() != 0) {
    for (const char* part : {"Icon/Image1", "Name", "Rank", "Time", "Tip1", "Oprt"}) ShowPart(row, part, true);
    // A summary naming a country the tables lack is still a used slot.
    const CntryItem* item = ConfManager::Instance().CntryItems.Find(brief->Cntry());
    // With no table entry the name falls back to the number, so country 7 shows as "#7".
    kit::SetText(row->FindChild("Name"), item ? DescribeTool::GetNameDesc(item->name) : "#" + std::to_string(brief->Cntry()));
    kit::SetText(row->FindChild("Rank"), Lang("WorldRank") + ":" + std::to_string(brief->Rank()));
    // The date is one decimal number split into three groups: 20310405 gives 2031, then 203104 %
    // 100 = 4, then 5. The parts carry no leading zeros.
    const int t = brief->Time();
    kit::SetText(row->FindChild("Time"), DescribeTool::Format(Lang("TimeDesc"), {std::to_string(t / 10000),
                                                                                 std::to_string(t / 100 % 100),
                                                                                 std::to_string(t % 100)}));
    kit::SetText(row->FindChild("Tip1"), Lang("LoadArchive"));
    kit::SetText(row->Find("Oprt/Text"), Lang("DeleteDesc"));
    bind(&StartControl::Load);
    // The button has its own action apart from the row's Load, with the same busy test.
    kit::OnClick(row->FindChild("Oprt"), [self, index] {
      StartControl* s = self.Get();
      if (s && !s->busy_) s->Clear(index);
    });
  } else {
    for (const char* part : {"Icon/Image1", "Tip1", "Tip2"}) ShowPart(row, part, true);
    kit::SetText(row->FindChild("Tip1"), Lang("CreateArchive"));
    kit::SetText(row->FindChild("Tip2"), Lang("EmptyArchive"));
    bind(&StartControl::Create);
    kit::OnClick(row->FindChild("Oprt"), nullptr);
  }
}

// Restarts the dots at one. The panel is brought to the front only when raised, so that it covers
// the rows, and StepBusy starts the repeating timer.
void StartControl::SetBusy(bool busy) {
  busy_ = busy;
  busy_index_ = 0;
  if (Object* panel = object()->FindChild("BusyPanel")) {
    panel->SetActive(busy);
    if (busy) panel->BringToFront();
  }
  if (busy) StepBusy();
}

// Reschedules itself every 0.4 seconds and stops at the first tick that finds busy_ false, so
// SetBusy(false) needs no timer to cancel.
void StartControl::StepBusy() {
  if (!busy_) return;
  const std::string d(static_cast<std::size_t>(busy_index_ + 1), '.');
  kit::SetText(object()->Find("BusyPanel/BusyText"), d + "Loading" + d);
  // The index runs from 0 to 4, giving one to five dots on both sides; after 4 the next value is
  // 0.
  busy_index_ = busy_index_ + 1 >= 5 ? 0 : busy_index_ + 1;
  engine::Ref<StartControl> self(this);
  Invoke(0.4, [self] {
    if (StartControl* s = self.Get()) s->StepBusy();
  });
}

// Starts a game in the given slot with the default country and start date from the constants. A
// failure redraws all rows, so they match whatever summaries the DataManager holds after the
// attempt.
void StartControl::Create(int index) {
  const ConfManager& conf = ConfManager::Instance();
  JsonObject table;
  table.Set("index", index);
  table.Set("cntry", conf.GetConstInt("DefaultSelectCntry"));
  table.Set("time", conf.GetConstInt("DefaultStartDate"));
  SetBusy(true);
  engine::Ref<StartControl> self(this);
  DataManager::Instance().AsyncCreate(table, *this, [self](bool ok) {
    StartControl* s = self.Get();
    if (!s) return;
    s->SetBusy(false);
    if (!ok) {
      ShowTip("ArchiveCreateError");
      s->ShowData();
      return;
    }
    if (GameControl* game = GameControl::Instance()) game->ChangeView(GameView::Chief);
  });
}

// Unlike Create, a failed load doesn't redraw the rows.
void StartControl::Load(int index) {
  SetBusy(true);
  engine::Ref<StartControl> self(this);
  DataManager::Instance().AsyncLoad(index, *this, [self](bool ok) {
    StartControl* s = self.Get();
    if (!s) return;
    s->SetBusy(false);
    if (!ok) {
      // The game file is missing or damaged: nothing was changed, the player stays here.
      ShowTip("ArchiveLoadError");
      return;
    }
    if (GameControl* game = GameControl::Instance()) game->ChangeView(GameView::Chief);
  });
}

// Changes the summary first, because ShowRow reads the lock from it, and then saves the summaries.
// After this the row offers creating or loading, depending on its country.
void StartControl::Unlocked(int index) {
  DataManager& dm = DataManager::Instance();
  BriefData* brief = dm.GetBrief(index);
  if (!brief) return;
  brief->Unlock(1);
  ShowRow(Row(index), brief);
  dm.SaveBrief();
}

// In the editor the slot opens at once. Elsewhere an advert must be available and must end with
// the Reward code; any other code shows a toast and leaves the slot locked.
void StartControl::Unlock(int index) {
  if (PlatformTool::IsEditor()) {
    Unlocked(index);
    return;
  }
  chnl::ChnlControl& chnl = chnl::ChnlControl::Instance();
  if (!chnl.CanReward()) {
    ShowTip("AdvertError1");
    return;
  }
  engine::Ref<StartControl> self(this);
  chnl.ShowReward([self, index](chnl::AdvertCode code) {
    StartControl* s = self.Get();
    if (!s) return;
    if (code == chnl::AdvertCode::Reward) {
      s->Unlocked(index);
    } else {
      ShowTip("AdvertError2");
    }
  });
}

// Deletes nothing itself: it passes the slot number as "data" to the confirmation form. The
// callback fetches the summary again by index instead of keeping a pointer across the form's
// lifetime.
void StartControl::Clear(int index) {
  auto param = JsonObject::Make();
  param->Set("data", index);
  engine::Ref<StartControl> self(this);
  FormRegistry::Instance().Open("OnfileDelete", param, [self, index] {
    if (StartControl* s = self.Get()) s->ShowRow(s->Row(index), DataManager::Instance().GetBrief(index));
  });
}

// ---- OnfileDelete

FormControl* OnfileDelete::Build(Object* parent) {
  OnfileDelete* f = BuildForm<OnfileDelete>(parent, "OnfileDelete");
  // Title and button captions stay empty here because OnInit fills them from the language table.
  kit::Modal m = kit::BuildModal(f->object(), {.title = "",
                                               .content_height = 200,
                                               .actions = {{"LeftButton", "", kit::Tone::Negative},
                                                           {"RightButton", "", kit::Tone::Neutral}}});
  kit::Label(m.content, "ContentText", "", kit::type::Body, 2 * kit::kMargin, 40, kit::kPanelWidth - 4 * kit::kMargin,
             120, kit::colors::TextPrimary, ui::TextAlign::Center);
  return f;
}

void OnfileDelete::OnInit() {
  Object* o = object();
  kit::SetText(o->Find("Panel/ActionBar/LeftButton"), Lang("DeleteDesc"));
  kit::SetText(o->Find("Panel/ActionBar/RightButton"), Lang("CancelDesc"));
  kit::SetText(o->Find("Panel/Content/ContentText"), Lang("OnfileDeleteTip"));
  kit::SetText(o->Find("Panel/TitleBar/TitleText"), Lang("DeleteDesc"));
  engine::Ref<OnfileDelete> self(this);
  kit::OnClick(o->Find("Panel/ActionBar/LeftButton"), [self] {
    if (OnfileDelete* d = self.Get()) d->OnLeftClick();
  });
  kit::OnClick(o->Find("Panel/ActionBar/RightButton"), [self] {
    if (OnfileDelete* d = self.Get()) d->OnRightClick();
  });
}

// Clears the previous target first, so a form opened without a valid slot number can't act on the
// slot of an earlier opening.
void OnfileDelete::OnOpen() {
  data = nullptr;
  // "data" is the slot number; anything else leaves nothing to clear.
  const JsonValue* value = show_param ? show_param->Find("data") : nullptr;
  if (value && value->IsInt()) data = DataManager::Instance().GetBrief(static_cast<int>(value->AsInt()));
}

// With no target the button only closes the form.
void OnfileDelete::OnLeftClick() {
  if (data) DataManager::Instance().SyncDelete(data->Index());
  Close();
}

// ---- SaveControl

FormControl* SaveControl::Build(Object* parent) {
  SaveControl* f = BuildForm<SaveControl>(parent, "SaveControl");
  kit::Modal m = kit::BuildModal(f->object(), {.title = "", .content_height = 160, .closable = false});
  kit::Label(m.content, "TipsText", "", kit::type::Section, kit::kMargin, 50, kit::kPanelWidth - 2 * kit::kMargin, 60,
             kit::colors::TextPrimary, ui::TextAlign::Center);
  return f;
}

void SaveControl::OnInit() {
  // Kept in a member because ShowTips rebuilds the line on each tick.
  save_desc = Lang("SavingDesc");
  kit::SetText(object()->Find("Panel/TitleBar/TitleText"), Lang("SaveDesc"));
}

// The dots restart on each opening, but saving_ lets only one save run at a time.
void SaveControl::OnOpen() {
  show_index = 0;
  ShowTips();
  if (saving_) return;  // opened again while saving: the running save goes on
  saving_ = true;
  engine::Ref<SaveControl> self(this);
  DataManager::Instance().AsyncSave(*this, [self](bool ok) {
    SaveControl* s = self.Get();
    if (!s) return;
    // Reset before Close, so the next opening can start a new save. The result is stored first as
    // well, and LastSaved is already current when the form closes.
    s->saving_ = false;
    s->last_saved_ = ok;
    if (!ok) ShowTip("ArchiveSaveError");
    s->Close();
  });
}

// Ticks every 0.4 seconds until the form is hidden. With show_index at 2 the text has three dots
// on each side, and after five it returns to one.
void SaveControl::ShowTips() {
  if (!IsShow()) return;
  const std::string d(static_cast<std::size_t>(show_index + 1), '.');
  kit::SetText(object()->Find("Panel/Content/TipsText"), d + save_desc + d);
  show_index = show_index + 1 >= 5 ? 0 : show_index + 1;
  engine::Ref<SaveControl> self(this);
  Invoke(0.4, [self] {
    if (SaveControl* s = self.Get()) s->ShowTips();
  });
}
