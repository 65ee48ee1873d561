// Friendlies of the player's senior national team: the player's team and three
// proposed rivals (better ranked, similar, worse) with ranks and strengths, the rating
// change a win, a draw or a loss against the chosen one would bring, and the number of
// friendlies left this year, refilled after a rewarded advert. A rival that names no
// country is not shown.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class CntryData;
class FightData;
class InviteData;
class InviteSession;

class InviteControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* TitleText = nullptr;
  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* RankText = nullptr;
  engine::ui::Text* AtkText = nullptr;
  engine::ui::Text* DefText = nullptr;
  // Rivals 1 to 3: name, rank, attack, defence.
  std::array<engine::ui::Text*, 3> NameNText{};
  std::array<engine::ui::Text*, 3> RankNText{};
  std::array<engine::ui::Text*, 3> AtkNText{};
  std::array<engine::ui::Text*, 3> DefNText{};
  std::array<engine::ui::Toggle*, 3> ItemToggle{};
  engine::ui::Text* TipsText = nullptr;
  engine::ui::Text* CloseText = nullptr;
  engine::Object* LeftButton = nullptr;    // new rivals
  engine::Object* Right1Button = nullptr;  // play
  engine::Object* Right2Button = nullptr;  // more friendlies

  void OnLeftClick();
  void OnRight1Click();
  void OnRight2Click();

  // The chosen rival's country id, 0 when none is chosen.
  int Chose() const { return chose_; }
  // The rating changes shown for the chosen rival (win, draw, loss).
  const std::array<int, 3>& Shown() const { return shown_; }
  // The friendly played last from this screen, once its viewer has closed.
  const FightData* LastFight() const;

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowData();
  void ShowTips();
  void Refill();
  CntryData* Cntry() const;
  InviteData* Invite() const;

  int cntry_ = 0;
  int chose_ = 0;
  std::array<int, 3> rivals_{};  // the country shown in each rival row, 0 for a hidden row
  std::array<int, 3> shown_{};
  int opening_ = 0;
  std::shared_ptr<InviteSession> last_;
  engine::Object* rows_[3] = {};
};
