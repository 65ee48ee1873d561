// The player's association's sponsorships, the one that runs out first at the top.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/Kit.h"

class SponsData;

class SponssControl : public FormControl {
 public:
  engine::ui::Text *TitleText = nullptr, *EmptyText = nullptr;
  engine::Object* ItemPanel = nullptr;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowData();
  void ShowData(engine::Object* row, const SponsData& spons);
  // Dereferences list_, so it may be called only once Layout has set that pointer.
  const kit::ListView& List() const { return *list_; }

 protected:
  void OnInit() override;
  void OnOpen() override { ShowData(); }

 private:
  kit::ListView* list_ = nullptr;
  // Points to the association's own records in display order: a row's index is its position here.
  // ShowData() clears and refills it.
  std::vector<const SponsData*> sponss_;
};
