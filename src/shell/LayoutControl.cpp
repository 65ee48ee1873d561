/*
 * Builds the main game screen and keeps it current: top bar, offer and cup pills, news feed and
 * the bottom row of screen links. Build creates the node tree, and the names it gives are the
 * paths by which OnInit, ShowData and the event handlers later find their nodes. OnInit sets the
 * fixed captions and the click handlers. OnShow fills the fields from the current ChiefData and
 * subscribes to its events, which then refresh single fields until OnHide drops the subscriptions.
 * Notes take a detour: they wait in a buffer that OnFrame empties into the feed.
 */
#include "shell/LayoutControl.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/ui/Template.h"
#include "framework/Json.h"
#include "shell/ChiefControl.h"
#include "shell/FormRegistry.h"
#include "shell/GameControl.h"
#include "shell/Kit.h"
#include "shell/ReportCtrl.h"
#include "shell/TipsControl.h"
#include "world/ChiefData.h"
#include "world/match/MatchData.h"
#include "world/match/MatchMgr.h"
#include "world/season/DataManager.h"
#include "world/timing/TimingData.h"
#include "world/union/CntryData.h"
#include "world/union/ContData.h"

namespace {

using engine::Object;
namespace ui = engine::ui;

// Heights add up from the top: the pills start at 200 + 8 = 208 and the feed at 208 + 72 + 8 =
// 288.
constexpr float kTop = 200;        // the top bar
constexpr float kPills = 72;       // the row of offer buttons and badges
constexpr float kButtonW = 128;
constexpr float kButtonH = 112;

std::string Lang(std::string_view key) { return LanguageTool::Get(key); }

// Follows the master's continental union to its configuration. The result is null when there is no
// master or no data for that union, so callers must test it.
const ContItem* ContinentOf(const ChiefData& root) {
  const CntryData* master = root.Master();
  if (!master) return nullptr;
  const ContData* cont = root.ContMgr().GetData(master->ContUnion());
  return cont ? cont->Conf() : nullptr;
}

// A null match counts as not running, which lets callers pass a GetData result straight in.
bool Running(const MatchData* m) { return m && m->Over() <= 0; }

// The shown offer buttons and badges stand side by side from the left, in their order.
void LayoutPills(Object* pills) {
  if (!pills) return;
  // Seven pills with six gaps of 6 fill the width between the margins. Build uses the same
  // formula, so both must change together.
  const float pw = (kit::kCanvasWidth - 2 * kit::kMargin - 6 * 6) / 7.0f;
  int k = 0;
  // k counts shown pills only, while i runs over all children. If just children 1 and 4 are active
  // they take slots 0 and 1, so a hidden pill leaves no hole.
  for (std::size_t i = 0; i < pills->ChildCount(); ++i) {
    Object* p = pills->GetChild(i);
    if (!p->ActiveSelf()) continue;
    kit::Place(p, kit::kMargin + static_cast<float>(k++) * (pw + 6), 0, pw, kPills);
  }
}

}  // namespace

// The order is binding: Build pairs entry i with icons[i] and captions[i], which hold ten items
// each, and lays the entries out five to a row. A new link therefore needs an icon, a caption and
// room in the bar. The button string is also the node name that OnInit and ShowData look up, and
// the screen string is the name passed to the form registry.
const std::vector<LayoutControl::Link>& LayoutControl::Links() {
  static const std::vector<Link> links = {
      {"OnCntryClick", "Cntry1Control"}, {"OnFigureClick", "FigureControl"}, {"OnMatchClick", "MatchsControl"},
      {"OnTeamClick", "TeamsControl"},   {"OnClubClick", "ClubsControl"},    {"OnAssistClick", "AssistControl"},
      {"OnUnionClick", "UnionsControl"}, {"OnInviteClick", "InviteControl"}, {"OnSaveClick", "SaveControl"},
      {"OnSetupClick", "SetupControl"},
  };
  return links;
}

