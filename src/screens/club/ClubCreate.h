// A club proposed in one of the player's cities ("ClubCreate"): its name, seat, owner
// and standard; agreeing founds it, refusing drops the proposal. Closed any other way
// it refuses. A proposal that is no longer held shows an empty screen that only closes.
#pragma once

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class ClubData;

class ClubCreate : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* SeatText = nullptr;
  engine::ui::Text* TyconText = nullptr;
  engine::ui::Text* PlayerText = nullptr;
  engine::ui::Text* TipsText = nullptr;
  engine::Object* LeftButton = nullptr;
  engine::Object* RightButton = nullptr;

  void OnLeftClick();
  void OnRightClick();

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  ClubData* Proposal() const;

  int id_ = 0;
  bool open_ = false;  // the proposal waits for an answer
};
