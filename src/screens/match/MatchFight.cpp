/*
 * Plays a handed-over match line by line and settles it at the end. OnOpen takes the session and
 * starts ShowFight, a routine that pulls one line, redraws the scoreboard and commentary, then
 * waits. The leave button does not stop that routine while it runs; it sets the match's
 * corou_flag, which the routine reads after its loop to decide whether to close. OnClose settles
 * whatever is still open, so an early close ends in the same state.
 */
#include "screens/match/MatchFight.h"

#include "config/LanguageTool.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "screens/common/ScreenKit.h"
#include "screens/common/ScreenData.h"
#include "screens/match/FightSession.h"
#include "shell/FormRegistry.h"

namespace ui = engine::ui;

namespace {
constexpr float kLineH = 50;
constexpr float kBarW = kit::kPanelWidth - 2 * kit::kMargin;
constexpr ui::Color kSide1{0x3D, 0x7B, 0xE0, 255};
constexpr ui::Color kSide2{0xC9, 0x40, 0x40, 255};
}  // namespace

FormControl* MatchFight::Build(engine::Object* parent) {
  auto* s = BuildForm<MatchFight>(parent, "MatchFight");
  Lay(s);
  return s;
}

void MatchFight::Lay(MatchFight* s) {
  screen::Panel p = screen::BuildPanel(s->object(), 1100 - 88 - 112, false, {{"LeaveButton", kit::Tone::Neutral}},
                                       "MatchText");
  s->MatchText = p.title;
  const float w = kit::kPanelWidth;
  s->Name1Text = screen::Label(p.content, "Name1Text", kit::kMargin, 24, 200, 96, kit::type::Section, kit::colors::TextPrimary, ui::TextAlign::Center);
  s->Name2Text = screen::Label(p.content, "Name2Text", w - kit::kMargin - 200, 24, 200, 96, kit::type::Section, kit::colors::TextPrimary, ui::TextAlign::Center);
  s->ScoreText = screen::Label(p.content, "ScoreText", 230, 16, w - 460, 88, 56, kit::colors::TextPrimary, ui::TextAlign::Center);
  s->MinuteText = screen::Label(p.content, "MinuteText", 230, 104, w - 460, 32, kit::type::Info, kit::colors::TextSecondary, ui::TextAlign::Center);
  engine::Object* bar = kit::Node("CtrlBar", p.content, kit::kMargin, 160, kBarW, 24);
  bar->AddComponent<ui::Image>()->color = kit::colors::NormalColor;
  s->bar1_ = kit::Node("Bar1", bar, 0, 0, kBarW / 2, 24);
  s->bar1_->AddComponent<ui::Image>()->color = kSide1;
  s->bar2_ = kit::Node("Bar2", bar, kBarW / 2, 0, kBarW / 2, 24);
  s->bar2_->AddComponent<ui::Image>()->color = kSide2;
  s->Ctrl1Text = screen::Label(p.content, "Ctrl1Text", kit::kMargin, 196, 300, 40, kit::type::Body);
  s->Ctrl2Text = screen::Label(p.content, "Ctrl2Text", w - kit::kMargin - 300, 196, 300, 40, kit::type::Body, kit::colors::TextPrimary, ui::TextAlign::Right);
  s->Shoot1Text = screen::Label(p.content, "Shoot1Text", kit::kMargin, 240, 300, 40, kit::type::Body);
  s->Shoot2Text = screen::Label(p.content, "Shoot2Text", w - kit::kMargin - 300, 240, 300, 40, kit::type::Body, kit::colors::TextPrimary, ui::TextAlign::Right);
  engine::Object* box = kit::Node("Commentary", p.content, kit::kMargin, 296, kBarW, p.content_h - 312);
  box->AddComponent<ui::Image>()->color = kit::colors::RowEven;
  // Ten lines are measured up from the bottom of the box: nine earlier ones in the "Lines" node
  // and the newest below them in TipsText.
  const float top = p.content_h - 312 - kLineH * kShownLines;
  s->lines_node_ = kit::Node("Lines", box, 16, top, kBarW - 32, kLineH * (kShownLines - 1));
  // ShowLines reaches these labels by child index, so they must stay the only children of the node
  // and be created from top to bottom.
  for (int i = 0; i < kShownLines - 1; ++i) {
    screen::Label(s->lines_node_, "Line" + std::to_string(i), 0, kLineH * static_cast<float>(i), kBarW - 32, kLineH,
               kit::type::Info, kit::colors::TextSecondary, ui::TextAlign::Left);
  }
  s->TipsText = screen::Label(box, "TipsText", 16, top + kLineH * (kShownLines - 1), kBarW - 32, kLineH, kit::type::Body);
  s->LeaveButton = p.actions[0];
  screen::Bind(s->LeaveButton, s, &MatchFight::OnLeaveClick);
}

