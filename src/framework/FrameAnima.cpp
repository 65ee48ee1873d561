#include "framework/FrameAnima.h"

#include "framework/GameToolRandom.h"

#include "engine/Log.h"
#include "engine/Object.h"

void FrameAnima::OnCreate() {
  if (!randomShow.empty()) Hide();
}

int FrameAnima::Draw(const std::vector<int>& range) {
  if (range.size() < 2) {
    engine::Log::Error("FrameAnima on '" + object()->name() + "' needs two numbers per range");
    return range.empty() ? 0 : range[0];
  }
  const int lo = range[0];
  const int hi = range[1];
  if (hi <= lo) return lo;
  if (draw) return draw(lo, hi);
  return GameTool::Random(lo, hi);
}

void FrameAnima::Display(int index) {
  if (ShowImage && index >= 0 && static_cast<std::size_t>(index) < ShowSprites.size()) {
    ShowImage->sprite = ShowSprites[static_cast<std::size_t>(index)];
  }
}

void FrameAnima::Hide() {
  if (ShowImage) ShowImage->object()->SetActive(false);
  if (randomShow.empty()) return;
  const int pause = Draw(randomTime);
  showNumber = Draw(randomShow);
  if (pending_) CancelInvoke(pending_);
  engine::Ref<FrameAnima> self(this);
  pending_ = Invoke(pause, [self] {
    if (FrameAnima* f = self.Get()) {
      f->pending_ = 0;
      f->Show();
    }
  });
}

void FrameAnima::Show() {
  if (ShowImage) ShowImage->object()->SetActive(true);
  show_index = 0;
  now_time = 0;
  // Each showing counts its own loops; carried over, every showing after the first
  // would end after a single loop.
  dicShowNumber = 0;
  Display(0);
}

void FrameAnima::OnFrame(float dt) {
  if (!ShowImage || !ShowImage->object()->ActiveInHierarchy()) return;
  now_time += dt;
  if (now_time > FrameTime) {
    now_time = 0;
    Advance();
  }
}

void FrameAnima::Advance() {
  ++show_index;
  if (static_cast<std::size_t>(show_index) >= ShowSprites.size() && LoopFlag) {
    show_index = 0;
    ++dicShowNumber;
    if (!randomShow.empty() && dicShowNumber > showNumber) {
      Hide();
      Display(0);
      return;
    }
  }
  if (show_index >= 0 && static_cast<std::size_t>(show_index) < ShowSprites.size()) {
    Display(show_index);
  } else {
    Hide();
  }
}
