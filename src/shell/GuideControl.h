// The first-run guide: the assistant's lines for the player's country, each typed out
// a character at a time; a tap completes the line being typed, or moves on to the
// next one; after the last line the screen closes and its close action starts the
// game. It has no backdrop close: the guide ends only by reading it through.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "shell/FormControl.h"

class GuideControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  float TalkSpeed = 0.05f;
  int talk_index = 0;
  std::string talk_info;
  bool Typing() const { return talk_corou.Running(); }

  void OnButtonClick();

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowNext();
  engine::Routine Type(std::string text, float speed);
  engine::RoutineHandle talk_corou;
};
