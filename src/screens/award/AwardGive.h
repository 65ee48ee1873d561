// The award ceremony ("AwardGive"): the award's name, the latest winners in three
// places with their impact and pictures (a picture opens the winner's screen), and a
// button to the award's history. An award without winners, or with places whose
// winners are gone, shows those places blank; the screen always closes normally.
#pragma once

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class GAwardData;

class AwardGive : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* NameText[3] = {};
  engine::ui::Text* MarkText[3] = {};
  engine::ui::Image* IconImage[3] = {};
  engine::ui::Button* IconButton[3] = {};
  engine::ui::Text* TitleText = nullptr;
  engine::ui::Text* TipsText = nullptr;
  engine::Object* LeftButton = nullptr;
  engine::Object* RightButton = nullptr;

  void OnLeftClick() { Close(); }
  void OnRightClick();

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowData(const GAwardData& award);
  void Blank(int place);

  int union_ = 0;
  int award_ = 0;
};

// The award's history: every year's first winner, newest year first.
class AwardControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* TitleText = nullptr;
  engine::ui::Text* EmptyText = nullptr;
  engine::Object* ItemPanel = nullptr;

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowRow(engine::Object* row, const GAwardData& award, std::size_t index);

  engine::Object* header_ = nullptr;
  int union_ = 0;
  int award_ = 0;
};
