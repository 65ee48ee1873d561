// A frame-by-frame picture animation on an image, optionally shown at random
// intervals for a random number of loops.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Widgets.h"

class FrameAnima : public engine::Component {
 public:
  bool LoopFlag = false;
  float FrameTime = 0.1f;
  engine::ui::Image* ShowImage = nullptr;
  std::vector<std::string> ShowSprites;
  int show_index = 0;
  float now_time = 0;
  int dicShowNumber = 0;
  int showNumber = 0;
  std::vector<int> randomTime;  // [low, high)
  std::vector<int> randomShow;  // [low, high), or empty: no random showings

  // Uniform integer in [low, high); the game's generator unless replaced.
  std::function<int(int low, int high)> draw;

  void Show();
  void Hide();

 protected:
  void OnCreate() override;
  void OnFrame(float dt) override;

 private:
  int Draw(const std::vector<int>& range);
  void Advance();
  void Display(int index);

  engine::InvokeId pending_ = 0;
};
