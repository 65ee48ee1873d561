/*
 * Shows one profile card for three kinds of person. Each subclass's Build passes its kind and node
 * names to BuildProfile, which lays out the shared card and stores the kind. OnOpen finds the
 * person by that kind and the id from the parameters, blanks the lines, fills the common ones and
 * leaves the rest to the virtual ShowKind, which ends by drawing the radar through ShowRadar. The
 * note rows look the person up again when they are filled. The card only reads the world's data.
 */
#include "screens/people/FigureProfile.h"

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "shell/ChartManager.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/club/ClubData.h"
#include "world/club/ClubMgr.h"
#include "world/people/CoachData.h"
#include "world/people/JudgeData.h"
#include "world/people/PlayerData.h"
#include "world/union/CntryData.h"

namespace ui = engine::ui;

namespace {
constexpr float kNoteH = 96;
}

// Lays out the card for all three kinds. The downcast needs a form derived from FigureProfile,
// which each Build here supplies. The kind stored here decides how OnOpen reads an id and which
// casts in ShowKind hold, so it must match the subclass. A null line1 or line2 leaves out that
// line and keeps its pointer null.
void FigureProfile::BuildProfile(FormControl* form, int kind, const char* kind_name, const char* line1,
                                 const char* line2, const char* cntry_name) {
  auto* s = static_cast<FigureProfile*>(form);
  s->kind_ = kind;
  engine::Ref<FigureProfile> self(s);
  screen::Panel p = screen::BuildPanel(s->object(), 1180 - 88 - 112, true, {{"CloseButton", kit::Tone::Neutral}},
                                       "NameText");
  s->NameText = p.title;
  const float w = kit::kPanelWidth;
  s->IconImage = screen::Picture(p.content, "IconImage", kit::kMargin, 16, 128, 128);
  const float x = kit::kMargin + 128 + 24;
  const float tw = w - x - kit::kMargin;
  s->KindText = screen::Label(p.content, kind_name, x, 16, tw, 36, kit::type::Body);
  s->LevelText = screen::Label(p.content, "LevelText", x, 56, tw, 36, kit::type::Body, kit::colors::Honours, ui::TextAlign::Left);
  s->AbilityText = screen::Label(p.content, "AbilityText", x, 96, tw, 36, kit::type::Body);
  const float lw = w - 2 * kit::kMargin;
  s->BirthText = screen::Label(p.content, "BirthText", kit::kMargin, 160, lw, 40, kit::type::Info, kit::colors::TextSecondary, ui::TextAlign::Left);
  s->CntryText = screen::Label(p.content, cntry_name, kit::kMargin, 200, lw, 40, kit::type::Info, kit::colors::TextSecondary, ui::TextAlign::Left);
  if (line1) s->Line1Text = screen::Label(p.content, line1, kit::kMargin, 240, lw, 40, kit::type::Info);
  if (line2) s->Line2Text = screen::Label(p.content, line2, kit::kMargin, 280, lw, 40, kit::type::Info);
  engine::Object* chart = kit::Node("PropChart", p.content, (w - 380) / 2, 328, 380, 340);
  s->PropChart = chart->AddComponent<ui::RadarChart>();
  // The chart above ends at 668 (328 + 340), so the notes start 12 below it and take the remaining
  // height of the content.
  const float top = 680;
  s->NoteText = kit::Node("NoteText", p.content, 0, top, w, p.content_h - top);
  // The width is captured by value, so the row builder does not depend on this function's locals
  // if the list calls it later.
  kit::ListView::Build(s->NoteText, "List", kNoteH, [w](engine::Object* row) {
    kit::Place(row, 0, 0, w, kNoteH);
    screen::Label(row, "Text", kit::kMargin, 4, w - 2 * kit::kMargin, kNoteH - 8, kit::type::Smallest);
  });
  engine::Object* close = p.actions[0];
  s->CloseText = close->Find("Text")->GetComponent<ui::Text>();
  screen::Bind(close, [self] {
    if (self) self->Close();
  });
}

