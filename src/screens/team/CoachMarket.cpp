/*
 * Three forms that hire and dismiss a national team's coach. CoachRecruit lists the candidates; a
 * row's button opens CoachEmploy, which shows the terms and hires through CoachDeal, while a press
 * on the row itself opens "CoachControl". The callback given with CoachEmploy closes the market
 * once the team has a coach. CoachDismiss works apart from these two and ends a contract. The
 * forms hold ids and look up the coach and the association each time they need them.
 */
#include "screens/team/CoachMarket.h"

#include <algorithm>

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "screens/people/FigureProfile.h"
#include "screens/people/PeopleRow.h"
#include "screens/team/CoachDeal.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/people/CoachData.h"
#include "world/people/CoachMgr.h"
#include "world/team/TeamData.h"
#include "world/team/TeamMgr.h"
#include "world/union/CntryData.h"

namespace ui = engine::ui;

namespace {

// Gives null when there is no chief; callers test the result, so that case and a failed lookup are
// handled in one place.
CoachData* Coach(int id) {
  ChiefData* chief = screen::Chief();
  return chief ? chief->CoachMgr().GetData(id) : nullptr;
}

CntryData* Cntry(int id) {
  ChiefData* chief = screen::Chief();
  return chief ? chief->CntryMgr().GetData(id) : nullptr;
}

// "YearWage": the wage, or "-" when the team's standard gives none.
std::string WageLine(const CoachDeal& d) {
  // Terms sets the wage to 0 for a coach who is not hireable, so printing the number would make
  // him look free of charge.
  return screen::LabelValue("YearWage", d.hireable ? screen::Money(d.wage) : std::string("-"));
}

// The head and four lines beside and below it; the action bar holds one button.
struct Sheet {
  screen::Panel panel;
  ui::Image* icon = nullptr;
  std::vector<ui::Text*> lines;
};
// The first three names stand beside the picture, 44 apart, with tops at 24, 68 and 112. Later
// ones start at the left margin below the picture, which ends at 24 + 128 = 152: index 3 has its
// top at 176, index 4 would have 224. The texts come back in the order of names, and the callers
// rely on that when they assign them by index.
Sheet BuildSheet(engine::Object* root, float content_h, const char* button, kit::Tone tone,
                 const std::vector<const char*>& names) {
  Sheet s;
  s.panel = screen::BuildPanel(root, content_h, true, {{button, tone}}, "NameText");
  s.icon = screen::Picture(s.panel.content, "IconImage", kit::kMargin, 24, 128, 128);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool beside = i < 3;
    const float x = beside ? kit::kMargin + 128 + 24 : kit::kMargin;
    const float top = beside ? 24 + 44.0f * static_cast<float>(i) : 176 + 48.0f * static_cast<float>(i - 3);
    s.lines.push_back(screen::Label(s.panel.content, names[i], x, top, kit::kPanelWidth - x - kit::kMargin, 40,
                                    beside ? kit::type::Body : kit::type::Info,
                                    beside ? kit::colors::TextPrimary : kit::colors::TextSecondary));
  }
  return s;
}

}  // namespace

// ---- the market

FormControl* CoachRecruit::Build(engine::Object* parent) {
  auto* s = BuildForm<CoachRecruit>(parent, "CoachRecruit");
  screen::Panel p = screen::BuildPanel(s->object(), 1180 - 88, true, {});
  s->TitleText = p.title;
  const float w = kit::kPanelWidth;
  s->ItemPanel = kit::Node("ItemPanel", p.content, 0, 0, w, p.content_h);
  // The width is captured by value because the list may call the row builder after Build has
  // returned and its locals are gone.
  s->list_ = kit::ListView::Build(s->ItemPanel, "List", screen::kPeopleRowH,
                                  [w](engine::Object* row) { screen::BuildPeopleRow(row, w, "Price", true); });
  return s;
}

void CoachRecruit::OnInit() {
  screen::SetText(TitleText, LanguageTool::Get("RecruitDesc") + LanguageTool::Get("MainCoach"));
  list_->SetEmptyText(LanguageTool::Get("EmptyDesc3"));
}

void CoachRecruit::OnOpen() {
  cntry = screen::ArgInt(show_param.get(), "data", 0);
  team = screen::ArgInt(show_param.get(), "team", 0);
  ShowData();
}

