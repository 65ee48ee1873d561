// The world body and the continental associations with their member counts; a
// continent other than the player's own offers joining it.
#pragma once

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class UnionData;

class UnionsControl : public FormControl {
 public:
  engine::ui::Text* TitleText = nullptr;
  engine::Object* ItemPanel = nullptr;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowData();
  void ShowData(engine::Object* row, const UnionData& u);

 protected:
  void OnInit() override;
  void OnOpen() override { ShowData(); }
};
