// The live match viewer: the scoreboard, possession and shots, and the commentary line
// by line at InterTime seconds a line (ten times as long after a goal). Leaving during
// the commentary finishes the match silently; however the viewer is closed, the match
// it was handed is played and settled exactly once.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class FightSession;
class FightData;

class MatchFight : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);
  static constexpr int kShownLines = 10;

  float InterTime = 0.2f;
  engine::ui::Text* MatchText = nullptr;
  engine::ui::Text* ScoreText = nullptr;
  engine::ui::Text* MinuteText = nullptr;
  engine::ui::Text* Name1Text = nullptr;
  engine::ui::Text* Name2Text = nullptr;
  engine::ui::Text* Ctrl1Text = nullptr;
  engine::ui::Text* Ctrl2Text = nullptr;
  engine::ui::Text* Shoot1Text = nullptr;
  engine::ui::Text* Shoot2Text = nullptr;
  engine::ui::Text* TipsText = nullptr;
  engine::Object* LeaveButton = nullptr;

  void OnLeaveClick();
  // The score as the viewer writes it: "2 : 1", after a shoot-out "2(4):2(3)".
  static std::string ScoreDesc(const FightData& f);
  static std::string ScoreDesc(int g1, int g2, int p1, int p2, bool point);
  FightSession* Session() const { return session_.get(); }

 protected:
  void OnOpen() override;
  void OnClose() override;
  // Builds the viewer's nodes on s's object (other viewers reuse the layout).
  static void Lay(MatchFight* s);

 private:
  void ShowData();
  void ShowLines();
  engine::Routine ShowFight();

  std::shared_ptr<FightSession> session_;
  std::deque<std::pair<std::string, bool>> lines_;
  // The goals the score shows. A minute's commentary is worked out before its first
  // line, so a goal is counted before its line comes; the score waits for that line.
  int shown1_ = 0;
  int shown2_ = 0;
  engine::Object* bar1_ = nullptr;
  engine::Object* bar2_ = nullptr;
  engine::Object* lines_node_ = nullptr;
};
