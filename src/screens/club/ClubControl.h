// One club: rank, level, funds, standard, seat, league, owner, main coach and its
// players by impact. A club without a ground cannot open the ground screen.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/Kit.h"

class ClubData;
class PlayerData;

class ClubControl : public FormControl {
 public:
  engine::ui::Text *NameText = nullptr, *RankText = nullptr, *LevelText = nullptr, *StateText = nullptr,
                   *AbilityText = nullptr, *SeatText = nullptr, *MatchText = nullptr;
  engine::ui::Text *FieldText = nullptr, *TyconText = nullptr, *EmptyText = nullptr, *CloseText = nullptr;
  engine::ui::Button* CoachBtn = nullptr;
  engine::ui::Button* FieldBtn = nullptr;
  engine::ui::Image* IconImage = nullptr;
  engine::Object* ItemPanel = nullptr;
  int data = -1;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowData(engine::Object* row, const PlayerData& player);
  void OnFieldClick();
  void OnCoachClick();
  const kit::ListView& List() const { return *list_; }

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  ClubData* Club() const;
  kit::ListView* list_ = nullptr;
  std::vector<int> players_;
  int coach_ = 0;
};