// Gives a number with its unit word, where ascii is the base between one unit and the next.
// DescribeTool is asked first; the code after it handles values for which it returns no text, and
// plain digits are the last resort.
std::string LayoutControl::UnitText(std::int64_t value, int ascii) {
  if (auto text = DescribeTool::AddUnitDesc(value, ascii, 2)) return *text;
  // At or above the fourth power of the base there is no text: count in the largest
  // unit word the table has instead of leaving the field blank.
  const AcsiiInfo* info = ConfManager::Instance().AcsiiInfos.Find(ascii);
  // Goes from the largest power down and returns at the first index that has a unit word. With
  // base 1000, a word at index 4 and the value 2,500,000,000,000, the divisor is 10^12 and the
  // number is 2.50, shown as 2.5 plus the word.
  for (int index = 4; info && index >= 1; --index) {
    const std::string* unit = info->units.Find(index);
    const double divisor = std::pow(static_cast<double>(ascii), static_cast<double>(index));
    // A base of zero gives a divisor of 0, so such an entry is skipped before the division.
    if (!unit || !(divisor > 0)) continue;
    char buf[64];
    // Two decimals are always printed, so the trimming of zeros stops at the point at the latest:
    // 100.00 becomes 100. and then 100, never 1.
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value) / divisor);
    std::string number = buf;
    while (!number.empty() && number.back() == '0') number.pop_back();
    if (!number.empty() && number.back() == '.') number.pop_back();
    return number + LanguageTool::Get(*unit);
  }
  return std::to_string(value);
}

