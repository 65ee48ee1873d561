// One competition: its current edition stage by stage (group tables, or the knock-out
// pairings with their aggregate scores and tie-break markers) and the first two of its
// past editions. Both are long lists: only the rows in view are built.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"

namespace kit {
class ListView;
}

class MatchControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  // One line of the stage list: a group's title, a table header, a table row or a pairing.
  struct Line {
    enum Kind { Title, Header, Entry, Pair } kind = Title;
    std::vector<std::string> cells;
  };

  engine::ui::Text* TitleText = nullptr;
  engine::ui::Text* EmptyText = nullptr;
  engine::ui::Color ChoseColor;
  engine::ui::Color NormalColor;
  engine::Object* StepBtn = nullptr;
  engine::Object* HistBtn = nullptr;
  engine::ui::Dropdown* StepDrop = nullptr;
  engine::Object* StepPanel = nullptr;
  engine::Object* HistPanel = nullptr;
  int view = 0;

  void OnStepClick();
  void OnHistClick();
  void OnStepChange(int position);
  const std::vector<Line>& Lines() const { return lines_; }
  // The stage's lines (tests and benchmarks read them without drawing).
  static std::vector<Line> StageLines(int match, int position);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowLine(engine::Object* row, std::size_t index);
  void ShowHist(engine::Object* row, std::size_t index);

  int match_ = 0;
  std::vector<Line> lines_;
  kit::ListView* step_list_ = nullptr;
  kit::ListView* hist_list_ = nullptr;
  engine::Object* hist_header_ = nullptr;
};