void FigureProfile::OnInit() { screen::SetText(CloseText, LanguageTool::Get("EmptyClose")); }

void FigureProfile::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", 0);
  ChiefData* chief = screen::Chief();
  const FigureData* f = chief ? screen::FigureOf(*chief, kind_, data) : nullptr;
  auto* notes = NoteText->Find("List")->GetComponent<kit::ListView>();
  // Blanked before the lookup is judged, so neither a missing person nor a line that is not
  // refilled shows old text. On a referee's card Line1Text and Line2Text are null, so SetText has
  // to accept a null target.
  for (ui::Text* t : {NameText, KindText, LevelText, AbilityText, BirthText, CntryText, Line1Text, Line2Text}) {
    screen::SetText(t, std::string());
  }
  if (!f) {
    engine::Log::Error("\"" + object()->name() + "\" names person " + std::to_string(data) + ", who does not exist");
    IconImage->sprite = "Sprite/unknown";
    PropChart->model.ClearIndicators();
    // With zero rows there is nothing to fill, hence the null filler; this also removes the notes
    // of a person shown before.
    notes->Show(0, nullptr);
    return;
  }
  screen::SetText(NameText, DescribeTool::GetNameDesc(f->Name()));
  IconImage->sprite = screen::HeadSprite(f->Icon());
  screen::SetText(LevelText, screen::LevelLine(*f));
  screen::SetText(AbilityText, screen::AbilityLine(*f));
  screen::SetText(BirthText, screen::BirthLine(*f));
  ShowKind(*f);
  // The filler gets copies of the kind and id instead of the person's pointer, because rows can be
  // filled after OnOpen has returned. Each fill repeats the lookup and skips the row if the person
  // is gone.
  const int kind = kind_;
  const int id = data;
  notes->Show(f->Notes().size(), [kind, id](engine::Object* row, std::size_t index) {
    ChiefData* chief = screen::Chief();
    const FigureData* f = chief ? screen::FigureOf(*chief, kind, id) : nullptr;
    if (!f) return;
    const auto& list = f->Notes();
    // Reads the list backwards to put the newest note on top: of 10 notes, row 0 shows list[9] and
    // row 9 shows list[0].
    screen::SetText(row, "Text", list[list.size() - 1 - index].ToString());
  });
}

// The keys must be in property order, since keys[i] captions property i + 1. Names and values are
// built in one loop so that they stay paired: a value of 60 stands both in the caption, as "(60)",
// and at the same index of the values.
void FigureProfile::ShowRadar(const FigureData& f, const char* const keys[5]) {
  std::vector<std::string> names;
  std::vector<std::int32_t> values;
  for (int i = 0; i < 5; ++i) {
    const int v = NumTool::ToInt(f.GetProp(i + 1));
    values.push_back(v);
    names.push_back(LanguageTool::Get(keys[i]) + "(" + std::to_string(v) + ")");
  }
  ChartManager::InitRadar(*PropChart, names);
  ChartManager::SetRadar(*PropChart, values);
}

// Static and independent of an open card, so other screens can use it. The post's main type
// decides whether its ident is looked up among the associations or the clubs; a holder that is not
// found leaves an empty name in the sentence. The team's name follows the formatted text.
std::string FigureProfile::TeachLine(const CoachData& coach, const std::string& before) {
  const ::TeachData& t = coach.TeachData();
  const TeamKind* team = ConfManager::Instance().TeamKind1s.Find(t.Kind());
  const std::string team_name = team ? LanguageTool::Get(team->name) : std::string();
  ChiefData* chief = screen::Chief();
  switch (t.Main()) {
    case TeamMainCntry: {
      const CntryData* c = chief ? chief->CntryMgr().GetData(t.Ident()) : nullptr;
      // An association's name is a language key, while a club's name below goes through
      // GetNameDesc; the two are not interchangeable.
      return screen::Format("TeachTeam", {c ? LanguageTool::Get(c->Name()) : std::string()}) + team_name;
    }
    case TeamMainClub: {
      const ClubData* c = chief ? chief->ClubMgr().GetData(t.Ident()) : nullptr;
      return screen::Format("TeachTeam", {c ? DescribeTool::GetNameDesc(c->Name()) : std::string()}) + team_name;
    }
    case TeamMainNone:
      return LanguageTool::Get("NoneTeach");
    default:
      // A post of no known kind (a damaged save): nothing stale is left standing.
      (void)before;
      return std::string();
  }
}