// Creates the whole node tree in code and returns the control attached to its root. Texts are
// mostly left empty here, since OnInit and ShowData fill them. Renaming a node means changing the
// paths in those methods too.
LayoutControl* LayoutControl::Build(Object* parent) {
  Object* root = kit::Fill("LayoutControl", parent, 0, false);
  // Top bar.
  Object* top = kit::Node("TopBar", root, 0, 0, kit::kCanvasWidth, kTop);
  kit::Paint(top, kit::colors::Panel);
  const float m = kit::kMargin;
  kit::Label(top, "TimeText", "", kit::type::Section, m, 16, 460);
  kit::Label(top, "NameText", "", kit::type::Body, m, 60, 300);
  kit::Label(top, "CntryText", "", kit::type::Info, 330, 62, 160, 0, kit::colors::TextSecondary);
  kit::Label(top, "TeamText", "", kit::type::Info, 490, 62, 210, 0, kit::colors::TextSecondary);
  kit::Label(top, "RankText", "", kit::type::Info, m, 100, 300, 0, kit::colors::TextSecondary);
  kit::Label(top, "EnvirText", "", kit::type::Info, 330, 100, 370, 0, kit::colors::TextSecondary);
  kit::Picture(kit::Node("MoneyIcon", top, m, 146, 36, 36), "Sprite/money");
  kit::Label(top, "MoneyText", "", kit::type::Body, m + 44, 148, 250);
  kit::Picture(kit::Node("PowerIcon", top, 330, 146, 36, 36), "Sprite/power");
  kit::Label(top, "PowerText", "", kit::type::Body, 374, 148, 170);
  // Pause and continue lie on the same rectangle, so only one of them may be active at a time.
  // ShowData and the two click handlers switch them as a pair.
  kit::ButtonNode(top, "OnPauseClick", "", 560, 16, 140, kit::kPressMin, kit::Tone::Neutral);
  kit::ButtonNode(top, "OnContiClick", "", 560, 16, 140, kit::kPressMin, kit::Tone::Positive);
  // Offer buttons and badges: small pills in one row.
  Object* pills = kit::Node("Pills", root, 0, kTop + 8, kit::kCanvasWidth, kPills);
  const char* offers[] = {"OnSponsClick", "OnSupotClick", "OnWorkClick"};
  const char* offer_texts[] = {"SponsText", "SupotText", "WorkText"};
  const char* badges[] = {"OnWorldCup", "OnWorldPre", "OnContCup", "OnContPre"};
  const char* badge_texts[] = {"WorldCup", "WorldPre", "ContCup", "ContPre"};
  const float pw = (kit::kCanvasWidth - 2 * m - 6 * 6) / 7.0f;
  for (int i = 0; i < 7; ++i) {
    // The first three slots are offers and the other four are badges, hence the index i - 3. For i
    // = 4 the button is OnWorldPre with the label WorldPre.
    const bool offer = i < 3;
    ui::Button* b = kit::ButtonNode(pills, offer ? offers[i] : badges[i - 3], "", m + static_cast<float>(i) * (pw + 6), 0,
                                    pw, kPills, offer ? kit::Tone::Positive : kit::Tone::Primary, kit::type::Smallest);
    // The label gets its own name because ShowData finds the offer texts by path, and SetBadge
    // expects a badge label to be named like its button without the leading On.
    b->object()->FindChild("Text")->SetName(offer ? offer_texts[i] : badge_texts[i - 3]);
    // Pills start hidden; ShowTiming and SetBadge reveal them when there is something to offer or
    // a match is running.
    b->object()->SetActive(false);
  }
  // News feed: the report list, newest at the bottom.
  const float feed_top = kTop + 8 + kPills + 8;
  // Measured from the bottom edge up: the margin, two button rows and the gap of 8 between them.
  // The feed gets the height that remains above it.
  const float bottom_top = kit::kCanvasHeight - m - 2 * kButtonH - 8;
  Object* feed = kit::Node("ReportCtrl", root, m, feed_top, kit::kCanvasWidth - 2 * m, bottom_top - feed_top - 8);
  kit::Paint(feed, kit::colors::Panel, false);
  ui::ScrollView* sv = ui::ScrollView::Build(feed);
  const float cell_w = kit::kCanvasWidth - 2 * m;
  // The template for one feed line. Cell and text are both stretched across the width and hang
  // from the top edge, so they grow downwards. The negative width in size_delta leaves one margin
  // free on each side of the text.
  ui::CreateTemplated("Cell", sv->content, [cell_w](Object* c) {
    ui::RectTransform& r = ui::EnsureRect(c);
    r.anchor_min = {0, 1};
    r.anchor_max = {1, 1};
    r.pivot = {0.5f, 1};
    Object* t = ui::CreateNode("Text", c);
    ui::RectTransform& tr = ui::EnsureRect(t);
    tr.anchor_min = {0, 1};
    tr.anchor_max = {1, 1};
    tr.pivot = {0.5f, 1};
    tr.size_delta = {-2 * kit::kMargin, 0};
    tr.SetAnchoredPosition({0, -6});
    kit::TextOn(t, "", kit::type::Info, kit::colors::TextPrimary);
    auto* cell = c->AddComponent<StringCell>();
    cell->SpaceHeight = 12;
    (void)cell_w;
  });
  auto* report = feed->AddComponent<ReportCtrl>();
  report->SpaceHeight = 4;
  // Bottom bar: the main screens, two rows of five.
  Object* bar = kit::Node("BottomBar", root, m, bottom_top, kit::kCanvasWidth - 2 * m, 2 * kButtonH + 8);
  const char* icons[] = {"Sprite/cntry", "Sprite/oprt_player", "Sprite/match", "Sprite/oprt_coach", "Sprite/club",
                         "Sprite/oprt_judge", "Sprite/oprt_envir", "Sprite/match", "Sprite/unknown", "Sprite/unknown"};
  const char* captions[] = {"CntryText", "FigureText", "MatchText", "TeamText2", "ClubText",
                            "AssistText", "UnionText", "InviteText", "SaveText", "SetupText"};
  // Five buttons in a row leave four gaps, which share the remaining width equally.
  const float gap = (kit::kCanvasWidth - 2 * m - 5 * kButtonW) / 4;
  for (std::size_t i = 0; i < Links().size(); ++i) {
    // The remainder gives the column and the quotient the row. Entry 7 lands in column 2 of row 1,
    // at y = 112 + 8 = 120.
    const float x = static_cast<float>(i % 5) * (kButtonW + gap);
    const float y = static_cast<float>(i / 5) * (kButtonH + 8);
    Object* b = kit::Node(Links()[i].button, bar, x, y, kButtonW, kButtonH);
    kit::Paint(b, kit::colors::Neutral);
    b->AddComponent<ui::Button>();
    kit::Picture(kit::Node("Icon", b, (kButtonW - 48) / 2, 10, 48, 48), icons[i]);
    kit::Label(b, captions[i], "", kit::type::Info, 4, 66, kButtonW - 8, 36, kit::colors::TextPrimary,
               ui::TextAlign::Center);
  }
  // The control is attached last, when the nodes that its methods look up are all in place.
  return root->AddComponent<LayoutControl>();
}

