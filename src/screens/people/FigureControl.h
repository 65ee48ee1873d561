// The people of a country association: four tabs list its players, its coaches, its
// referees, and the players of other countries whose second country it is. A row opens
// the person's profile; a person below his potential has a training button, a
// naturalisation candidate a naturalisation button. The lists hold ids and build only
// the rows in view.
#pragma once

#include <vector>

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/Kit.h"

class FigureControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* TitleText = nullptr;
  engine::ui::Text* EmptyText = nullptr;
  engine::ui::Color ChoseColor{};
  engine::ui::Color NormalColor{};
  engine::Object* PlayerBtn = nullptr;
  engine::Object* CoachBtn = nullptr;
  engine::Object* JudgeBtn = nullptr;
  engine::Object* NatiseBtn = nullptr;
  engine::Object* ItemPanel = nullptr;
  int view = 0;  // 0 none, 1 players, 2 coaches, 3 referees, 4 naturalisable players
  std::vector<int> player_list;
  std::vector<int> coach_list;
  std::vector<int> judge_list;
  std::vector<int> natise_list;

  void OnPlayerClick() { Select(1); }
  void OnCoachClick() { Select(2); }
  void OnJudgeClick() { Select(3); }
  void OnNatiseClick() { Select(4); }
  kit::ListView* List() const { return list_; }

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void Select(int tab);
  void Show();
  void ShowData(engine::Object* row, std::size_t index);
  const std::vector<int>& Current() const;
  void OnFoster(int kind, int id, std::size_t index);
  void OnNatise(int id);

  kit::ListView* list_ = nullptr;
};