void CoachRecruit::ShowData() {
  list_ids_.clear();
  ChiefData* chief = screen::Chief();
  // Without a chief the list is just empty; only an unknown association while a chief exists is
  // logged as an error.
  if (chief && !Cntry(cntry)) {
    engine::Log::Error("\"CoachRecruit\" names association " + std::to_string(cntry) + ", which does not exist");
  }
  if (chief && Cntry(cntry)) {
    std::vector<const CoachData*> coaches;
    coaches.reserve(chief->CoachMgr().Datas().Size());
    for (const auto& [id, c] : chief->CoachMgr().Datas()) {
      const ::TeachData& post = c->TeachData();
      // The association's own national coaches are not on its market, whatever the team.
      if (post.Main() == TeamMainCntry && post.Ident() == cntry) continue;
      // Coaches under contract with a club or another association are listed too; for them
      // CoachDeal::Terms adds a break fee.
      coaches.push_back(c.get());
    }
    // Highest Impact first; coaches with equal values keep the registry's order.
    std::stable_sort(coaches.begin(), coaches.end(),
                     [](const CoachData* a, const CoachData* b) { return a->Impact() > b->Impact(); });
    list_ids_.reserve(coaches.size());
    // Ids are stored instead of pointers, so a row drawn later looks its coach up again and turns
    // blank if he is gone.
    for (const CoachData* c : coaches) list_ids_.push_back(c->ID());
  }
  engine::Ref<CoachRecruit> self(this);
  list_->Show(list_ids_.size(), [self](engine::Object* row, std::size_t index) {
    if (self) self->ShowRow(row, index);
  });
}

void CoachRecruit::ShowRow(engine::Object* row, std::size_t index) {
  // An index past the end becomes id 0 instead of reading outside the vector.
  const int id = index < list_ids_.size() ? list_ids_[index] : 0;
  const CoachData* c = Coach(id);
  const CntryData* n = Cntry(cntry);
  if (!c || !n) {
    screen::BlankPeopleRow(row, index);
    // The press handler has to go along with the texts, or a row that showed a coach before would
    // still open him.
    screen::Bind(row, nullptr);
    return;
  }
  // The wage depends on the hiring association and the team's kind, so the same coach can show
  // another figure on another team's market.
  screen::FillPeopleRow(row, index, *c, WageLine(CoachDeal::Terms(*c, *n, team)));
  screen::SetOprt(row, LanguageTool::Get("EmployDesc"));
  engine::Ref<CoachRecruit> self(this);
  // The button gets a handler of its own, separate from the row's: one leads to the hire, the
  // other to the coach's own form.
  screen::Bind(row->FindChild("Oprt"), [self, id] {
    if (self) self->OnEmployClick(id);
  });
  screen::Bind(row, [id] {
    auto param = JsonObject::Make();
    param->Set("data", id);
    FormRegistry::Instance().Open("CoachControl", std::move(param));
  });
}

void CoachRecruit::OnEmployClick(int coach) {
  auto param = JsonObject::Make();
  // For CoachEmploy "data" is the coach. In this form's own parameters it was the association,
  // which is passed on as "cntry".
  param->Set("data", coach);
  param->Set("cntry", cntry);
  param->Set("team", team);
  engine::Ref<CoachRecruit> self(this);
  // If the player backs out, the team still has no coach and the market stays open for another
  // choice. This test takes for granted that the post was vacant when the market opened, as it is
  // when TeamsControl offers recruiting.
  FormRegistry::Instance().Open("CoachEmploy", std::move(param), [self] {
    if (!self) return;
    const CntryData* n = Cntry(self->cntry);
    const TeamData* t = n ? n->TeamMgr().GetData(self->team) : nullptr;
    if (t && t->CoachData()) self->Close();
  });
}

// ---- one coach's terms

FormControl* CoachEmploy::Build(engine::Object* parent) {
  auto* s = BuildForm<CoachEmploy>(parent, "CoachEmploy");
  Sheet sh = BuildSheet(s->object(), 296, "EmployBtn", kit::Tone::Positive,
                        {"InfoText", "AbilityText", "TeachText", "TipsText"});
  s->NameText = sh.panel.title;
  s->IconImage = sh.icon;
  s->InfoText = sh.lines[0];
  s->AbilityText = sh.lines[1];
  s->TeachText = sh.lines[2];
  s->TipsText = sh.lines[3];
  engine::Object* content = sh.panel.content;
  // The cost line starts below the fourth text, which spans 176 to 216.
  const float top = 240;
  s->CostText = screen::Label(content, "CostText", kit::kMargin, top + 4, 120, 32, kit::type::Body,
                              kit::colors::TextSecondary);
  s->CostForm = kit::CostLine(content, "CostForm", kit::kMargin + 128, top, kit::kPanelWidth - 2 * kit::kMargin - 128);
  s->MoneyText = kit::TextOf(s->CostForm->FindChild("Money"));
  engine::Object* button = sh.panel.actions[0];
  s->EmployText = kit::TextOf(button);
  engine::Ref<CoachEmploy> self(s);
  screen::Bind(button, [self] {
    if (self) self->OnEmployClick();
  });
  return s;
}

