// The competitions an association runs, strongest first, each row opening the
// competition screen, with the promotion screen where the player pays to raise a
// competition's impact towards its limit.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

namespace kit {
class ListView;
}

class MatchsControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* TitleText = nullptr;
  kit::ListView* ItemPanel = nullptr;

  // The competitions shown, in row order.
  const std::vector<int>& Shown() const { return ids_; }

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowData();
  void ShowData(engine::Object* row, std::size_t index);

  std::vector<int> ids_;
};

class MatchSpread : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* NowText = nullptr;
  engine::ui::Text* LimitText = nullptr;
  engine::ui::Text* RankText = nullptr;
  engine::ui::Text* TipsText = nullptr;
  engine::ui::Text* CostText = nullptr;
  engine::Object* CostForm = nullptr;
  engine::Object* SpreadButton = nullptr;
  int data = 0;  // the competition's id

  void OnSpreadClick();
  // What one promotion of the competition costs now: the money the promotion charges.
  static std::int64_t SpreadCost(int match);

 protected:
  void OnOpen() override;

 private:
  void ShowData();
};
