// The broadcast rights of a new edition ("RelayChose"): the offered broadcaster and
// amount; the player signs it, or watches a rewarded advert to draw another offer from
// the upper band. It cannot be dismissed; a close that was not the sign button signs
// the offer shown.
#pragma once

#include <cstdint>

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

struct RelayItem;

class RelayChose : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* RankText = nullptr;
  engine::ui::Text* NowText = nullptr;
  engine::ui::Text* JoinText = nullptr;
  engine::ui::Text* TipsText = nullptr;
  engine::Object* LeftButton = nullptr;
  engine::Object* RightButton = nullptr;
  const RelayItem* relay = nullptr;
  std::int64_t money = 0;
  std::int64_t fee = 0;

  void OnLeftClick();
  void OnRightClick();
  // A new offer from the upper band; on the screen only until signed.
  void Redraw();

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void ShowData();
  void Sign();

  int id_ = 0;
  int opening_ = 0;   // which opening an advert's late answer belongs to
  bool open_ = false;  // an offer is waiting to be signed
};
