// The terms of joining a continental association (money and action power from its
// row, the amounts the joining charges) and the joining itself.
#pragma once

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class ContData;

class UnionJoin : public FormControl {
 public:
  engine::ui::Text *NameText = nullptr, *MemberText = nullptr, *ImpactText = nullptr, *FullText = nullptr,
                   *TipsText = nullptr;
  engine::ui::Text *MoneyText = nullptr, *PowerText = nullptr;
  engine::ui::Text *CostText = nullptr, *CloseText = nullptr, *JoinText = nullptr;
  engine::Object* CostForm = nullptr;
  int data = -1;  // the continental association offered

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void OnJoinClick();

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  ContData* Cont() const;
};
