/*
 * Two dialogs that act on one person for the association of the current chief: one raises the
 * person's ability step by step for action power, the other naturalises a player for money and
 * action power. Each keeps only the id (and, for training, the kind) from its open parameters and
 * looks the person up again whenever it paints or is pressed, so no pointer is held between calls.
 * Build lays out the nodes, OnInit sets the fixed captions and OnOpen fills in the person.
 * UnionOprt quotes the price and carries out the deal. After a success training repaints and stays
 * open, while naturalising closes.
 */
#include "screens/people/FigureFoster.h"

#include <cstdint>

#include "config/DescribeTool.h"
#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "screens/common/PersonRow.h"
#include "screens/common/ScreenData.h"
#include "screens/common/ScreenKit.h"
#include "shell/ChartManager.h"
#include "shell/FormRegistry.h"
#include "world/ChiefData.h"
#include "world/NumTool.h"
#include "world/people/FigureData.h"
#include "world/people/PlayerData.h"
#include "world/people/PlayerMgr.h"
#include "world/season/ops/UnionOprt.h"
#include "world/union/CntryData.h"

namespace ui = engine::ui;

namespace {

constexpr float kHeadSize = 128;

// The five indicators of the person's profile radar, by kind.
const char* const* RadarKeys(int kind) {
  // Entry i captions property i + 1 of the person, so the order here has to follow the numbering
  // of GetProp. The arrays are static because the pointer is used after the function has returned.
  static const char* const kPlayer[5] = {"AttackDesc", "DefendDesc", "PhysicDesc", "SpiritDesc", "AmbitDesc"};
  static const char* const kCoach[5] = {"AttackDesc", "DefendDesc", "FosterDesc", "AdminDesc", "AmbitDesc"};
  static const char* const kJudge[5] = {"RegulaDesc", "DecideDesc", "GovernDesc", "MoralDesc", "AmbitDesc"};
  switch (kind) {
    case FigureKindPlayer:
      return kPlayer;
    case FigureKindCoach:
      return kCoach;
    case FigureKindJudge:
      return kJudge;
    default:
      // A kind without a radar yields null, and ShowData tests for it before drawing.
      return nullptr;
  }
}

// The head, the name as title and three text lines beside the head.
struct Card {
  screen::Panel panel;
  ui::Image* icon = nullptr;
  ui::Text* lines[3] = {nullptr, nullptr, nullptr};
};
Card BuildCard(engine::Object* root, float content_h, const char* button, kit::Tone tone,
               const char* const line_names[3]) {
  Card c;
  c.panel = screen::BuildPanel(root, content_h, true, {{button, tone}}, "NameText");
  engine::Object* content = c.panel.content;
  c.icon = screen::Picture(content, "IconImage", kit::kMargin, 24, kHeadSize, kHeadSize);
  const float x = kit::kMargin + kHeadSize + 24;
  const float w = kit::kPanelWidth - x - kit::kMargin;
  for (int i = 0; i < 3; ++i) {
    // A null name skips the line and leaves its pointer null; the training card names one line and
    // puts its cost in the space of the others.
    if (!line_names[i]) continue;
    // The tops are 24, 68 and 112. With a height of 40 the third line ends at 152, level with the
    // bottom of the head (24 + 128).
    c.lines[i] = screen::Label(content, line_names[i], x, 24 + 44.0f * static_cast<float>(i), w, 40, kit::type::Body,
                               i == 2 ? kit::colors::Honours : kit::colors::TextPrimary);
  }
  return c;
}

// "CostDesc": and the cost line below the head.
engine::Object* BuildCost(engine::Object* content, float top, ui::Text*& caption) {
  // The caption goes back through the reference and the cost node through the return value. The
  // caption is 120 wide and the amounts start 128 after the margin, which leaves a gap of 8.
  caption = screen::Label(content, "CostText", kit::kMargin, top + 4, 120, 32, kit::type::Body,
                          kit::colors::TextSecondary);
  return kit::CostLine(content, "CostForm", kit::kMargin + 128, top, kit::kPanelWidth - 2 * kit::kMargin - 128);
}

// The footer line under the action ("EmptyClose": a tap outside closes).
ui::Text* BuildCloseLine(engine::Object* content, float top) {
  return screen::Label(content, "CloseText", kit::kMargin, top, kit::kPanelWidth - 2 * kit::kMargin, 32,
                       kit::type::Smallest, kit::colors::TextSecondary, ui::TextAlign::Center);
}

// Null when there is no chief, so callers test the result before dealing.
CntryData* Master() {
  ChiefData* chief = screen::Chief();
  return chief ? chief->Master() : nullptr;
}

}  // namespace

