// Founding a club in a city: a proposal drawn at every opening, the share of the
// association's money it receives as capital (a slider of whole percentages) and the
// fixed action power founding costs, both shown from the amounts the founding charges.
#pragma once

#include <cstdint>
#include <memory>

#include "config/ErrorType.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class CityData;
class ClubData;

class ClubBuild : public FormControl {
 public:
  engine::ui::Text *NameText = nullptr, *SeatText = nullptr, *TyconText = nullptr, *PlayerText = nullptr;
  engine::ui::Text* OfferText = nullptr;
  engine::ui::Text *MoneyText = nullptr, *PowerText = nullptr;
  engine::ui::Text *CostText = nullptr, *CloseText = nullptr, *BuildText = nullptr;
  engine::ui::Slider* OfferSlider = nullptr;
  engine::Object* CostForm = nullptr;
  std::unique_ptr<ClubData> club;  // the proposal, not registered
  int city = -1;
  int ratio = 10;

  ClubBuild();
  ~ClubBuild() override;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowData();
  void ShowCost();
  void OnValueChange();
  void OnBuildClick();

  // The action power founding costs.
  static int Power();

 protected:
  void OnInit() override;
  void OnOpen() override;
};
