/*
 * Runs two award screens: a ceremony showing the latest winners in three places, and a history
 * table with one row per award entry. Both take the "union" and "award" ids from show_param and
 * find the award through FindAward; the ceremony's right button passes the same two ids on to the
 * history. Entries are read with the newest at the back of Infos(), so the ceremony takes the last
 * one and the history counts backwards from it. Missing awards, clubs or people leave blank texts.
 */
#include "screens/award/AwardGive.h"

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "framework/ButtonEx.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/TableRow.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/FigureData.h"
#include "world/record/GAwardData.h"
#include "world/union/CntryData.h"
#include "world/union/UnionData.h"
#include "world/union/UnionMgr.h"

namespace ui = engine::ui;

namespace {

// Kinds of winner. The range tests in ShowData and ShowRow need these values to stay consecutive,
// with the three kinds of person before kClub: ShowRow treats 1 to 3 as people and looks up 4 as a
// club.
enum { kPlayer = 1, kCoach = 2, kJudge = 3, kClub = 4 };

// Gives null when there is no chief or the association is unknown, so a non-null award also proves
// that screen::Chief() was there. The screens keep the two ids and ask again instead of holding
// the pointer.
const GAwardData* FindAward(int union_id, int award_id) {
  ChiefData* chief = screen::Chief();
  UnionData* u = chief ? chief->UnionMgr().GetData(union_id) : nullptr;
  return u ? u->Awards().Find(award_id) : nullptr;
}

// The winner's screen, by the award's kind.
void OpenWinner(int kind, int id) {
  auto param = JsonObject::Make();
  param->Set("data", id);
  // Whatever is not a player, coach or judge falls through to the club screen, so the caller has
  // to rule out unknown kinds first, as ShowData does.
  const char* screen = kind == kPlayer ? "PlayerControl" : kind == kCoach ? "CoachControl"
                                                         : kind == kJudge ? "JudgeControl"
                                                                          : "ClubControl";
  FormRegistry::Instance().Open(screen, std::move(param));
}

}  // namespace

FormControl* AwardGive::Build(engine::Object* parent) {
  auto* s = BuildForm<AwardGive>(parent, "AwardGive");
  // The order of the two entries matters: p.actions[0] and p.actions[1] are assigned to LeftButton
  // and RightButton by position below.
  screen::Panel p = screen::BuildPanel(s->object(), 600, true,
                                       {{"LeftButton", kit::Tone::Neutral}, {"RightButton", kit::Tone::Positive}});
  s->TitleText = p.title;
  s->TipsText = screen::Label(p.content, "TipsText", kit::kMargin, 16, kit::kPanelWidth - 2 * kit::kMargin, 72,
                           kit::type::Section, kit::colors::Honours, ui::TextAlign::Center);
  // First place in the middle and higher, second at the left, third at the right.
  const float xs[3] = {kit::kPanelWidth / 2 - 100, kit::kMargin + 8, kit::kPanelWidth - kit::kMargin - 8 - 200};
  const float ys[3] = {104, 200, 200};
  const float sizes[3] = {160, 128, 128};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    engine::Object* place = kit::Node("Place" + n, p.content, xs[i], ys[i], 200, 380);
    const float pic = sizes[i];
    // Centres the picture in the 200 wide place: 160 leaves 20 on each side, 128 leaves 36. The
    // texts below are offset from pic, so they move up with the smaller pictures.
    engine::Object* icon = kit::Node("Icon" + n + "Image", place, (200 - pic) / 2, 0, pic, pic);
    s->IconImage[i] = icon->AddComponent<ui::Image>();
    s->IconImage[i]->sprite = "Sprite/unknown";
    // The button sits on the picture's own object, so the picture itself is what the player
    // presses.
    s->IconButton[i] = icon->AddComponent<ui::Button>();
    // The rank number is written once here and Blank leaves it alone, so a place without a winner
    // still shows its 1, 2 or 3.
    screen::Label(place, "Rank", 0, pic + 8, 200, 40, kit::type::Section,
                  i == 0 ? kit::colors::Honours : kit::colors::TextSecondary, ui::TextAlign::Center)
        ->SetText(n);
    s->NameText[i] = screen::Label(place, "Name" + n + "Text", 0, pic + 52, 200, 64, kit::type::Body, kit::colors::TextPrimary, ui::TextAlign::Center);
    s->MarkText[i] = screen::Label(place, "Mark" + n + "Text", 0, pic + 120, 200, 40, kit::type::Info, kit::colors::TextSecondary, ui::TextAlign::Center);
  }
  s->LeftButton = p.actions[0];
  s->RightButton = p.actions[1];
  screen::Bind(s->LeftButton, s, &AwardGive::OnLeftClick);
  screen::Bind(s->RightButton, s, &AwardGive::OnRightClick);
  return s;
}

