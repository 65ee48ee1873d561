/*
 * Lays a countdown over a canvas while an advert runs. Show builds the nodes and sets the time,
 * OnFrame takes each frame's time off it, and Finish destroys the overlay and hands the outcome to
 * the Done callback, true when the time ran out.
 */
#include "channel/Ads/AdCountdownPanel.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace chnl {

AdCountdownPanel* AdCountdownPanel::Show(engine::Object* canvas, double seconds, Done done) {
  using namespace engine::ui;
  engine::Object* root = CreateNode("AdCountdown", canvas);
  EnsureRect(root).Stretch();
  auto* backdrop = root->AddComponent<Image>();
  backdrop->color = Color{0, 0, 0, 220};
  // The backdrop takes the presses, so nothing under the advert can be pressed.
  root->AddComponent<Button>()->transition = false;

  engine::Object* count = CreateNode("CountText", root, 600, 80);
  count->SetLocalPosition(0, 100, 0);
  auto* text = count->AddComponent<Text>();
  text->font_size = 40;

  engine::Object* skip = CreateNode("SkipBtn", root, 240, 90);
  skip->SetLocalPosition(0, -200, 0);
  skip->AddComponent<Image>()->color = Color{80, 80, 80, 255};
  auto* button = skip->AddComponent<Button>();
  engine::Object* label = CreateNode("Text", skip, 240, 90);
  label->AddComponent<Text>()->SetText("跳过");

  auto* panel = root->AddComponent<AdCountdownPanel>();
  // Negative, NaN and infinite times become 0, so the panel finishes on its first frame instead of
  // staying up.
  panel->remaining_ = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
  panel->done_ = std::move(done);
  // The press handler goes through a Ref and does nothing once that yields null.
  engine::Ref<AdCountdownPanel> self(panel);
  button->onClick.Add([self] {
    if (auto* p = self.Get()) p->Skip();
  });
  panel->UpdateText();
  return panel;
}

void AdCountdownPanel::OnFrame(float dt) {
  if (finished_) return;
  remaining_ -= dt;
  if (remaining_ <= 0) {
    Finish(true);
    return;
  }
  UpdateText();
}

void AdCountdownPanel::UpdateText() {
  // Rounded up, so 4.2 s left shows 5 and the last fraction of a second still shows 1.
  int seconds = static_cast<int>(std::ceil(std::max(remaining_, 0.0)));
  // The text is touched only when the whole second changes, not on each frame.
  if (seconds == shown_) return;
  shown_ = seconds;
  if (auto* count = object()->FindChild("CountText")) {
    if (auto* text = count->GetComponent<engine::ui::Text>()) {
      text->SetText("广告剩余 " + std::to_string(seconds) + " 秒");
    }
  }
}

void AdCountdownPanel::Finish(bool watched) {
  if (finished_) return;
  finished_ = true;
  // The callback is moved to a local and called last, so it does not depend on the panel after
  // Destroy. With finished_ already set, a second Finish does nothing.
  Done done = std::move(done_);
  done_ = nullptr;
  object()->Destroy();
  if (done) done(watched);
}

}  // namespace chnl
