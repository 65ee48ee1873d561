// The coach market of a national team and the contracts of its head coach: the list of
// every coach of the world (but those of the association's own national teams) with
// the wage each asks, one coach's terms and the hire, and the dismissal. Parameters
// carry ids: "data" the association or the coach, "cntry" the association, "team" the
// national team's kind.
#pragma once

#include <vector>

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/Kit.h"

class CoachData;
class CntryData;
class TeamData;

class CoachRecruit : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* TitleText = nullptr;
  engine::Object* ItemPanel = nullptr;
  int cntry = 0;
  int team = 0;  // the national team's kind

  void ShowData();
  void OnEmployClick(int coach);
  // The coaches listed, in order.
  const std::vector<int>& Coaches() const { return list_ids_; }
  kit::ListView* List() const { return list_; }

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowRow(engine::Object* row, std::size_t index);
  kit::ListView* list_ = nullptr;
  std::vector<int> list_ids_;
};

class CoachEmploy : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* InfoText = nullptr;
  engine::ui::Text* AbilityText = nullptr;
  engine::ui::Text* TeachText = nullptr;
  engine::ui::Text* MoneyText = nullptr;
  engine::ui::Text* CostText = nullptr;
  engine::ui::Text* TipsText = nullptr;
  engine::ui::Text* EmployText = nullptr;
  engine::ui::Image* IconImage = nullptr;
  engine::Object* CostForm = nullptr;
  int data = 0;   // the coach
  int cntry = 0;  // the hiring association
  int team = 0;   // the national team's kind

  void OnEmployClick();

 protected:
  void OnOpen() override;
};

class CoachDismiss : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* InfoText = nullptr;
  engine::ui::Text* AbilityText = nullptr;
  engine::ui::Text* LevelText = nullptr;
  engine::ui::Text* WageText = nullptr;
  engine::ui::Text* DismissText = nullptr;
  engine::ui::Image* IconImage = nullptr;
  int data = 0;  // the coach

  void OnDismissClick();

 protected:
  void OnOpen() override;
};
