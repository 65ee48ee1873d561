// Funding a club: a chosen share of the association's money moves into the club's
// funds (no check: a share of a negative money moves money the other way).
#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class ClubData;

class ClubSupot : public FormControl {
 public:
  engine::ui::Text *NameText = nullptr, *RankText = nullptr, *NowText = nullptr, *StateText = nullptr;
  engine::ui::Text *SupotText = nullptr, *TipsText = nullptr, *SupotButton = nullptr, *CloseText = nullptr;
  engine::ui::Slider* SupotSlider = nullptr;
  int club = -1;
  int ratio = 10;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowData();
  void ShowTips();
  void OnValueChange();
  void OnSupotClick();
  // The amount funding moves at the current share (the same the fund button moves).
  std::int64_t Amount() const;

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  ClubData* Club() const;
};
