#include "screens/cntry/Cntry1Control.h"

#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "framework/ButtonEx.h"
#include "framework/TransformEx.h"
#include "screens/assoc/AssocText.h"
#include "screens/assoc/Parts.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/people/FigureData.h"
#include "world/season/ops/UnionOprt.h"
#include "world/union/CntryData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kRowHeight = 176;

enum OprtId { OprtEnvir = 1, OprtPlayer = 2, OprtCoach = 3, OprtJudge = 4 };

// The standard kind an operation raises (0 for any other operation).
int StdKind(int id) {
  switch (id) {
    case OprtPlayer: return FigureKindPlayer;
    case OprtCoach: return FigureKindCoach;
    case OprtJudge: return FigureKindJudge;
    default: return 0;
  }
}

int StdValue(const CntryData& c, int kind) {
  switch (kind) {
    case FigureKindPlayer: return c.StdPlayer();
    case FigureKindCoach: return c.StdCoach();
    case FigureKindJudge: return c.StdJudge();
    default: return 0;
  }
}

ui::Text* TextAt(Object* row, std::string_view path) {
  Object* n = row->Find(path);
  return n ? n->GetComponent<ui::Text>() : nullptr;
}

void BuildRow(Object* row) {
  const float w = 640;
  parts::Picture(row, "Icon", 16, 16, 80, 80, "Sprite/unknown");
  parts::Label(row, "Name", 112, 12, 330, 32, 24);
  parts::Label(row, "Desc", 112, 46, 330, 54, 20, parts::kTextSub);
  parts::Label(row, "Ability", 112, 102, 330, 28, 20);
  parts::CostLine(row, "Cost", 112, 134, 330);
  parts::Press(row, "Oprt", w - 184, 52, 168, 72, parts::kPositive);
}

FormRegistrar reg("Cntry1Control", [](Object* parent) -> FormControl* {
  auto* form = BuildForm<Cntry1Control>(parent, "Cntry1Control");
  form->Build();
  return form;
});

}  // namespace

void Cntry1Control::Build() {
  parts::Panel p = parts::BuildPanel(this, 1180, true);
  NameText = p.title;
  NameText->object()->SetName("NameText");
  Object* c = p.content;
  const float lw = 310, rx = 350;
  RankText = parts::Label(c, "RankText", 20, 16, lw, 40, 24);
  LevelText = parts::Label(c, "LevelText", rx, 16, lw, 40, 24);
  ScoreText = parts::Label(c, "ScoreText", 20, 56, lw, 40, 24);
  UnionText = parts::Label(c, "UnionText", rx, 56, lw, 40, 24);
  PlayersText = parts::Label(c, "PlayersText", 20, 96, lw, 40, 24, parts::kTextSub);
  CoachsText = parts::Label(c, "CoachsText", rx, 96, lw, 40, 24, parts::kTextSub);
  JudgesText = parts::Label(c, "JudgesText", 20, 136, lw, 40, 24, parts::kTextSub);
  IconImage = parts::Picture(c, "IconImage", 600, 132, 48, 48, "Sprite/cntry");

  CityBtn = parts::Press(c, "CityBtn", 20, 192, 200, 72, parts::kNeutral);
  HistBtn = parts::Press(c, "HistBtn", 240, 192, 200, 72, parts::kNeutral);
  SponsBtn = parts::Press(c, "SponsBtn", 460, 192, 200, 72, parts::kNeutral);
  CityText = parts::PressText(CityBtn);
  HistText = parts::PressText(HistBtn);
  SponsText = parts::PressText(SponsBtn);
  // The ground button does nothing in this game; it is kept, hidden.
  FieldBtn = parts::Press(c, "FieldBtn", 20, 192, 72, 72, parts::kNeutral);
  FieldBtn->object()->SetActive(false);
  ButtonEx::Setup(CityBtn, [this] { OnCityClick(); });
  ButtonEx::Setup(HistBtn, [this] { OnHistClick(); });
  ButtonEx::Setup(SponsBtn, [this] { OnSponsClick(); });
  ButtonEx::Setup(FieldBtn, [this] { OnFieldClick(); });

  ItemPanel = parts::List(c, "ItemPanel", 20, 280, 640, p.content_height - 288);
  parts::Template(ItemPanel, kRowHeight, BuildRow);

  ui::Button* close = parts::Press(p.actions, "CloseBtn2", 20, 16, 640, 80, parts::kNeutral);
  CloseText = parts::PressText(close);
  ButtonEx::Setup(close, [this] { Close(); });
}

void Cntry1Control::OnInit() {
  CityText->SetText(Get("CityDesc"));
  HistText->SetText(Get("HistDesc"));
  SponsText->SetText(Get("SponsDesc"));
  CloseText->SetText(Get("EmptyClose"));
}

CntryData* Cntry1Control::Cntry() const { return data >= 0 ? assoc::Root().CntryMgr().GetData(data) : nullptr; }

