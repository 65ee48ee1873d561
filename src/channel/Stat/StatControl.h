// Counts app starts and the accumulated play time in the preference store. At most
// one counter exists; a second one made while the first lives does nothing.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace chnl {

class StatControl : public engine::Component {
 public:
  static constexpr const char* kStartKey = "Morvek.StartCnt";
  static constexpr const char* kPlayKey = "Morvek.PlayTime";

  ~StatControl() override;
  static StatControl* Current();

  std::int32_t StartCnt() const { return start_cnt; }
  // Stored play time of earlier runs plus this run, in seconds.
  float PlayTime() const { return static_cast<float>(stored_play_ + run_seconds_); }

 protected:
  void OnCreate() override;
  void OnFrame(float dt) override;
  void OnDestroy() override;

 private:
  bool counting_ = false;
  std::int32_t start_cnt = 0;
  // The run is summed in double: a float total stops growing by frame steps after
  // some days of play.
  double stored_play_ = 0;
  double run_seconds_ = 0;
};

}  // namespace chnl