// Returns null both for a missing node and for a node without a Text component, so one test at the
// caller covers the two cases.
ui::Text* LayoutControl::T(const char* path) const {
  Object* o = object()->Find(path);
  return o ? o->GetComponent<ui::Text>() : nullptr;
}

// Loads the texts that do not depend on the game's state and connects the buttons. It has to run
// before RefreshTime, which formats with time_desc and pause_desc.
void LayoutControl::OnInit() {
  time_desc = Lang("TimeDesc");
  pause_desc = Lang("PausingDesc");
  const struct {
    const char* path;
    const char* key;
  } fixed[] = {{"BottomBar/OnFigureClick/FigureText", "FigureDesc"}, {"BottomBar/OnMatchClick/MatchText", "MatchDesc"},
               {"BottomBar/OnClubClick/ClubText", "ClubDesc"},       {"BottomBar/OnAssistClick/AssistText", "AssistDesc"},
               {"BottomBar/OnUnionClick/UnionText", "FootballUnion"}, {"BottomBar/OnInviteClick/InviteText", "InviteMatch"},
               {"TopBar/OnPauseClick/Text", "PauseDesc"},             {"TopBar/OnContiClick/Text", "ContiDesc"},
               {"BottomBar/OnSaveClick/SaveText", "SaveDesc"},       {"BottomBar/OnSetupClick/SetupText", "SetupDesc"},
               {"BottomBar/OnCntryClick/CntryText", "CntryDesc"},   {"BottomBar/OnTeamClick/TeamText2", "CntryTeam1"}};
  for (const auto& f : fixed) {
    if (ui::Text* t = T(f.path)) {
      const std::string text = Lang(f.key);
      // A lookup that gives back the key itself counts as having no translation, and the label
      // stays blank instead of showing the key to the player.
      t->SetText(text == f.key ? std::string() : text);
    }
  }
  // The click handlers keep a Ref instead of a bare this and test it on every call, so a click
  // does nothing once Get returns null.
  engine::Ref<LayoutControl> self(this);
  auto bind = [&](const char* path, auto fn) {
    kit::OnClick(object()->Find(path), [self, fn] {
      if (LayoutControl* l = self.Get()) (l->*fn)();
    });
  };
  bind("TopBar/OnPauseClick", &LayoutControl::OnPauseClick);
  bind("TopBar/OnContiClick", &LayoutControl::OnContiClick);
  bind("BottomBar/OnSaveClick", &LayoutControl::OnSaveClick);
  bind("BottomBar/OnSetupClick", &LayoutControl::OnSetupClick);
  for (const Link& link : Links()) {
    const std::string button = link.button;
    // These two are bound above to their own methods, which open their screens without a
    // parameter.
    if (button == "OnSaveClick" || button == "OnSetupClick") continue;
    const std::string screen = link.screen;
    // The assist and union screens are opened with a null parameter; the others receive the
    // master's ID.
    const bool with_master = screen != "AssistControl" && screen != "UnionsControl";
    kit::OnClick(object()->Find("BottomBar/" + button), [self, screen, with_master] {
      if (LayoutControl* l = self.Get()) l->Open(screen, with_master);
    });
  }
  const struct {
    const char* button;
    int kind;
  } offers[] = {{"Pills/OnSponsClick", 1}, {"Pills/OnSupotClick", 2}, {"Pills/OnWorkClick", 3}};
  for (const auto& o : offers) {
    const int kind = o.kind;
    kit::OnClick(object()->Find(o.button), [self, kind] {
      LayoutControl* l = self.Get();
      if (!l) return;
      ChiefData& root = DataManager::Instance().Chief();
      auto param = JsonObject::Make();
      param->Set("data", kind);  // the offer of that kind (the registry holds one per kind)
      (void)root;
      engine::Ref<LayoutControl> again(l);
      // The callback looks the timing up again by its kind instead of keeping a pointer from the
      // click, so the pill follows the state the offer has by then.
      FormRegistry::Instance().Open("TimingControl", param, [again, kind] {
        if (LayoutControl* h = again.Get()) h->ShowTiming(DataManager::Instance().Chief().TimingMgr().GetData(kind));
      });
    });
  }
  const char* badges[] = {"Pills/OnWorldCup", "Pills/OnWorldPre", "Pills/OnContCup", "Pills/OnContPre"};
  for (int i = 0; i < 4; ++i) {
    // The match ID is worked out at the click, not while binding, so it follows the master's
    // present continent and whichever match is running.
    kit::OnClick(object()->Find(badges[i]), [self, i] {
      LayoutControl* l = self.Get();
      if (!l) return;
      ChiefData& root = DataManager::Instance().Chief();
      const ContItem* cont = ContinentOf(root);
      int id = 0;
      if (i == 0) {
        // Match 51 takes precedence while it runs, otherwise 52 is opened. ShowMatch chooses the
        // badge's match by the same rule, so the badge and the screen behind it agree.
        id = Running(root.MatchMgr().GetData(51)) ? 51 : 52;
      } else if (cont) {
        id = i == 1 ? cont->world_pre : i == 2 ? cont->cntry_cup : cont->cntry_cup_pre;
      }
      l->OpenMatch(id);
    });
  }
}

