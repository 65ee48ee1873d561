// One timed offer of the main view (sponsorship, funding, work boost): give it up, or
// accept it after watching a rewarded advert to the end. An advert's answer grants the
// offer only while the offer is still shown, so a late answer never grants an offer
// that has cooled down meanwhile.
#pragma once

#include "channel/Base/ServHandler.h"
#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class TimingData;

class TimingControl : public FormControl {
 public:
  engine::ui::Text *ContentText = nullptr, *CloseText = nullptr, *LeftButton = nullptr, *RightButton = nullptr;
  int data = 0;  // the offer, by its kind

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void OnLeftClick();
  void OnRightClick();
  // The rewarded advert's answer for the offer of that kind.
  void OnAdvert(int kind, chnl::AdvertCode code);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  TimingData* Offer() const;
  engine::ui::Text* title_ = nullptr;
};
