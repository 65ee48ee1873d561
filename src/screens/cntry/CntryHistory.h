// A country's history: the line chart of its world rank month by month and its
// honours, oldest year first.
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Widgets.h"
#include "shell/FormControl.h"
#include "shell/Kit.h"

class CntryData;
class MatchData;

class CntryHistory : public FormControl {
 public:
  struct PrizeTemp {
    const MatchData* match = nullptr;
    int year = 0;
    int rank = 0;
  };
  // The chart keeps the last values only; labels are made for those alone.
  static constexpr std::size_t kChartValues = 50;

  engine::ui::Text *TitleText = nullptr, *RankText = nullptr, *EmptyText = nullptr;
  engine::ui::LineChart* RankChart = nullptr;
  engine::Object* ItemPanel = nullptr;
  int cntry = -1;

  static FormControl* Build(engine::Object* parent);
  void Layout();
  void ShowRank();
  void ShowPrize();
  std::vector<PrizeTemp> GetPrizes() const;
  void ShowData(engine::Object* row, const PrizeTemp& prize);

  // "year.month" labels for `count` monthly values whose newest is today's month,
  // oldest first.
  const kit::ListView& List() const { return *list_; }

  static std::vector<std::string> RankLabels(std::size_t count, int year, int month);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  CntryData* Cntry() const;
  kit::ListView* list_ = nullptr;
  engine::Object* header_ = nullptr;
  std::vector<PrizeTemp> prizes_;
};