// Opens a screen by its registered name. With with_master set, the parameter carries the master's
// ID under "data", or 0 when there is no master; otherwise the parameter is null.
void LayoutControl::Open(const std::string& screen, bool with_master) {
  JsonObjectPtr param;
  if (with_master) {
    param = JsonObject::Make();
    const CntryData* master = DataManager::Instance().Chief().Master();
    param->Set("data", master ? master->ID() : 0);
  }
  FormRegistry::Instance().Open(screen, param);
}

void LayoutControl::OpenMatch(int id) {
  auto param = JsonObject::Make();
  param->Set("data", id);
  FormRegistry::Instance().Open("MatchControl", param);
}

void LayoutControl::OnShow() { ShowData(); }

void LayoutControl::OnHide() { Unsubscribe(); }

// Works on the remembered object, not on the current Chief(), because handlers must be taken off
// the same data they were added to. That data must still exist when this runs. Clearing the
// pointer at the end makes a second call harmless. An event added in Subscribe needs its line here
// as well.
void LayoutControl::Unsubscribe() {
  ChiefData* root = subscribed_;
  if (!root) return;
  root->TimeMgr()->OnMonthChange.RemoveAll(this);
  root->OnRankChange.RemoveAll(this);
  root->OnEnvirChange.RemoveAll(this);
  root->OnMoneyChange.RemoveAll(this);
  root->OnPowerChange.RemoveAll(this);
  root->OnMatchChange.RemoveAll(this);
  root->OnUnionChange.RemoveAll(this);
  root->OnTimingChange.RemoveAll(this);
  root->OnNoteAppend.RemoveAll(this);
  root->OnTipNotify.RemoveAll(this);
  subscribed_ = nullptr;
}

