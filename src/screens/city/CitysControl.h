// An association's cities, best environment first, each offering to found a club.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/Kit.h"

class CityData;

class CitysControl : public FormControl {
 public:
  engine::ui::Text* TitleText = nullptr;
  engine::Object* ItemPanel = nullptr;
  int data = -1;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowData();
  void ShowData(engine::Object* row, const CityData& city);
  const kit::ListView& List() const { return *list_; }

 protected:
  void OnInit() override;
  void OnOpen() override { ShowData(); }

 private:
  kit::ListView* list_ = nullptr;
  std::vector<int> citys_;  // ids, in the order shown
};