void CoachEmploy::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", 0);
  cntry = screen::ArgInt(show_param.get(), "cntry", 0);
  team = screen::ArgInt(show_param.get(), "team", 0);
  screen::SetText(CostText, LanguageTool::Get("CostDesc") + ":");
  screen::SetText(EmployText, LanguageTool::Get("EmployDesc"));
  // All texts are emptied first, so the early return below leaves nothing of a coach shown
  // earlier.
  for (ui::Text* t : {NameText, InfoText, AbilityText, TeachText, TipsText}) screen::SetText(t, std::string());
  const CoachData* c = Coach(data);
  const CntryData* n = Cntry(cntry);
  if (!c || !n) {
    engine::Log::Error("\"CoachEmploy\" names coach " + std::to_string(data) + " of association " +
                       std::to_string(cntry) + ", one of which does not exist");
    kit::SetCost(CostForm, std::string(), std::string());
    IconImage->sprite = "Sprite/unknown";
    return;
  }
  screen::SetText(NameText, DescribeTool::GetNameDesc(c->Name()));
  screen::SetText(InfoText, screen::InfoLine(*c));
  screen::SetText(AbilityText, screen::AbilityLine(*c));
  screen::SetText(TeachText, FigureProfile::TeachLine(*c, std::string()));
  // These terms are for display only; the hire computes its own when the button is pressed.
  const CoachDeal d = CoachDeal::Terms(*c, *n, team);
  screen::SetText(TipsText, WageLine(d) + " " + screen::LabelValue("BreakFee", screen::Money(d.fee)));
  // When the coach is not hireable the total would be the break fee alone, since his wage is 0, so
  // "-" stands in its place.
  kit::SetCost(CostForm, d.hireable ? screen::Money(d.Total()) : std::string("-"), std::string());
  IconImage->sprite = screen::HeadSprite(c->Icon());
}

// Looks up the coach, the association and the team again, because they may have changed since
// OnOpen. If one is gone the form closes without a message; if Employ refuses, the reason is shown
// and the form stays open.
void CoachEmploy::OnEmployClick() {
  CoachData* c = Coach(data);
  CntryData* n = Cntry(cntry);
  TeamData* t = n ? n->TeamMgr().GetData(team) : nullptr;
  if (!c || !t) {
    Close();
    return;
  }
  const ErrorType result = CoachDeal::Employ(*c, *n, *t);
  if (result != ErrorType::Success) {
    screen::Toast(DescribeTool::GetErrorDesc(static_cast<int>(result)));
    return;
  }
  Close();
}

// ---- dismissal

FormControl* CoachDismiss::Build(engine::Object* parent) {
  auto* s = BuildForm<CoachDismiss>(parent, "CoachDismiss");
  // Without a cost line the content can be lower than in CoachEmploy: the fourth text ends at 216,
  // within the 232.
  Sheet sh = BuildSheet(s->object(), 232, "DismissBtn", kit::Tone::Negative,
                        {"InfoText", "AbilityText", "LevelText", "WageText"});
  s->NameText = sh.panel.title;
  s->IconImage = sh.icon;
  s->InfoText = sh.lines[0];
  s->AbilityText = sh.lines[1];
  s->LevelText = sh.lines[2];
  s->WageText = sh.lines[3];
  s->LevelText->color = kit::colors::Honours;
  engine::Object* button = sh.panel.actions[0];
  s->DismissText = kit::TextOf(button);
  engine::Ref<CoachDismiss> self(s);
  screen::Bind(button, [self] {
    if (self) self->OnDismissClick();
  });
  return s;
}

void CoachDismiss::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", 0);
  screen::SetText(DismissText, LanguageTool::Get("DismissDesc"));
  // Emptied before the lookup for the same reason as in CoachEmploy: an unknown coach must not
  // leave the former one's texts standing.
  for (ui::Text* t : {NameText, InfoText, AbilityText, LevelText, WageText}) screen::SetText(t, std::string());
  const CoachData* c = Coach(data);
  if (!c) {
    engine::Log::Error("\"CoachDismiss\" names coach " + std::to_string(data) + ", who does not exist");
    IconImage->sprite = "Sprite/unknown";
    return;
  }
  screen::SetText(NameText, DescribeTool::GetNameDesc(c->Name()));
  screen::SetText(InfoText, screen::InfoLine(*c));
  screen::SetText(AbilityText, screen::AbilityLine(*c));
  screen::SetText(LevelText, screen::LevelLine(*c));
  // This is the wage of his present contract, not the one CoachDeal::Terms would quote for a new
  // hire.
  screen::SetText(WageText, screen::LabelValue("YearWage", screen::Money(c->TeachData().Wage())));
  IconImage->sprite = screen::HeadSprite(c->Icon());
}

// Acts at once, with no further question, and closes even if the coach is no longer found. DoLeave
// is the same call that CoachDeal::Employ uses to free an occupied team.
void CoachDismiss::OnDismissClick() {
  if (CoachData* c = Coach(data)) c->DoLeave();
  Close();
}
