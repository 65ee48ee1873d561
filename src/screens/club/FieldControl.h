// A ground; this game shows its name only.
#pragma once

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

// Create it through Build: Layout has to set the widget pointers before OnOpen writes the title.
class FieldControl : public FormControl {
 public:
  engine::ui::Text *NameText = nullptr, *LevelText = nullptr, *RankText = nullptr, *StatusText = nullptr,
                   *SeatText = nullptr, *MatchText = nullptr, *FieldText = nullptr;
  engine::ui::Image* IconImage = nullptr;
  // Id of the ground shown; -1 when the form was opened without one.
  int data = -1;

  static FormControl* Build(engine::Object* parent);
  void Layout();

 protected:
  void OnOpen() override;
};
