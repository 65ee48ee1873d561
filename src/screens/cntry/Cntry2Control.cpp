/*
 * Shows an association's figures and one list of its people: players, then coaches, then judges,
 * each group by falling impact. OnOpen writes the texts and collects rows_, where each entry
 * points to a person and to the word for its kind. The list then calls back by index and ShowData
 * fills the row. Nothing here changes the association; presses only open other screens.
 */
#include "screens/cntry/Cntry2Control.h"

#include <algorithm>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/InfoRow.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/people/CoachData.h"
#include "world/people/JudgeData.h"
#include "world/people/PlayerData.h"
#include "world/union/CntryData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kContent = 1092;

}  // namespace

FormControl* Cntry2Control::Build(Object* parent) {
  auto* form = BuildForm<Cntry2Control>(parent, "Cntry2Control");
  form->Layout();
  return form;
}

void Cntry2Control::Layout() {
  kit::Modal m = kit::BuildModal(object(), {.title = "", .content_height = kContent, .actions = {}, .closable = true});
  NameText = m.title;
  Object* c = m.content;
  const float lw = 310, lx = kit::kMargin, rx = 350, line = 36;
  // Running top edge, moved down by each pair. Six pairs of 36 from 12 bring it to 228, where the
  // history button's block begins.
  float top = 12;
  const auto pair = [&](const char* left, const char* right, ui::Text** l, ui::Text** r) {
    *l = kit::Label(c, left, "", kit::type::Info, lx, top, lw, line);
    // The environment line has no right half: a null name skips this label, and r, null as well in
    // that case, is not touched.
    if (right) *r = kit::Label(c, right, "", kit::type::Info, rx, top, lw, line);
    top += line;
  };
  pair("RankText", "LevelText", &RankText, &LevelText);
  pair("ScoreText", "UnionText", &ScoreText, &UnionText);
  pair("EnvirText", nullptr, &EnvirText, nullptr);
  pair("Player1Text", "Player2Text", &Player1Text, &Player2Text);
  pair("Coach1Text", "Coach2Text", &Coach1Text, &Coach2Text);
  pair("Judge1Text", "Judge2Text", &Judge1Text, &Judge2Text);
  for (ui::Text* t : {Player1Text, Coach1Text, Judge1Text, Player2Text, Coach2Text, Judge2Text})
    t->color = kit::colors::TextSecondary;
  IconImage = screen::Picture(c, "IconImage", 600, 84, 48, 48, "Sprite/cntry");
  Object* hist = kit::ButtonNode(c, "OnHistClick", "", 460, top + 8, 200, kit::kPressMin)->object();
  HistText = kit::TextOf(hist);
  kit::OnClick(hist, [this] { OnHistClick(); });
  // The button began 8 below the last line, so adding 16 to its height leaves 8 under it too.
  top += kit::kPressMin + 16;
  // The list takes the height that is left. It ends 48 above the bottom, 8 above the closing line,
  // which starts at kContent - 40.
  Object* box = kit::Node("People", c, kit::kMargin, top, kit::kPanelWidth - 2 * kit::kMargin, kContent - top - 48);
  list_ = kit::ListView::Build(box, "ItemPanel", assoc::kInfoRowHeight,
                               [](Object* row) { assoc::BuildInfoRow(row, "Info", "Ability", "Level"); });
  ItemPanel = list_->object();
  EmptyText = kit::TextOf(ItemPanel->FindChild("EmptyDesc"));
  CloseText = kit::Label(c, "CloseText", "", kit::type::Info, kit::kMargin, kContent - 40, 640, 32,
                         kit::colors::TextSecondary, ui::TextAlign::Center);
}

void Cntry2Control::OnInit() {
  HistText->SetText(Get("HistDesc"));
  EmptyText->SetText(Get("EmptyDesc7"));
  CloseText->SetText(Get("EmptyClose"));
}