// ---- training

FormControl* FigureFoster::Build(engine::Object* parent) {
  auto* s = BuildForm<FigureFoster>(parent, "FigureFoster");
  static const char* const kLines[3] = {"AbilityText", nullptr, nullptr};
  Card c = BuildCard(s->object(), 640, "FosterBtn", kit::Tone::Positive, kLines);
  s->NameText = c.panel.title;
  s->IconImage = c.icon;
  s->AbilityText = c.lines[0];
  // The cost beside the head, under the ability: training costs action power only.
  const float x = kit::kMargin + kHeadSize + 24;
  s->CostText = screen::Label(c.panel.content, "CostText", x, 84, 100, 32, kit::type::Body, kit::colors::TextSecondary);
  // Built by hand instead of with kit::CostLine: it has a "Power" child but no "Money" child, and
  // ShowData accordingly passes an empty money text.
  s->CostForm = kit::Node("CostForm", c.panel.content, x + 100, 80, 240, 40);
  kit::Picture(kit::Node("Image2", s->CostForm, 0, 4, 32, 32), "Sprite/power");
  s->PowerText = kit::Label(s->CostForm, "Power", "", kit::type::Body, 40, 4, 200);
  // The chart is centred and ends at 576, 20 above the close line at 596, which itself ends at 628
  // inside the content height of 640.
  engine::Object* chart = kit::Node("PropChart", c.panel.content, (kit::kPanelWidth - 400) / 2, 176, 400, 400);
  s->PropChart = chart->AddComponent<ui::RadarChart>();
  s->CloseText = BuildCloseLine(c.panel.content, 596);
  s->FosterBtn = c.panel.actions[0];
  engine::Ref<FigureFoster> self(s);
  screen::Bind(s->FosterBtn, [self] {
    if (self) self->OnFosterClick();
  });
  return s;
}

void FigureFoster::OnInit() {
  screen::SetText(CloseText, LanguageTool::Get("EmptyClose"));
  screen::SetText(CostText, LanguageTool::Get("CostDesc") + ":");
}

void FigureFoster::OnOpen() {
  // Both fields have to be set before ShowData, because Person() finds the person by them. Without
  // a kind the id is taken as a player's.
  data = screen::ArgInt(show_param.get(), "data", 0);
  kind = screen::ArgInt(show_param.get(), "kind", FigureKindPlayer);
  ShowData();
}

FigureData* FigureFoster::Person() const {
  ChiefData* chief = screen::Chief();
  return chief ? screen::FigureOf(*chief, kind, data) : nullptr;
}

// Runs on opening and again after each successful step, so it repaints everything that a step can
// change: ability, button, next price and radar.
void FigureFoster::ShowData() {
  const FigureData* f = Person();
  if (!f) {
    engine::Log::Error("\"FigureFoster\" names person " + std::to_string(data) + ", who does not exist");
    // Every visible value is replaced here, so nothing of a person shown earlier remains, and the
    // button is disabled.
    screen::SetText(NameText, std::string());
    screen::SetText(AbilityText, std::string());
    kit::SetCost(CostForm, std::string(), "0");
    IconImage->sprite = "Sprite/unknown";
    screen::SetButton(FosterBtn, LanguageTool::Get("FosterDesc"), false);
    PropChart->model.ClearIndicators();
    return;
  }
  screen::SetText(NameText, DescribeTool::GetNameDesc(f->Name()));
  IconImage->sprite = screen::HeadSprite(f->Icon());
  screen::SetText(AbilityText, screen::AbilityLine(*f));
  // The comparison is strict: ability 79 of potential 80 can still be trained, 80 of 80 turns the
  // button off and captions it as full.
  const bool can = f->CA() < f->PA();
  screen::SetButton(FosterBtn, LanguageTool::Get(can ? "FosterDesc" : "AlreadyFull"), can);
  // Filled through the reference. The price depends on the person's type and current ability, so
  // it is asked for again on each repaint.
  int power = 0;
  UnionOprt::FigureFoster(f->Type(), f->CA(), power);
  kit::SetCost(CostForm, std::string(), std::to_string(power));
  if (const char* const* keys = RadarKeys(f->Type())) {
    std::vector<std::string> names;
    std::vector<std::int32_t> values;
    for (int i = 0; i < 5; ++i) {
      // Properties count from 1 and the keys from 0, so keys[0] belongs to property 1. A value of
      // 73 is appended to its caption as "(73)".
      const int v = NumTool::ToInt(f->GetProp(i + 1));
      values.push_back(v);
      names.push_back(LanguageTool::Get(keys[i]) + "(" + std::to_string(v) + ")");
    }
    ChartManager::InitRadar(*PropChart, names);
    ChartManager::SetRadar(*PropChart, values);
  }
}

