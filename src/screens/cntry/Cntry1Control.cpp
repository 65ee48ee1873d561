/*
 * Shows an association's standing and raises its environment and its three standards one step at a
 * time. OnOpen fills the texts and one row for each entry of the operation table; ShowData prices
 * the next step of a row. A press goes through OnOprtClick to Step, which checks, charges and
 * applies it, and after a success the pressed row is filled again. Price and charge of a standard
 * both ask UnionOprt::FigureUpCost for the current value plus one, so the two calls must change
 * together.
 */
#include "screens/cntry/Cntry1Control.h"

#include <string>

#include "config/ConfManager.h"
#include "config/DescribeTool.h"
#include "framework/TransformEx.h"
#include "screens/assoc/AssocText.h"
#include "screens/common/ScreenData.h"
#include "shell/FormRegistry.h"
#include "shell/Kit.h"
#include "world/ChiefData.h"
#include "world/people/FigureData.h"
#include "world/season/ops/UnionOprt.h"
#include "world/union/CntryData.h"

namespace {

namespace ui = engine::ui;
using engine::Object;
using assoc::Get;

constexpr float kRowHeight = 172;

// These values are compared with the ids in the operation table, so they must match its rows.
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

// ShowData and Step both read the current standard here, so the price shown and the price charged
// start from the same number. An unknown kind gives 0.
int StdValue(const CntryData& c, int kind) {
  switch (kind) {
    case FigureKindPlayer: return c.StdPlayer();
    case FigureKindCoach: return c.StdCoach();
    case FigureKindJudge: return c.StdJudge();
    default: return 0;
  }
}

// Null when the path does not exist or its node holds no text. ShowData uses the result without a
// test, so the names it passes must be the ones BuildRow creates.
ui::Text* TextAt(Object* row, std::string_view path) {
  Object* n = row->Find(path);
  return n ? n->GetComponent<ui::Text>() : nullptr;
}

void BuildRow(Object* row) {
  const float w = kit::kPanelWidth - 2 * kit::kMargin;
  kit::Place(row, 0, 0, w, kRowHeight);
  kit::Paint(row, kit::colors::RowOdd);
  kit::Picture(kit::Node("Icon", row, 16, 16, 80, 80), "");
  row->FindChild("Icon")->GetComponent<ui::Image>()->raycast_target = false;
  kit::Label(row, "Name", "", kit::type::Body, 112, 12, 330);
  kit::Label(row, "Desc", "", kit::type::Info, 112, 46, 330, 54, kit::colors::TextSecondary);
  kit::Label(row, "Ability", "", kit::type::Info, 112, 102, 330);
  kit::CostLine(row, "Cost", 112, 130, 330);
  // A width of 168 from w - 184 leaves 16 at the right edge, the same inset as the icon has on the
  // left.
  kit::ButtonNode(row, "Oprt", "", w - 184, 52, 168, 72, kit::Tone::Positive);
}

}  // namespace

FormControl* Cntry1Control::Build(Object* parent) {
  auto* form = BuildForm<Cntry1Control>(parent, "Cntry1Control");
  form->Layout();
  return form;
}

void Cntry1Control::Layout() {
  kit::Modal m = kit::BuildModal(object(), {.title = "", .content_height = 1000, .actions = {}, .closable = true});
  NameText = m.title;
  Object* c = m.content;
  const float lw = 310, lx = kit::kMargin, rx = 350, line = 40;
  const auto text = [c, line](const char* name, float left, float top, float w, engine::ui::Color color) {
    return kit::Label(c, name, "", kit::type::Body, left, top, w, line, color);
  };
  RankText = text("RankText", lx, 16, lw, kit::colors::TextPrimary);
  LevelText = text("LevelText", rx, 16, lw, kit::colors::TextPrimary);
  ScoreText = text("ScoreText", lx, 56, lw, kit::colors::TextPrimary);
  UnionText = text("UnionText", rx, 56, lw, kit::colors::TextPrimary);
  PlayersText = text("PlayersText", lx, 96, lw, kit::colors::TextSecondary);
  CoachsText = text("CoachsText", rx, 96, lw, kit::colors::TextSecondary);
  JudgesText = text("JudgesText", lx, 136, lw, kit::colors::TextSecondary);
  Object* icon = kit::Node("IconImage", c, 600, 132, 48, 48);
  IconImage = kit::Picture(icon, "Sprite/cntry");

  const auto button = [c](const char* name, float left) {
    return kit::ButtonNode(c, name, "", left, 192, 200, kit::kPressMin, kit::Tone::Neutral);
  };
  CityBtn = button("OnCityClick", 20);
  HistBtn = button("OnHistClick", 240);
  SponsBtn = button("OnSponsClick", 460);
  CityText = kit::TextOf(CityBtn->object());
  HistText = kit::TextOf(HistBtn->object());
  SponsText = kit::TextOf(SponsBtn->object());
  // The ground button does nothing in this game; it is kept, hidden.
  FieldBtn = button("OnFieldClick", 20);
  // It shares its place with CityBtn, both at left 20, so it would need a position of its own
  // before being shown.
  FieldBtn->object()->SetActive(false);
  kit::OnClick(CityBtn->object(), [this] { OnCityClick(); });
  kit::OnClick(HistBtn->object(), [this] { OnHistClick(); });
  kit::OnClick(SponsBtn->object(), [this] { OnSponsClick(); });
  kit::OnClick(FieldBtn->object(), [this] { OnFieldClick(); });

  ItemPanel = kit::RowList(c, "ItemPanel", kit::kMargin, 280, kit::kPanelWidth - 2 * kit::kMargin, 4 * kRowHeight,
                           BuildRow);
  CloseText = kit::Label(c, "CloseText", "", kit::type::Info, kit::kMargin, 1000 - 40, 640, 32,
                         kit::colors::TextSecondary, ui::TextAlign::Center);
}