void Cntry2Control::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", -1);
  const CntryData* c = data >= 0 ? assoc::Root().CntryMgr().GetData(data) : nullptr;
  const auto& conf = ConfManager::Instance();
  // Emptied before the association is tested, so an unknown id shows an empty list and no pointers
  // from an earlier opening remain.
  rows_.clear();
  if (c) {
    NameText->SetText(Get(c->Name()));
    RankText->SetText(screen::LabelValue("WorldRank", c->Rank()));
    LevelText->SetText(assoc::RowName(conf.CntryLevels, c->Level()) + "(" + std::to_string(c->Impact()) + ")");
    ScoreText->SetText(screen::LabelValue("ScoreDesc", c->Score()));
    // Registrations in the unit words of the player's association, also for another country.
    Player1Text->SetText(screen::LabelValue("RegPlayer", screen::Money(c->RegPlayer())));
    Coach1Text->SetText(screen::LabelValue("RegCoach", screen::Money(c->RegCoach())));
    Judge1Text->SetText(screen::LabelValue("RegJudge", screen::Money(c->RegJudge())));
    UnionText->SetText(assoc::RowName(conf.UnionItems, c->ContUnion()));
    EnvirText->SetText(screen::LabelValue("EnvirIndex", c->EnvIndex()));
    Player2Text->SetText(screen::LabelValue("StdPlayer", c->StdPlayer()));
    Coach2Text->SetText(screen::LabelValue("StdCoach", c->StdCoach()));
    Judge2Text->SetText(screen::LabelValue("StdJudge", c->StdJudge()));
    // The rows point at these three strings instead of copying them, so kinds_ must stay in place
    // as long as rows_ is in use.
    kinds_[0] = Get("PlayerDesc");
    kinds_[1] = Get("CoachDesc");
    kinds_[2] = Get("JudgeDesc");
    // Takes the people by value and sorts that copy, so the association's own order is untouched.
    // The generic parameter lets one body serve players, coaches and judges. Equal impacts keep
    // their order.
    const auto append = [this](auto people, const std::string* kind) {
      std::stable_sort(people.begin(), people.end(), [](auto* a, auto* b) { return a->Impact() > b->Impact(); });
      for (auto* p : people) rows_.push_back({p, kind});
    };
    // The order of these calls is the order of the groups: a coach with impact 90 still comes
    // after a player with impact 10.
    append(c->Players(), &kinds_[0]);
    append(c->Coachs(), &kinds_[1]);
    append(c->Judges(), &kinds_[2]);
  } else {
    for (ui::Text* t : {NameText, RankText, LevelText, ScoreText, Player1Text, Coach1Text, Judge1Text, UnionText,
                        EnvirText, Player2Text, Coach2Text, Judge2Text})
      t->SetText("");
  }
  // Rows are drawn through the raw pointers in rows_, so the people must stay alive while the list
  // can ask for rows.
  list_->Show(rows_.size(), [this](Object* row, std::size_t i) {
    row->SetName("Item" + std::to_string(i));
    ShowData(row, *rows_[i].figure, *rows_[i].kind);
  });
}

// The name carries the kind in brackets, which tells the three groups apart in the one list.
void Cntry2Control::ShowData(Object* row, const FigureData& f, const std::string& kind) {
  assoc::FillInfoRow(row, screen::HeadSprite(f.Icon()),
                     {{"Name", DescribeTool::GetNameDesc(f.Name()) + "(" + kind + ")"},
                      {"Info", screen::InfoLine(f)},
                      {"Ability", screen::AbilityLine(f)},
                      {"Level", screen::LevelLine(f)}});
  const int id = f.ID();
  // The profile screen depends on the figure's type. The handler keeps only this pointer, so
  // ProfileOf has to return text that lasts, such as a literal.
  const char* profile = assoc::ProfileOf(f.Type());
  kit::OnClick(row, [profile, id] { FormRegistry::Instance().Open(profile, assoc::DataParam(id)); });
}

void Cntry2Control::OnHistClick() { FormRegistry::Instance().Open("CntryHistory", assoc::DataParam(data)); }