void Cntry1Control::OnOpen() {
  data = assoc::ParamInt(show_param, "data").value_or(-1);
  const CntryData* c = Cntry();
  TransformEx::HideChilds(ItemPanel);
  if (!c) {
    for (ui::Text* t : {NameText, RankText, LevelText, ScoreText, PlayersText, CoachsText, JudgesText, UnionText})
      t->SetText("");
    parts::StackRows(ItemPanel, kRowHeight);
    return;
  }
  const auto& conf = ConfManager::Instance();
  NameText->SetText(Get(c->Name()));
  RankText->SetText(Get("WorldRank") + ":" + std::to_string(c->Rank()));
  LevelText->SetText(assoc::RowName(conf.CntryLevels, c->Level()) + "(" + std::to_string(c->Impact()) + ")");
  ScoreText->SetText(Get("ScoreDesc") + ":" + std::to_string(c->Score()));
  PlayersText->SetText(Get("RegPlayer") + ":" + assoc::Amount(c->RegPlayer()));
  CoachsText->SetText(Get("RegCoach") + ":" + assoc::Amount(c->RegCoach()));
  JudgesText->SetText(Get("RegJudge") + ":" + assoc::Amount(c->RegJudge()));
  UnionText->SetText(assoc::RowName(conf.UnionItems, c->ContUnion()));
  int i = 0;
  for (const auto& [id, op] : conf.CntryOprts) {
    if (Object* row = TransformEx::GetChildEx(ItemPanel, i++, 0)) ShowData(row, op);
  }
  parts::StackRows(ItemPanel, kRowHeight);
}

void Cntry1Control::ShowData(Object* row, const CntryOprt& op) {
  CntryData* c = Cntry();
  if (!c) return;
  TextAt(row, "Name")->SetText(Get(op.name));
  TextAt(row, "Desc")->SetText(Get(op.desc));
  row->Find("Icon/Image")->GetComponent<ui::Image>()->sprite = "Sprite/" + op.icon;
  ui::Text* ability = TextAt(row, "Ability");
  Object* cost = row->Find("Cost");
  Object* money_icon = cost->Find("Image1");
  Object* power_icon = cost->Find("Image2");
  ui::Text* money = TextAt(cost, "Money");
  ui::Text* power = TextAt(cost, "Power");
  auto* oprt = row->Find("Oprt")->GetComponent<ui::Button>();
  ui::Text* oprt_text = parts::PressText(oprt);
  const CntryOprt* op_row = &op;
  const auto bind = [this, row, op_row, oprt, oprt_text](bool open) {
    parts::SetInteractable(oprt, open, parts::kPositive);
    oprt_text->SetText(Get(open ? "ExecDesc" : "AlreadyFull"));
    // Bound even when full: a press that gets through anyway is refused by the step.
    ButtonEx::Setup(oprt, [this, row, op_row] { OnOprtClick(row, *op_row); });
  };
  cost->SetActive(true);
  oprt->object()->SetActive(true);
  if (op.id == OprtEnvir) {
    ability->SetText(Get("CurrentDesc") + ":" + std::to_string(c->EnvIndex()));
    money_icon->SetActive(false);
    money->SetText("");
    power_icon->SetActive(true);
    const CntryEnvir* e = ConfManager::Instance().CntryEnvirs.Find(c->EnvIndex());
    const bool open = e && e->up_next >= 0;
    power->SetText(open ? assoc::Amount(e->cost_power) : "0");
    bind(open);
  } else if (const int kind = StdKind(op.id)) {
    if (op.id == OprtPlayer) TextAt(row, "Desc")->SetText(DescribeTool::Format(Get(op.desc), {Get(c->KindName())}));
    const int v = StdValue(*c, kind);
    ability->SetText(Get("CurrentDesc") + ":" + std::to_string(v));
    money_icon->SetActive(true);
    power_icon->SetActive(true);
    std::int64_t m = 0;
    int pw = 0;
    const bool open = v < 100;
    if (open) UnionOprt::FigureUpCost(kind, v + 1, m, pw);
    money->SetText(open ? assoc::Amount(m) : "0");
    power->SetText(open ? assoc::Amount(pw) : "0");
    bind(open);
  } else {
    // An operation this game does not know: its name, text and picture only.
    ability->SetText("");
    cost->SetActive(false);
    oprt->object()->SetActive(false);
    ButtonEx::Clear(oprt);
  }
  parts::RowLayout(cost);
}

ErrorType Cntry1Control::Step(CntryData& cntry, int id) {
  if (id == OprtEnvir) return UnionOprt::UpEnvir(cntry);
  const int kind = StdKind(id);
  if (kind == 0) return ErrorType::Success;
  const int v = StdValue(cntry, kind);
  if (v >= 100) return ErrorType::Limit;
  std::int64_t money = 0;
  int power = 0;
  UnionOprt::FigureUpCost(kind, v + 1, money, power);  // false (and 0, 0) for the step to 100
  if (cntry.Money() < money) return ErrorType::NoMoney;
  if (cntry.Power() < power) return ErrorType::NoPower;
  cntry.AddPower(-power);
  cntry.AddMoney(-money);
  switch (kind) {
    case FigureKindPlayer: UnionOprt::UpdPlayer(cntry, v + 1); break;
    case FigureKindCoach: UnionOprt::UpdCoach(cntry, v + 1); break;
    default: UnionOprt::UpdJudge(cntry, v + 1); break;
  }
  return ErrorType::Success;
}

void Cntry1Control::OnOprtClick(Object* row, const CntryOprt& op) {
  CntryData* c = Cntry();
  if (!c) return;
  const ErrorType code = Step(*c, op.id);
  if (code != ErrorType::Success) {
    assoc::Toast(DescribeTool::GetErrorDesc(code));
    return;
  }
  ShowData(row, op);
}

void Cntry1Control::OnCityClick() { FormRegistry::Instance().Open("CitysControl", assoc::DataParam(data)); }
void Cntry1Control::OnHistClick() { FormRegistry::Instance().Open("CntryHistory", assoc::DataParam(data)); }
void Cntry1Control::OnSponsClick() { FormRegistry::Instance().Open("SponssControl", nullptr); }
// The association's ground is looked up and nothing is shown.
void Cntry1Control::OnFieldClick() {
  if (const CntryData* c = Cntry()) (void)c->FieldData();
}