void AwardGive::OnInit() {
  screen::SetButton(LeftButton, LanguageTool::Get("CloseDesc"));
  screen::SetButton(RightButton, LanguageTool::Get("HistDesc"));
}

// Resets one place, 0 to 2, to the state of no winner. The button is cleared along with the texts,
// so that a place left unfilled does not lead to a winner shown before.
void AwardGive::Blank(int place) {
  screen::SetText(NameText[place], std::string());
  screen::SetText(MarkText[place], std::string());
  IconImage[place]->sprite = "Sprite/unknown";
  ButtonEx::Clear(IconButton[place]);
}

void AwardGive::OnOpen() {
  union_ = screen::ArgInt(show_param.get(), "union", 0);
  award_ = screen::ArgInt(show_param.get(), "award", 0);
  // Has to come before ShowData, which writes only the places it finds a winner for and relies on
  // the others being blank already.
  for (int i = 0; i < 3; ++i) Blank(i);
  const GAwardData* award = FindAward(union_, award_);
  if (!award) {
    // Without an award the screen stays open with empty texts and blank places, and the sound in
    // ShowData is not played.
    engine::Log::Error("\"AwardGive\" names award " + std::to_string(award_) + " of association " +
                       std::to_string(union_) + ", which does not exist");
    screen::SetText(TipsText, std::string());
    screen::SetText(TitleText, std::string());
    return;
  }
  ShowData(*award);
}

void AwardGive::ShowData(const GAwardData& award) {
  screen::SetText(TitleText, LanguageTool::Get(award.Name()));
  screen::SetText(TipsText, screen::Format("AwardGiveTip", {LanguageTool::Get(award.Name())}));
  // Not checked for null below: the award came from FindAward, which finds nothing without a
  // chief.
  ChiefData* chief = screen::Chief();
  const int kind = award.Kind();
  // The test for empty must come before back(), which needs at least one entry. An award with no
  // entries, or of another kind, keeps its title and tip over three blank places.
  if (!award.Infos().empty() && kind >= kPlayer && kind <= kClub) {
    const std::vector<int>& datas = award.Infos().back().Datas();
    // The position in Datas() is the place: ids {12, 7} fill the first and second, and the third
    // stays as Blank left it.
    for (int i = 0; i < 3 && i < static_cast<int>(datas.size()); ++i) {
      const int id = datas[static_cast<std::size_t>(i)];
      std::string name;
      int impact = 0;
      std::string sprite;
      if (kind == kClub) {
        const ClubData* club = chief->ClubMgr().GetData(id);
        // Skips just this place. If the second winner is gone, the third is still shown third and
        // does not move up.
        if (!club) continue;
        name = club->Name();
        impact = club->Impact();
        sprite = "Sprite/club";
      } else {
        const FigureData* f = screen::FigureOf(*chief, kind, id);
        if (!f) continue;
        name = f->Name();
        impact = f->Impact();
        sprite = screen::HeadSprite(f->Icon());
      }
      screen::SetText(NameText[i], DescribeTool::GetNameDesc(name));
      screen::SetText(MarkText[i], screen::LabelValue("ImpactDesc", impact));
      IconImage[i]->sprite = screen::SpriteOr(sprite);
      // Copies kind and id into the handler, because the press comes long after these loop
      // variables have ended.
      ButtonEx::Setup(IconButton[i], [kind, id] { OpenWinner(kind, id); });
    }
  }
  screen::PlayEffect("cheer2");
}

void AwardGive::OnRightClick() {
  auto param = JsonObject::Make();
  // Hands on the ids, not the award, so the history screen does its own lookup.
  param->Set("union", union_);
  param->Set("award", award_);
  FormRegistry::Instance().Open("AwardControl", std::move(param));
  Close();
}

