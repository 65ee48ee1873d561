// The share of the broadcast money ("MatchSetup"): the player sets the association's
// percentage with a slider and confirms, which pays the money out. It cannot be
// dismissed; a close that was not the confirm button confirms the share shown.
#pragma once

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class MatchSetup : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* RankText = nullptr;
  engine::ui::Text* NowText = nullptr;
  engine::ui::Text* RelayText = nullptr;
  engine::ui::Text* DivText = nullptr;
  engine::ui::Text* DivideText = nullptr;
  engine::ui::Text* ValueText = nullptr;
  engine::Object* ComfirmButton = nullptr;
  engine::ui::Slider* DivideSlider = nullptr;
  int divide = 0;

  void OnValueChange();
  void OnComfirmClick();
  // The association's part of money at percent, as paid out.
  static std::int64_t Part(std::int64_t money, int percent);

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void ShowData();
  void ShowDivide();
  void Confirm();

  int id_ = 0;
  bool open_ = false;  // a share is waiting to be confirmed
};
