// An association's clubs by impact, each with a funding button.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/Kit.h"

class ClubData;

class ClubsControl : public FormControl {
 public:
  engine::ui::Text* TitleText = nullptr;
  engine::Object* ItemPanel = nullptr;
  int data = -1;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowData();
  void ShowData(engine::Object* row, const ClubData& club);
  const kit::ListView& List() const { return *list_; }

 protected:
  void OnInit() override;
  void OnOpen() override { ShowData(); }

 private:
  kit::ListView* list_ = nullptr;
  std::vector<int> clubs_;  // ids, in the order shown
};