void LayoutControl::Subscribe(ChiefData& root) {
  // Detaches from the previous data first, which matters when the ChiefData object is a different
  // one from the last time the screen was shown.
  Unsubscribe();
  // Each subscription is removed before it is added: showing again never doubles it.
  root.TimeMgr()->OnMonthChange.Remove(this, &LayoutControl::OnMonthChange);
  root.TimeMgr()->OnMonthChange.Add(this, &LayoutControl::OnMonthChange);
  root.OnRankChange.Remove(this, &LayoutControl::ShowRank);
  root.OnRankChange.Add(this, &LayoutControl::ShowRank);
  root.OnEnvirChange.Remove(this, &LayoutControl::ShowEnvir);
  root.OnEnvirChange.Add(this, &LayoutControl::ShowEnvir);
  root.OnMoneyChange.Remove(this, &LayoutControl::ShowMoney);
  root.OnMoneyChange.Add(this, &LayoutControl::ShowMoney);
  root.OnPowerChange.Remove(this, &LayoutControl::ShowPower);
  root.OnPowerChange.Add(this, &LayoutControl::ShowPower);
  // ShowMatch has two overloads, so the cast is needed to name the one that takes the changed
  // match.
  root.OnMatchChange.Remove(this, static_cast<void (LayoutControl::*)(MatchData*)>(&LayoutControl::ShowMatch));
  root.OnMatchChange.Add(this, static_cast<void (LayoutControl::*)(MatchData*)>(&LayoutControl::ShowMatch));
  root.OnUnionChange.Remove(this, &LayoutControl::ShowUnion);
  root.OnUnionChange.Add(this, &LayoutControl::ShowUnion);
  root.OnTimingChange.Remove(this, &LayoutControl::ShowTiming);
  root.OnTimingChange.Add(this, &LayoutControl::ShowTiming);
  root.OnNoteAppend.Remove(this, &LayoutControl::AppendNote);
  root.OnNoteAppend.Add(this, &LayoutControl::AppendNote);
  root.OnTipNotify.Remove(this, &LayoutControl::TipNotify);
  root.OnTipNotify.Add(this, &LayoutControl::TipNotify);
  subscribed_ = &root;
}

// Refreshes the full screen. It calls the same Show methods that the events use, so a field looks
// the same whether it was filled here or by a change. Without a master, the name, rank,
// environment, money and power fields are left as they are.
void LayoutControl::ShowData() {
  ChiefData& root = DataManager::Instance().Chief();
  CntryData* master = root.Master();
  Subscribe(root);
  RefreshTime(false);
  if (master) {
    kit::SetText(object()->Find("TopBar/NameText"), DescribeTool::GetNameDesc(master->Name()));
    const CntryKind* kind = ConfManager::Instance().CntryKinds.Find(master->Kind());
    kit::SetText(object()->Find("TopBar/CntryText"), kind ? Lang(kind->name) : std::string());
    kit::SetText(object()->Find("TopBar/TeamText"), kind ? Lang(kind->team_name) : std::string());
  }
  const char* offer_texts[] = {"Pills/OnSponsClick/SponsText", "Pills/OnSupotClick/SupotText",
                               "Pills/OnWorkClick/WorkText"};
  for (int kind = 1; kind <= 3; ++kind) {
    const TimingKind* row = ConfManager::Instance().TimingKinds.Find(kind);
    if (ui::Text* t = T(offer_texts[kind - 1])) {
      // The size is set back before each fit, so every text is fitted from the same starting size
      // and not from an earlier result.
      t->font_size = kit::type::Smallest;
      t->SetText(row ? Lang(row->name) : std::string());
      kit::FitText(t, ui::RectOf(t->object())->Width(), ui::RectOf(t->object())->Height());
    }
  }
  if (master) {
    ShowRank(master->Rank());
    ShowEnvir(master->EnvIndex());
    ShowMoney(master->Money());
    ShowPower(master->Power());
  }
  // GetData may give null for a kind; ShowTiming then returns at once and that pill keeps its
  // state.
  for (int kind = 1; kind <= 3; ++kind) ShowTiming(root.TimingMgr().GetData(kind));
  if (Object* p = object()->Find("TopBar/OnPauseClick")) p->SetActive(true);
  if (Object* c = object()->Find("TopBar/OnContiClick")) c->SetActive(false);
  ShowMatch();
  // A button whose screen does not exist (yet) cannot be pressed.
  for (const Link& link : Links()) {
    Object* b = object()->Find(std::string("BottomBar/") + link.button);
    kit::SetInteractable(b, FormRegistry::Instance().Find(link.screen) != nullptr);
  }
  // The feed is filled anew from the full note list below. Without this, OnFrame would still add
  // the waiting notes after that list.
  pending_notes_.clear();
  std::vector<ReportItem> items;
  items.reserve(root.Notes().size());
  for (const NoteData& note : root.Notes()) items.push_back(std::make_shared<ReportData<std::string>>(note.ToString()));
  if (auto* report = object()->Find("ReportCtrl")->GetComponent<ReportCtrl>())
    report->Show(items, static_cast<float>(ConfManager::Instance().GetConstInt("NoteCountLimit")));
}

