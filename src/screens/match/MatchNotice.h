// The start and the end of a competition's edition ("MatchStart", "MatchOver"): the
// competition, its entrants, impact and holder, a tip on the player's part or on the
// winner, and a button to the competition screen.
#pragma once

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class MatchData;

class MatchNotice : public FormControl {
 public:
  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* JoinText = nullptr;
  engine::ui::Text* NowText = nullptr;
  engine::ui::Text* UnionText = nullptr;
  engine::ui::Text* TipsText = nullptr;
  engine::Object* LeftButton = nullptr;
  engine::Object* RightButton = nullptr;

  void OnLeftClick() { Close(); }
  void OnRightClick();

 protected:
  template <class T>
  static T* BuildNotice(engine::Object* parent, const char* name);
  void OnInit() override;
  // The competition of "id", or null (logged, and the screen closes).
  MatchData* OpenData();
  void ShowCommon();

  int id_ = 0;
};

class MatchStart : public MatchNotice {
 public:
  static FormControl* Build(engine::Object* parent);
  bool join = false;

 protected:
  void OnOpen() override;
};

class MatchOver : public MatchNotice {
 public:
  static FormControl* Build(engine::Object* parent);

 protected:
  void OnOpen() override;
};
