// A country association's national teams, one at a time by tab (adult, under-20,
// under-17; the under-23 tab is never shown): the formation, attack and defence, the
// head coach with the button to recruit or dismiss one, and the line-up, starters
// from the formation's last slot to its first, then the substitutes. A line-up entry
// whose player is gone, or a team kind the association lacks, gives no row.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/Kit.h"

class TeamData;

class TeamsControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* TitleText = nullptr;
  engine::ui::Text* FormaText = nullptr;
  engine::ui::Text* AttackText = nullptr;
  engine::ui::Text* DefendText = nullptr;
  engine::Object* CoachText = nullptr;  // a button with its "Text"
  engine::ui::Text* EmptyText = nullptr;
  engine::Object* HandleBtn = nullptr;
  engine::ui::Color ChoseColor{};
  engine::ui::Color NormalColor{};
  engine::Object* AdultBtn = nullptr;
  engine::Object* U23Btn = nullptr;
  engine::Object* U20Btn = nullptr;
  engine::Object* U17Btn = nullptr;
  engine::Object* ItemPanel = nullptr;
  int view = 0;  // 0 none, 1 adult, 2 U17, 3 U20, 4 U23
  int cntry = 0;
  std::string main;
  std::string sub;

  void OnAdultClick() { Select(1); }
  void OnU17Click() { Select(2); }
  void OnU20Click() { Select(3); }
  void OnU23Click() { Select(4); }
  void ShowInfo(int kind);
  void ShowTeam(int kind);
  void OnRecruitClick(int kind);
  void OnDismissClick(int kind);

  // One line-up row: the player, the slot's position and the role text.
  struct Line {
    int player = 0;
    int place = 0;
    bool main = true;
  };
  const std::vector<Line>& Lines() const { return lines_; }
  kit::ListView* List() const { return list_; }

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void Select(int tab);
  TeamData* Team(int kind) const;
  void ShowData(engine::Object* row, std::size_t index);

  kit::ListView* list_ = nullptr;
  std::vector<Line> lines_;
};
