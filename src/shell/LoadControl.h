// The loading scene's loader: starts the three loads every later step needs (the
// configuration tables, the save-slot summaries, the channel layer's "load" steps),
// animates the loading line, and loads the main scene once all three have reported.
// A load that fails stops the animation and shows its reason instead: the game never
// sits on spinning dots.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Widgets.h"

class LoadControl : public engine::Component {
 public:
  static LoadControl* Instance();

  // Scene value: where the loading line is written; may be missing.
  engine::Ref<engine::ui::Text> LoadingText;

  int load_count = 0;
  int load_total = 3;
  int show_index = 0;

  // A load reports (its name for the start-up figures); ok false with the reason to show.
  void OnLoadEnd(bool ok = true, const std::string& why = {}, const std::string& load = {});
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  // Whether the save summaries were found damaged (kept aside): the start view says so.
  bool BriefDamaged() const { return brief_damaged_; }
  // Seconds from the loader's start to each load's report, in report order (start-up
  // figures): "tables", "summaries", "channel".
  struct Report {
    std::string load;
    double seconds = 0;
  };
  const std::vector<Report>& Reports() const { return reports_; }
  // When the loads started (engine::WallClock::Monotonic).
  double StartedAt() const { return started_at_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowLoading();
  std::string failure_;
  bool brief_damaged_ = false;
  bool requested_ = false;
  double started_at_ = 0;
  std::vector<Report> reports_;
};