FormControl* PlayerControl::Build(engine::Object* parent) {
  auto* s = BuildForm<PlayerControl>(parent, "PlayerControl");
  // The position, price and club of a player take the places that a coach uses for his kind, post
  // and formation.
  BuildProfile(s, FigureKindPlayer, "PlaceText", "PriceText", "ClubText", "CntryText");
  return s;
}

void PlayerControl::ShowKind(const FigureData& f) {
  // The cast holds because BuildProfile stored the player kind and OnOpen looked the person up by
  // it.
  const auto& p = static_cast<const PlayerData&>(f);
  screen::SetText(KindText, screen::KindText(p));
  screen::SetText(Line1Text, screen::LabelValue("PriceDesc", screen::Money(p.Price(), 0)));
  const ClubData* club = p.ClubData();
  screen::SetText(Line2Text, club ? screen::Format("ServeClub", {DescribeTool::GetNameDesc(club->Name())})
                               : LanguageTool::Get("ServeNone"));
  std::string cntry = p.CntryData() ? LanguageTool::Get(p.CntryData()->Name()) : std::string();
  // A second country follows in brackets: a player of Brazil whose second country is Italy reads
  // "Brazil(Italy)". Without one there are no brackets.
  if (const CntryData* other = p.OtherData()) cntry += "(" + LanguageTool::Get(other->Name()) + ")";
  screen::SetText(CntryText, cntry);
  static const char* const kKeys[5] = {"AttackDesc", "DefendDesc", "PhysicDesc", "SpiritDesc", "AmbitDesc"};
  ShowRadar(f, kKeys);
}

FormControl* CoachControl::Build(engine::Object* parent) {
  auto* s = BuildForm<CoachControl>(parent, "CoachControl");
  BuildProfile(s, FigureKindCoach, "KindText", "TeachText", "FormaText", "NativeText");
  return s;
}

void CoachControl::ShowKind(const FigureData& f) {
  const auto& c = static_cast<const CoachData&>(f);
  screen::SetText(KindText, screen::KindText(c) + LanguageTool::Get("CoachDesc"));
  screen::SetText(Line1Text, TeachLine(c, Line1Text->text()));
  screen::SetText(CntryText, screen::NativeLine(c));
  const FormaItem* forma = ConfManager::Instance().FormaItems.Find(c.Forma());
  // An unknown formation leaves an empty name in the sentence. The formation's name is used as it
  // stands, unlike the team name in TeachLine, which is a language key.
  screen::SetText(Line2Text, screen::Format("AdeptForma", {forma ? forma->name : std::string()}));
  static const char* const kKeys[5] = {"AttackDesc", "DefendDesc", "FosterDesc", "AdminDesc", "AmbitDesc"};
  ShowRadar(f, kKeys);
}

FormControl* JudgeControl::Build(engine::Object* parent) {
  auto* s = BuildForm<JudgeControl>(parent, "JudgeControl");
  // The two nulls mean that a referee's card has no extra lines, so its ShowKind must leave
  // Line1Text and Line2Text alone.
  BuildProfile(s, FigureKindJudge, "KindText", nullptr, nullptr, "NativeText");
  return s;
}

void JudgeControl::ShowKind(const FigureData& f) {
  screen::SetText(KindText, screen::KindText(f) + LanguageTool::Get("JudgeDesc"));
  screen::SetText(CntryText, screen::NativeLine(f));
  static const char* const kKeys[5] = {"RegulaDesc", "DecideDesc", "GovernDesc", "MoralDesc", "AmbitDesc"};
  ShowRadar(f, kKeys);
}