std::string MatchFight::ScoreDesc(int g1, int g2, int p1, int p2, bool point) {
  if (!point) return std::to_string(g1) + " : " + std::to_string(g2);
  return std::to_string(g1) + "(" + std::to_string(p1) + "):" + std::to_string(g2) + "(" + std::to_string(p2) + ")";
}

std::string MatchFight::ScoreDesc(const FightData& f) {
  return ScoreDesc(f.side1_goal, f.side2_goal, f.side1_point, f.side2_point, f.point_flag);
}

void MatchFight::OnOpen() {
  session_ = FightSession::Take();
  lines_.clear();
  // Lines and shown goals are cleared before anything is drawn, so an earlier match leaves no
  // trace on the board.
  shown1_ = shown2_ = 0;
  if (!session_) {
    engine::Log::Error("the live match viewer was opened without a match; it closes");
    Close();
    return;
  }
  FightData& f = session_->Fight();
  screen::SetButton(LeaveButton, LanguageTool::Get("LeaveDesc"));
  screen::SetText(MatchText, session_->Title());
  screen::SetText(Name1Text, f.side1_name);
  screen::SetText(Name2Text, f.side2_name);
  ShowData();
  ShowLines();
  // The routine starts once the board is filled, and ShowFight waits before it asks for the first
  // line, so the opening state can be seen.
  StartRoutine(ShowFight());
  screen::PlayMusic("fight");
}

void MatchFight::ShowData() {
  const FightData& f = session_->Fight();
  const int c1 = f.side1_ctrl;
  const int c2 = f.side2_ctrl;
  float share = 0.5f;
  // Before any possession is counted the division would be by zero; the rates then read 0 and the
  // bar is split in half.
  if (c1 + c2 != 0) {
    // Whole percent, rounded down, with the second side taking the rest so that both add up to
    // 100: counts of 2 and 1 give 66 and 34.
    const int p1 = c1 * 100 / (c1 + c2);
    screen::SetText(Ctrl1Text, screen::LabelValue("ControlRate", p1));
    screen::SetText(Ctrl2Text, screen::LabelValue("ControlRate", 100 - p1));
    share = static_cast<float>(p1) / 100.0f;
  } else {
    screen::SetText(Ctrl1Text, LanguageTool::Get("ControlRate") + ": 0");
    screen::SetText(Ctrl2Text, LanguageTool::Get("ControlRate") + ": 0");
  }
  kit::Place(bar1_, 0, 0, kBarW * share, 24);
  kit::Place(bar2_, kBarW * share, 0, kBarW * (1 - share), 24);
  screen::SetText(Shoot1Text, screen::LabelValue("ShootDesc", f.side1_shoot));
  screen::SetText(Shoot2Text, screen::LabelValue("ShootDesc", f.side2_shoot));
  // Goals come from the shown values, which can lag behind the match, while the shoot-out points
  // are read from it directly.
  screen::SetText(ScoreText, ScoreDesc(shown1_, shown2_, f.side1_point, f.side2_point, f.point_flag));
  // The two possession counts together serve as the minute: 20 and 17 show 37', and anything above
  // 90 stays at 90'. Nothing is shown at the start.
  screen::SetText(MinuteText, c1 + c2 > 0 ? std::to_string(std::min(c1 + c2, 90)) + "'" : std::string());
}

