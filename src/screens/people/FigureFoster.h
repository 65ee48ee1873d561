// Training a person of the player's association for action power, one property step a
// press, until his ability reaches his potential; and naturalising a player of another
// country for money and action power. The costs shown come from the operations' own
// cost queries; a refused operation shows its code's text and changes nothing.
#pragma once

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class FigureData;
class PlayerData;

class FigureFoster : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* AbilityText = nullptr;
  engine::ui::Text* PowerText = nullptr;
  engine::ui::Text* CostText = nullptr;
  engine::ui::Text* CloseText = nullptr;
  engine::ui::Image* IconImage = nullptr;
  engine::Object* FosterBtn = nullptr;
  engine::ui::RadarChart* PropChart = nullptr;
  engine::Object* CostForm = nullptr;
  int data = 0;  // the person's id
  int kind = 0;  // and kind

  void ShowData();
  void OnFosterClick();

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  FigureData* Person() const;
};

class PlayerNatise : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* InfoText = nullptr;
  engine::ui::Text* AbilityText = nullptr;
  engine::ui::Text* LevelText = nullptr;
  engine::ui::Text* MoneyText = nullptr;
  engine::ui::Text* PowerText = nullptr;
  engine::ui::Text* CostText = nullptr;
  engine::ui::Text* CloseText = nullptr;
  engine::ui::Text* NatiseText = nullptr;
  engine::ui::Image* IconImage = nullptr;
  engine::Object* CostForm = nullptr;
  int data = 0;  // the player's id

  void OnNatiseClick();

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  PlayerData* Player() const;
};