FormControl* AwardControl::Build(engine::Object* parent) {
  auto* s = BuildForm<AwardControl>(parent, "AwardControl");
  screen::Panel p = screen::BuildPanel(s->object(), 1100 - 88, true, {});
  s->TitleText = p.title;
  const float w = kit::kPanelWidth;
  s->header_ = kit::Node("Header", p.content, 0, 0, w, 72);
  // The header and the row template need the same fractions, or the captions no longer stand over
  // their columns. They add up to the full width: 0.22 + 0.46 + 0.32 = 1.
  screen::BuildColumns(s->header_, w, {{"Year", 0.22f}, {"Name", 0.46f}, {"Cntry", 0.32f}}, kit::colors::TextSecondary);
  s->ItemPanel = kit::Node("ItemPanel", p.content, 0, 72, w, p.content_h - 72);
  kit::ListView::Build(s->ItemPanel, "List", 72, [w](engine::Object* row) {
    kit::Place(row, 0, 0, w, 72);
    screen::BuildColumns(row, w, {{"Year", 0.22f}, {"Name", 0.46f}, {"Cntry", 0.32f}}, kit::colors::TextPrimary);
  });
  // Covers the same area as the list, below the 72 high header; OnOpen switches it on when there
  // is nothing to list.
  s->EmptyText = screen::Label(p.content, "EmptyText", kit::kMargin, 72, w - 2 * kit::kMargin, p.content_h - 72,
                            kit::type::Body, kit::colors::TextSecondary, ui::TextAlign::Center);
  return s;
}

void AwardControl::OnInit() {
  screen::SetText(EmptyText, LanguageTool::Get("EmptyDesc1"));
  screen::SetText(header_, "Year", LanguageTool::Get("YearDesc"));
  screen::SetText(header_, "Name", LanguageTool::Get("NameDesc"));
  screen::SetText(header_, "Cntry", LanguageTool::Get("CntryDesc"));
}

void AwardControl::OnOpen() {
  union_ = screen::ArgInt(show_param.get(), "union", 0);
  award_ = screen::ArgInt(show_param.get(), "award", 0);
  const GAwardData* award = FindAward(union_, award_);
  screen::SetText(TitleText, award ? LanguageTool::Get(award->Name()) : std::string());
  // A missing award counts as one without entries: the title is empty, the list has no rows and
  // the empty text shows.
  const int count = award ? static_cast<int>(award->Infos().size()) : 0;
  EmptyText->object()->SetActive(count == 0);
  auto* list = ItemPanel->Find("List")->GetComponent<kit::ListView>();
  const int u = union_;
  const int a = award_;
  // Rows can be filled after OnOpen has returned, so the filler holds a Ref it tests before use
  // and finds the award again by its ids for each row.
  engine::Ref<AwardControl> self(this);
  list->Show(static_cast<std::size_t>(count), [self, u, a](engine::Object* row, std::size_t index) {
    const GAwardData* award = FindAward(u, a);
    if (self && award) self->ShowRow(row, *award, index);
  });
}

// Fills one row from the end of Infos(): with 5 entries, row 0 reads entry 4 and row 4 reads entry
// 0. The index must be below the number of entries, since the unsigned subtraction would wrap
// around otherwise.
void AwardControl::ShowRow(engine::Object* row, const GAwardData& award, std::size_t index) {
  // Newest year first.
  const GAwardInfo& e = award.Infos()[award.Infos().size() - 1 - index];
  screen::SetText(row, "Year", std::to_string(e.Date()));
  std::string name;
  std::string cntry;
  ChiefData* chief = screen::Chief();
  const int kind = award.Kind();
  if (!e.Datas().empty() && kind >= kPlayer && kind <= kJudge) {
    // Only the first id of the entry is used, so second and third places do not appear in the
    // history.
    if (const FigureData* f = screen::FigureOf(*chief, kind, e.Datas().front())) {
      name = DescribeTool::GetNameDesc(f->Name());
      cntry = f->CntryData() ? LanguageTool::Get(f->CntryData()->Name()) : std::string();
    }
  } else if (!e.Datas().empty() && kind == kClub) {
    if (const ClubData* c = chief->ClubMgr().GetData(e.Datas().front())) {
      name = DescribeTool::GetNameDesc(c->Name());
      cntry = c->UnionData() ? LanguageTool::Get(c->UnionData()->Name()) : std::string();
    }
  }
  // Written even when empty, so that a name from an earlier filling of the row does not remain.
  screen::SetText(row, "Name", name);
  screen::SetText(row, "Cntry", cntry);
}
