// The desktop's stand-in for a video advert: a panel over the whole canvas counting
// down the seconds; the player watches it to the end or skips it.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace chnl {

class AdCountdownPanel : public engine::Component {
 public:
  // watched: true when the countdown ran out, false when the player skipped.
  using Done = std::function<void(bool watched)>;

  // Builds the panel "AdCountdown" under canvas (with "CountText" and "SkipBtn").
  static AdCountdownPanel* Show(engine::Object* canvas, double seconds, Done done);

  double Remaining() const { return remaining_; }
  void Skip() { Finish(false); }

 protected:
  void OnFrame(float dt) override;

 private:
  void Finish(bool watched);
  void UpdateText();

  double remaining_ = 0;
  int shown_ = -1;
  bool finished_ = false;
  Done done_;
};

}  // namespace chnl