void Cntry1Control::OnInit() {
  CityText->SetText(Get("CityDesc"));
  HistText->SetText(Get("HistDesc"));
  SponsText->SetText(Get("SponsDesc"));
  CloseText->SetText(Get("EmptyClose"));
}

CntryData* Cntry1Control::Cntry() const { return data >= 0 ? assoc::Root().CntryMgr().GetData(data) : nullptr; }

void Cntry1Control::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", -1);
  const CntryData* c = Cntry();
  // All rows are hidden before the lookup, so without an association the list stays empty,
  // whatever it showed before.
  TransformEx::HideChilds(ItemPanel);
  if (!c) {
    for (ui::Text* t : {NameText, RankText, LevelText, ScoreText, PlayersText, CoachsText, JudgesText, UnionText})
      t->SetText("");
    kit::StackRows(ItemPanel);
    return;
  }
  const auto& conf = ConfManager::Instance();
  NameText->SetText(Get(c->Name()));
  RankText->SetText(Get("WorldRank") + ":" + std::to_string(c->Rank()));
  LevelText->SetText(assoc::RowName(conf.CntryLevels, c->Level()) + "(" + std::to_string(c->Impact()) + ")");
  ScoreText->SetText(Get("ScoreDesc") + ":" + std::to_string(c->Score()));
  PlayersText->SetText(Get("RegPlayer") + ":" + screen::Money(c->RegPlayer()));
  CoachsText->SetText(Get("RegCoach") + ":" + screen::Money(c->RegCoach()));
  JudgesText->SetText(Get("RegJudge") + ":" + screen::Money(c->RegJudge()));
  UnionText->SetText(assoc::RowName(conf.UnionItems, c->ContUnion()));
  int i = 0;
  for (const auto& [id, op] : conf.CntryOprts) {
    if (Object* row = TransformEx::GetChildEx(ItemPanel, i, 0)) {
      row->SetName("Item" + std::to_string(i));
      kit::Paint(row, kit::RowColor(static_cast<std::size_t>(i)));
      ShowData(row, op);
    }
    // Counted even when no row came back, so row names and stripe colours follow the position in
    // the table.
    ++i;
  }
  kit::StackRows(ItemPanel);
}

