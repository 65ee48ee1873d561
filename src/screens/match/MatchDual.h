// The match-day screen of the event "MatchDual": the pairing with both teams' attack
// and defence, and the choice to give up watching (the match is played at once) or to
// watch it live. It cannot be dismissed beside its panel; a close that was not one of
// its buttons gives up, so the matchday is always settled.
#pragma once

#include <memory>

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class DualSession;

class MatchDual : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* TitleText = nullptr;
  engine::ui::Text* Name1Text = nullptr;
  engine::ui::Text* Name2Text = nullptr;
  engine::ui::Text* Atk1Text = nullptr;
  engine::ui::Text* Atk2Text = nullptr;
  engine::ui::Text* Def1Text = nullptr;
  engine::ui::Text* Def2Text = nullptr;
  engine::Object* LeftButton = nullptr;
  engine::Object* RightButton = nullptr;

  void OnLeftClick();
  void OnRightClick();
  DualSession* Session() const { return fight.get(); }

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void ShowData();
  // Plays the match at once and settles the matchday, with the news and the toast.
  void GiveUp();

  std::shared_ptr<DualSession> fight;
};