// Fills year, month and day, in that order, into the format text, and appends the pause word when
// paused is set.
void LayoutControl::RefreshTime(bool paused) {
  const DateMgr* time = DataManager::Instance().Chief().TimeMgr();
  std::string text = DescribeTool::Format(time_desc, {std::to_string(time->CurrentYear()),
                                                      std::to_string(time->CurrentMonth()),
                                                      std::to_string(time->CurrentDay())});
  if (paused) text += " " + pause_desc;
  kit::SetText(object()->Find("TopBar/TimeText"), text);
}

void LayoutControl::ShowRank(int rank) {
  kit::SetText(object()->Find("TopBar/RankText"), Lang("WorldRank") + ":" + std::to_string(rank));
}

void LayoutControl::ShowEnvir(int index) {
  kit::SetText(object()->Find("TopBar/EnvirText"), Lang("EnvirDesc") + "(" + std::to_string(index) + ")");
}

// The unit base belongs to the master country, so it is read on each call; without a master the
// base passed on is 0.
void LayoutControl::ShowMoney(std::int64_t money) {
  const CntryData* master = DataManager::Instance().Chief().Master();
  kit::SetText(object()->Find("TopBar/MoneyText"), UnitText(money, master ? master->Ascii() : 0));
}

void LayoutControl::ShowPower(int power) {
  const CntryData* master = DataManager::Instance().Chief().Master();
  kit::SetText(object()->Find("TopBar/PowerText"), UnitText(power, master ? master->Ascii() : 0));
}

// Shows or hides the pill for one offer. It serves both as the handler of OnTimingChange and as a
// direct call from ShowData and the offer callback, so null is accepted.
void LayoutControl::ShowTiming(TimingData* data) {
  if (!data) return;
  const char* buttons[] = {"Pills/OnSponsClick", "Pills/OnSupotClick", "Pills/OnWorkClick"};
  const int kind = data->Kind();
  // The kind indexes the array as kind - 1, so anything outside 1 to 3 has to be turned away
  // first.
  if (kind < 1 || kind > 3) return;
  Object* b = object()->Find(buttons[kind - 1]);
  if (!b) return;
  const int state = data->State();
  // Kinds 1 and 2 are visible in state 1 and hidden in any other. Kind 3 appears in state 1 and
  // disappears in 2 or 3; any other state leaves it as it was.
  if (kind < 3) {
    b->SetActive(state == 1);
  } else if (state == 1) {
    b->SetActive(true);
  } else if (state == 2 || state == 3) {
    b->SetActive(false);
  }
  LayoutPills(object()->FindChild("Pills"));
}

// Takes the badge name without On: "ContCup" leads to the button Pills/OnContCup and to its label
// ContCup. A null or finished match hides the badge.
void LayoutControl::SetBadge(const char* name, MatchData* match) {
  Object* b = object()->Find(std::string("Pills/On") + name);
  if (!b) return;
  b->SetActive(Running(match));
  // The row is laid out before the early return, because hiding a badge must also close its gap.
  LayoutPills(object()->FindChild("Pills"));
  if (!Running(match)) return;
  const MatchItem* conf = match->Conf();
  if (ui::Text* t = kit::TextOf(b->FindChild(name))) {
    t->font_size = kit::type::Smallest;
    t->SetText(conf ? Lang(conf->abbr) : std::string());
    kit::FitText(t, ui::RectOf(t->object())->Width(), ui::RectOf(t->object())->Height());
  }
}

