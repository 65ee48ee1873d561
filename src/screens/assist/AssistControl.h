// The assistant: switches that decide which competitions raise their screens and make
// news, and which levels of clubs, players, coaches and referees make news (a switch
// is on while its id or level is absent from its saved mask, and acts at once), and
// the help questions with their answers.
#pragma once

#include <vector>

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class IdentSet;

enum AssistViewEnum { AssistViewNone = 0, AssistViewInfo = 1, AssistViewTips = 2 };

class AssistControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* TitleText = nullptr;
  engine::ui::Color ChoseColor;
  engine::ui::Color NormalColor;
  engine::Object* InfoBtn = nullptr;
  engine::Object* TipsBtn = nullptr;
  engine::Object* InfoPanel = nullptr;
  engine::Object* TipsPanel = nullptr;
  int view = AssistViewNone;

  void OnInfoClick();
  void OnTipsClick();
  // The competitions of the switches, in their order.
  static std::vector<int> MatchList();

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowMatch(engine::Object* grid);
  void ShowLevels(engine::Object* grid, int kind);
  // One switch: on while key is absent from mask; switching edits the mask at once.
  static void ShowSwitch(engine::Object* cell, const std::string& name, IdentSet& mask, int key);
  static float LayGrid(engine::Object* grid, int count);
  void LayPanel(engine::Object* panel, float gap);
};