// Fills a row from the association's present state. It runs for each row on opening and again for
// a row whose step succeeded, so everything an earlier fill could have changed has to be set anew.
void Cntry1Control::ShowData(Object* row, const CntryOprt& op) {
  CntryData* c = Cntry();
  if (!c) return;
  TextAt(row, "Name")->SetText(Get(op.name));
  TextAt(row, "Desc")->SetText(Get(op.desc));
  kit::Picture(row->Find("Icon"), "Sprite/" + op.icon);
  ui::Text* ability = TextAt(row, "Ability");
  Object* cost = row->Find("Cost");
  Object* oprt = row->Find("Oprt");
  // The click handler outlives this call and keeps this pointer, so op must be the entry in the
  // config table and not a temporary copy.
  const CntryOprt* op_row = &op;
  const auto bind = [this, row, op_row, oprt](bool open) {
    kit::SetInteractable(oprt, open, kit::Tone::Positive);
    kit::SetText(oprt, Get(open ? "ExecDesc" : "AlreadyFull"));
    // Bound even when full: a press that gets through anyway is refused by the step.
    kit::OnClick(oprt, [this, row, op_row] { OnOprtClick(row, *op_row); });
  };
  // The last branch hides both, and the row may now stand for another operation.
  cost->SetActive(true);
  oprt->SetActive(true);
  if (op.id == OprtEnvir) {
    ability->SetText(Get("CurrentDesc") + ":" + std::to_string(c->EnvIndex()));
    // The environment costs action power only: no money text, no money picture.
    const CntryEnvir* e = ConfManager::Instance().CntryEnvirs.Find(c->EnvIndex());
    // A further step needs an entry for the current index whose up_next is not negative. The price
    // is read from that current entry, not from the next one.
    const bool open = e && e->up_next >= 0;
    kit::SetCost(cost, "", open ? screen::Money(e->cost_power) : "0");
    bind(open);
  } else if (const int kind = StdKind(op.id)) {
    // Replaces the description set above, because the player text also takes the association's
    // kind name.
    if (op.id == OprtPlayer) TextAt(row, "Desc")->SetText(DescribeTool::Format(Get(op.desc), {Get(c->KindName())}));
    const int v = StdValue(*c, kind);
    ability->SetText(Get("CurrentDesc") + ":" + std::to_string(v));
    std::int64_t m = 0;
    int pw = 0;
    const bool open = v < 100;
    // Asks for the value after the step: a standard of 42 shows the price of 43. At 100 there is
    // no next step, so both costs read 0 and the button says AlreadyFull.
    if (open) UnionOprt::FigureUpCost(kind, v + 1, m, pw);
    kit::SetCost(cost, open ? screen::Money(m) : "0", open ? screen::Money(pw) : "0");
    bind(open);
  } else {
    // An operation this game does not know: its name, text and picture only.
    ability->SetText("");
    cost->SetActive(false);
    oprt->SetActive(false);
    // Drops a handler left by an earlier fill of the same row.
    kit::OnClick(oprt, nullptr);
  }
}

ErrorType Cntry1Control::Step(CntryData& cntry, int id) {
  // UpEnvir handles the whole environment step, and its code goes back to the caller unchanged.
  if (id == OprtEnvir) return UnionOprt::UpEnvir(cntry);
  const int kind = StdKind(id);
  // An operation without a standard changes nothing and still reports Success.
  if (kind == 0) return ErrorType::Success;
  const int v = StdValue(cntry, kind);
  // Tested here as well as in ShowData, because the button stays bound on a full row.
  if (v >= 100) return ErrorType::Limit;
  std::int64_t money = 0;
  int power = 0;
  UnionOprt::FigureUpCost(kind, v + 1, money, power);  // false (and 0, 0) for the step to 100
  // A balance equal to the price is enough: 500 pays for 500. With a price of 0 an association in
  // debt is still refused, since -5 is less than 0. Money is tested before power, so when both are
  // short the player reads about money.
  if (cntry.Money() < money) return ErrorType::NoMoney;
  if (cntry.Power() < power) return ErrorType::NoPower;
  // Reached only when both balances suffice; charging earlier could take power for a step that is
  // then refused for money.
  cntry.AddPower(-power);
  cntry.AddMoney(-money);
  switch (kind) {
    case FigureKindPlayer: UnionOprt::UpdPlayer(cntry, v + 1); break;
    case FigureKindCoach: UnionOprt::UpdCoach(cntry, v + 1); break;
    // Stands for the judge kind, the only one left, since kind 0 has returned above.
    default: UnionOprt::UpdJudge(cntry, v + 1); break;
  }
  return ErrorType::Success;
}

void Cntry1Control::OnOprtClick(Object* row, const CntryOprt& op) {
  CntryData* c = Cntry();
  if (!c) return;
  const ErrorType code = Step(*c, op.id);
  if (code != ErrorType::Success) {
    screen::Toast(DescribeTool::GetErrorDesc(code));
    return;
  }
  // Shows the new value and the next price: after a step from 42 to 43 the row offers 44. A
  // refused step returns earlier and leaves the row as it was.
  ShowData(row, op);
}

void Cntry1Control::OnCityClick() { FormRegistry::Instance().Open("CitysControl", assoc::DataParam(data)); }
void Cntry1Control::OnHistClick() { FormRegistry::Instance().Open("CntryHistory", assoc::DataParam(data)); }
// Opened without a parameter, unlike the two screens above, which get the association's id.
void Cntry1Control::OnSponsClick() { FormRegistry::Instance().Open("SponssControl", nullptr); }
// The association's ground is looked up and nothing is shown.
void Cntry1Control::OnFieldClick() {
  if (const CntryData* c = Cntry()) (void)c->FieldData();
}