// Works out all four badges afresh. With no continent, null is passed for the last three, which
// hides them.
void LayoutControl::ShowMatch() {
  ChiefData& root = DataManager::Instance().Chief();
  MatchMgr& mm = root.MatchMgr();
  MatchData* world = Running(mm.GetData(51)) ? mm.GetData(51) : mm.GetData(52);
  SetBadge("WorldCup", world);
  const ContItem* cont = ContinentOf(root);
  SetBadge("WorldPre", cont ? mm.GetData(cont->world_pre) : nullptr);
  SetBadge("ContCup", cont ? mm.GetData(cont->cntry_cup) : nullptr);
  SetBadge("ContPre", cont ? mm.GetData(cont->cntry_cup_pre) : nullptr);
}

// Handles a change of one match and touches only the badge it belongs to. Matches 51 and 52 share
// the WorldCup badge; the others are recognised by the IDs in the continent's configuration, and a
// match that fits none is ignored.
void LayoutControl::ShowMatch(MatchData* data) {
  if (!data) return;
  const int id = data->ID();
  if (id == 51 || id == 52) {
    SetBadge("WorldCup", data);
    return;
  }
  const ContItem* cont = ContinentOf(DataManager::Instance().Chief());
  if (!cont) return;
  if (id == cont->world_pre) {
    SetBadge("WorldPre", data);
  } else if (id == cont->cntry_cup) {
    SetBadge("ContCup", data);
  } else if (id == cont->cntry_cup_pre) {
    SetBadge("ContPre", data);
  }
}

// The union passed in is not needed: which cups count depends on the master's continental union,
// so all badges are worked out again.
void LayoutControl::ShowUnion(UnionData*) { ShowMatch(); }

// Turns the note into text at once and only queues it, so the list is not touched during the
// event.
void LayoutControl::AppendNote(const NoteData& note) {
  pending_notes_.push_back(std::make_shared<ReportData<std::string>>(note.ToString()));
}

// Hands over everything queued since the last frame in one Add, so many notes in one frame cost a
// single call to the list.
void LayoutControl::OnFrame(float) {
  if (pending_notes_.empty()) return;
  if (auto* report = object()->Find("ReportCtrl")->GetComponent<ReportCtrl>()) report->Add(std::move(pending_notes_));
  // A moved-from vector has no guaranteed content, so it is emptied explicitly. This also discards
  // the notes when the report component is not found.
  pending_notes_.clear();
}

// The tip is dropped when no TipsControl instance exists.
void LayoutControl::TipNotify(std::string text) {
  if (TipsControl* tips = TipsControl::Instance()) tips->Append(text);
}

// Starts the automatic save at a month change, provided that a GameControl exists and its AutoSave
// value is on.
void LayoutControl::OnMonthChange() {
  GameControl* game = GameControl::Instance();
  if (!game || !game->AutoSave().Value()) return;
  // The month begins inside the day's work: the save starts once the day has ended,
  // so that it writes (and sums up) the whole day.
  engine::Ref<LayoutControl> self(this);
  // The save may run later than this call, so it checks the Ref again before using the control.
  auto save = [self] {
    if (LayoutControl* hud = self.Get()) hud->OnSaveClick();
  };
  // Without a ChiefControl there is no day to wait for, and the save screen opens immediately.
  if (ChiefControl* chief = ChiefControl::Instance()) {
    chief->AfterDay(std::move(save));
  } else {
    save();
  }
}

// Serves both the save button and the automatic save from OnMonthChange.
void LayoutControl::OnSaveClick() { FormRegistry::Instance().Open("SaveControl", nullptr); }

void LayoutControl::OnSetupClick() { FormRegistry::Instance().Open("SetupControl", nullptr); }

// Work is the switch that ChiefControl carries for running or pausing. The button pair is swapped
// even when no ChiefControl exists.
void LayoutControl::OnPauseClick() {
  if (ChiefControl* c = ChiefControl::Instance()) c->Work = false;
  if (Object* p = object()->Find("TopBar/OnPauseClick")) p->SetActive(false);
  if (Object* c = object()->Find("TopBar/OnContiClick")) c->SetActive(true);
}

void LayoutControl::OnContiClick() {
  if (ChiefControl* c = ChiefControl::Instance()) c->Work = true;
  if (Object* p = object()->Find("TopBar/OnPauseClick")) p->SetActive(true);
  if (Object* c = object()->Find("TopBar/OnContiClick")) c->SetActive(false);
}
