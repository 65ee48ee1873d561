// The event screens about one person: a newly appeared person ("FigureOccur") and the
// end of a national-team coach's contract year ("CoachRenew"). An id that names no
// person leaves the screen blank; its buttons still close it.
#pragma once

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class PersonCard : public FormControl {
 public:
  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* InfoText = nullptr;
  engine::ui::Text* AbilityText = nullptr;
  engine::ui::Text* PlaceText = nullptr;  // TeachText of "CoachRenew"
  engine::ui::Text* TipsText = nullptr;
  engine::Object* LeftButton = nullptr;
  engine::Object* RightButton = nullptr;
  engine::ui::Image* IconImage = nullptr;

  virtual void OnLeftClick() = 0;
  virtual void OnRightClick() = 0;

 protected:
  static void BuildCard(PersonCard* s, const char* place_name, bool blank_close);
  void Blank();
};

class FigureOccur : public PersonCard {
 public:
  static FormControl* Build(engine::Object* parent);
  void OnLeftClick() override { Close(); }
  void OnRightClick() override;

 protected:
  void OnOpen() override;

 private:
  int id_ = 0;
  int kind_ = 0;
};

// Renewing pays the new wage at once; with too little money it only shows the refusal.
// It has no close beside its buttons; an unanswered renewal is asked again next day.
class CoachRenew : public PersonCard {
 public:
  static FormControl* Build(engine::Object* parent);
  void OnLeftClick() override;
  void OnRightClick() override;

 protected:
  void OnOpen() override;

 private:
  int coach_ = 0;
  bool open_ = false;  // the coach waits for an answer
};