void FigureFoster::OnFosterClick() {
  FigureData* f = Person();
  CntryData* master = Master();
  // Tests the state at the moment of the press, not the one last painted; a missing person or
  // association, or a full ability, ends the press silently.
  if (!f || !master || f->CA() >= f->PA()) return;
  const ErrorType result = UnionOprt::DealFoster(*master, *f);
  if (result != ErrorType::Success) {
    screen::Toast(DescribeTool::GetErrorDesc(static_cast<int>(result)));
    return;
  }
  // Reached only after a success: the card now shows the new ability and the price of the next
  // step, and the button goes off once the potential is reached.
  ShowData();
}

// ---- naturalisation

FormControl* PlayerNatise::Build(engine::Object* parent) {
  auto* s = BuildForm<PlayerNatise>(parent, "PlayerNatise");
  static const char* const kLines[3] = {"InfoText", "AbilityText", "LevelText"};
  Card c = BuildCard(s->object(), 300, "NatiseBtn", kit::Tone::Positive, kLines);
  s->NameText = c.panel.title;
  s->IconImage = c.icon;
  s->InfoText = c.lines[0];
  s->AbilityText = c.lines[1];
  s->LevelText = c.lines[2];
  // The cost line starts at 184 (24 + 128 + 32), which is 32 below the head.
  s->CostForm = BuildCost(c.panel.content, 24 + kHeadSize + 32, s->CostText);
  // The two texts are found by child name, so these names must match the children that
  // kit::CostLine creates.
  s->MoneyText = kit::TextOf(s->CostForm->FindChild("Money"));
  s->PowerText = kit::TextOf(s->CostForm->FindChild("Power"));
  s->CloseText = BuildCloseLine(c.panel.content, 256);
  engine::Object* button = c.panel.actions[0];
  s->NatiseText = kit::TextOf(button);
  engine::Ref<PlayerNatise> self(s);
  screen::Bind(button, [self] {
    if (self) self->OnNatiseClick();
  });
  return s;
}

void PlayerNatise::OnInit() {
  screen::SetText(CloseText, LanguageTool::Get("EmptyClose"));
  screen::SetText(CostText, LanguageTool::Get("CostDesc") + ":");
  screen::SetText(NatiseText, LanguageTool::Get("NatiseDesc"));
}

PlayerData* PlayerNatise::Player() const {
  ChiefData* chief = screen::Chief();
  return chief ? chief->PlayerMgr().GetData(data) : nullptr;
}

void PlayerNatise::OnOpen() {
  data = screen::ArgInt(show_param.get(), "data", 0);
  const PlayerData* p = Player();
  // Blanking comes before the test, so the path without a player leaves no earlier text behind.
  for (ui::Text* t : {NameText, InfoText, AbilityText, LevelText}) screen::SetText(t, std::string());
  if (!p) {
    engine::Log::Error("\"PlayerNatise\" names player " + std::to_string(data) + ", who does not exist");
    kit::SetCost(CostForm, std::string(), std::string());
    IconImage->sprite = "Sprite/unknown";
    return;
  }
  screen::SetText(NameText, DescribeTool::GetNameDesc(p->Name()));
  screen::SetText(InfoText, screen::InfoLine(*p));
  screen::SetText(AbilityText, screen::AbilityLine(*p));
  screen::SetText(LevelText, screen::LevelLine(*p));
  std::int64_t money = 0;
  int power = 0;
  // Potential goes in before current ability, and both prices come back through the references.
  UnionOprt::PlayerNatise(p->PA(), p->CA(), money, power);
  kit::SetCost(CostForm, screen::Money(money), screen::Money(power));
  IconImage->sprite = screen::HeadSprite(p->Icon());
}

void PlayerNatise::OnNatiseClick() {
  PlayerData* p = Player();
  CntryData* master = Master();
  // With no player or no association there is nothing to decide, so the card closes; the training
  // form stays open in the same case.
  if (!p || !master) {
    Close();
    return;
  }
  const ErrorType result = UnionOprt::DealNatise(*master, *p);
  if (result != ErrorType::Success) {
    screen::Toast(DescribeTool::GetErrorDesc(static_cast<int>(result)));
    return;
  }
  // One deal completes this card's task. A refusal returns earlier and leaves the card open for
  // another try.
  Close();
}
