// Any country's association: standing, registrations, environment and standards, and
// its people (players, then coaches, then referees, each by impact), rows opening the
// person's profile. It changes nothing in the game.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/Kit.h"

class CntryData;
class FigureData;

class Cntry2Control : public FormControl {
 public:
  engine::ui::Text *NameText = nullptr, *RankText = nullptr, *HistText = nullptr;
  engine::ui::Text *LevelText = nullptr, *ScoreText = nullptr;
  engine::ui::Text *Player1Text = nullptr, *Coach1Text = nullptr, *Judge1Text = nullptr;
  engine::ui::Text *UnionText = nullptr, *EnvirText = nullptr;
  engine::ui::Text *Player2Text = nullptr, *Coach2Text = nullptr, *Judge2Text = nullptr;
  engine::ui::Text *EmptyText = nullptr, *CloseText = nullptr;
  engine::ui::Image* IconImage = nullptr;
  engine::Object* ItemPanel = nullptr;
  int data = -1;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowData(engine::Object* row, const FigureData& figure, const std::string& kind);
  void OnHistClick();
  const kit::ListView& List() const { return *list_; }

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  struct Entry {
    FigureData* figure;
    const std::string* kind;
  };
  kit::ListView* list_ = nullptr;
  std::vector<Entry> rows_;
  std::string kinds_[3];
};
