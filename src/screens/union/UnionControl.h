// One association (the world body or a continent) in four tabs: its member countries,
// their people, the competitions of the association and of its members, and the
// members' clubs. Rows are built only for what is in view, so the world body's tabs
// of every person and club of the world open as fast as a continent's.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/Kit.h"
#include "shell/FormControl.h"

class ClubData;
class CntryData;
class FigureData;
class MatchData;
class UnionData;

class UnionControl : public FormControl {
 public:
  engine::ui::Text* TitleText = nullptr;
  engine::ui::Color ChoseColor = kit::colors::ChoseColor;
  engine::ui::Color NormalColor = kit::colors::NormalColor;
  engine::ui::Button *CntryBtn = nullptr, *FigureBtn = nullptr, *MatchBtn = nullptr, *ClubBtn = nullptr;
  engine::Object* ItemPanel = nullptr;
  int view = 0;
  int data = -1;  // the association shown, by association id
  std::vector<CntryData*> cntry_list;
  std::vector<FigureData*> figure_list;
  std::vector<MatchData*> match_list1;
  std::vector<MatchData*> match_list2;
  std::vector<ClubData*> club_list;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void OnCntryClick() { ShowView(1); }
  void OnFigureClick() { ShowView(2); }
  void OnMatchClick() { ShowView(3); }
  void OnClubClick() { ShowView(4); }

  void ShowData(engine::Object* row, const CntryData& c);
  void ShowData(engine::Object* row, const FigureData& f);
  void ShowData(engine::Object* row, const MatchData& m, bool own);
  void ShowData(engine::Object* row, const ClubData& c);

  const kit::ListView& Rows() const { return *list_; }

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void FillLists(const UnionData& u);
  void ShowView(int v);
  kit::ListView* list_ = nullptr;
  kit::TabBar* tabs_ = nullptr;
};