void MatchFight::ShowLines() {
  // The newest line is TipsText; the earlier ones stand above it, oldest at the top.
  const std::size_t n = lines_.size();
  screen::SetText(TipsText, n ? lines_.back().first : std::string());
  TipsText->color = n && lines_.back().second ? kit::colors::Honours : kit::colors::TextPrimary;
  for (int i = 0; i < kShownLines - 1; ++i) {
    auto* t = lines_node_->GetChild(static_cast<std::size_t>(i))->GetComponent<ui::Text>();
    // With ten lines shown, the label just above the newest is i = 8 and goes 1 line back, the top
    // one goes 9 back. With only 3 lines stored, labels 7 and 8 are filled and the others blanked.
    const std::size_t back = static_cast<std::size_t>(kShownLines - 1 - i);  // lines before the newest
    if (back < n) {
      const auto& line = lines_[n - 1 - back];
      screen::SetText(t, line.first);
      t->color = line.second ? kit::colors::Honours : kit::colors::TextSecondary;
    } else {
      screen::SetText(t, std::string());
    }
  }
}

engine::Routine MatchFight::ShowFight() {
  // The routine keeps its own share of the session, because OnClose drops the screen's.
  std::shared_ptr<FightSession> s = session_;
  int seen = 0;
  const double short_wait = InterTime;
  const double long_wait = 10.0 * InterTime;
  const std::string goal_line = LanguageTool::Get("FightDesc5");
  co_yield engine::WaitSeconds(short_wait);
  while (s->NextLine()) {
    // Both tests are needed. The total changes before the goal's line arrives, so the lines
    // leading up to it must not count; the line's text alone would not show that the total had
    // changed. With seen at 0 and a goal already counted, the board stays 0 : 0 until that line,
    // then shows 1 : 0 and seen becomes 1.
    const bool goal = s->Fight().TotalGoal() != seen && s->Line() == goal_line;
    if (goal) {
      shown1_ = s->Fight().side1_goal;
      shown2_ = s->Fight().side2_goal;
    }
    lines_.emplace_back(s->Line(), goal);
    while (lines_.size() > static_cast<std::size_t>(kShownLines)) lines_.pop_front();
    ShowData();
    ShowLines();
    if (goal) {
      seen = s->Fight().TotalGoal();
      // The longer pause, 2 seconds at the default 0.2, leaves time to notice the new score.
      co_yield engine::WaitSeconds(long_wait);
    } else {
      co_yield engine::WaitSeconds(short_wait);
    }
  }
  // Settled before any close below, so the call in OnClose finds nothing left to do.
  s->Settle();
  FightData& f = s->Fight();
  // Goals scored in a part played without lines have not reached the board; the final score is
  // copied over before it is shown.
  shown1_ = f.side1_goal;
  shown2_ = f.side2_goal;
  ShowData();
  // The player asked to leave while the commentary ran, so the result is given as a toast and the
  // screen closes.
  if (f.corou_flag == FightCorouClose) {
    screen::Toast(Name1Text->text() + " " + ScoreDesc(f) + " " + Name2Text->text());
    Close();
    co_return;
  }
  // After a normal end the screen stays open with the final score, and clearing the flag lets the
  // next press on leave close it at once.
  if (f.corou_flag == FightCorouOpen) f.corou_flag = FightCorouNone;
}

// What a press does depends on the state of the commentary: outside it the match is settled and
// the screen closes at once, during it the press is only recorded. Further presses before the
// routine reacts fall into the default case and do nothing.
void MatchFight::OnLeaveClick() {
  if (!session_) {
    Close();
    return;
  }
  FightData& f = session_->Fight();
  switch (f.corou_flag) {
    case FightCorouNone:
      // Before the first line the match has not been played: it is, silently, first.
      session_->Settle();
      Close();
      break;
    case FightCorouOpen:
      f.corou_flag = FightCorouClose;
      break;
    default:
      break;
  }
}

void MatchFight::OnClose() {
  screen::PlayMusic("bg");
  // The routine is stopped before the session is settled and released, so it cannot draw on a
  // screen that no longer holds a match. The session is null here when the viewer was opened
  // without one.
  StopAllRoutines();
  if (session_) session_->Settle();
  session_.reset();
}
