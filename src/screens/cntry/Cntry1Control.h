// The player's own association: its standing, and the development operations of the
// cntry_oprt table (environment, and the player, coach and referee standards), each
// row showing the cost of its next step from the same query that charges it.
#pragma once

#include "config/ErrorType.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class CntryData;
struct CntryOprt;

class Cntry1Control : public FormControl {
 public:
  engine::ui::Text *NameText = nullptr, *RankText = nullptr;
  engine::ui::Text *CityText = nullptr, *HistText = nullptr, *SponsText = nullptr;
  engine::ui::Text *LevelText = nullptr, *ScoreText = nullptr;
  engine::ui::Text *PlayersText = nullptr, *CoachsText = nullptr, *JudgesText = nullptr;
  engine::ui::Text* UnionText = nullptr;
  engine::ui::Text* CloseText = nullptr;
  engine::ui::Button* FieldBtn = nullptr;
  engine::ui::Image* IconImage = nullptr;
  engine::Object* ItemPanel = nullptr;
  int data = -1;  // the association shown, by id

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowData(engine::Object* row, const CntryOprt& op);
  void OnOprtClick(engine::Object* row, const CntryOprt& op);
  void OnCityClick();
  void OnHistClick();
  void OnSponsClick();
  void OnFieldClick();

  // One step of operation `id` on the association: its code, and nothing changed
  // when refused. The step to 100 of a standard is free, as its cost query says.
  static ErrorType Step(CntryData& cntry, int id);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  CntryData* Cntry() const;
  engine::ui::Button *CityBtn = nullptr, *HistBtn = nullptr, *SponsBtn = nullptr;
};
