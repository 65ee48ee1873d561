// The read-only profiles of a player, a coach and a referee: name, head, kind or
// position, level with impact, ability over potential, birth, country, the kind's own
// lines, a radar of five abilities and the person's news notes, newest first.
#pragma once

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

class FigureData;
class CoachData;

class FigureProfile : public FormControl {
 public:
  engine::ui::Text* NameText = nullptr;
  engine::ui::Text* KindText = nullptr;  // the position of a player (PlaceText)
  engine::ui::Text* LevelText = nullptr;
  engine::ui::Text* AbilityText = nullptr;
  engine::ui::Text* BirthText = nullptr;
  engine::ui::Text* CntryText = nullptr;  // NativeText of coaches and referees
  engine::ui::Text* Line1Text = nullptr;  // PriceText, TeachText
  engine::ui::Text* Line2Text = nullptr;  // ClubText, FormaText
  engine::ui::Text* CloseText = nullptr;
  engine::ui::Image* IconImage = nullptr;
  engine::ui::RadarChart* PropChart = nullptr;
  engine::Object* NoteText = nullptr;  // the notes list
  int data = 0;                        // the person's id

  // The post line of a coach (also the coach market's).
  static std::string TeachLine(const CoachData& coach, const std::string& before);

 protected:
  static void BuildProfile(FormControl* s, int kind, const char* kind_name, const char* line1, const char* line2,
                           const char* cntry_name);
  void OnInit() override;
  void OnOpen() override;
  virtual void ShowKind(const FigureData& f) = 0;
  void ShowRadar(const FigureData& f, const char* const keys[5]);

  int kind_ = 0;
  engine::Object* list_ = nullptr;
};

class PlayerControl : public FigureProfile {
 public:
  static FormControl* Build(engine::Object* parent);

 protected:
  void ShowKind(const FigureData& f) override;
};

class CoachControl : public FigureProfile {
 public:
  static FormControl* Build(engine::Object* parent);

 protected:
  void ShowKind(const FigureData& f) override;
};

class JudgeControl : public FigureProfile {
 public:
  static FormControl* Build(engine::Object* parent);

 protected:
  void ShowKind(const FigureData& f) override;
};
