/*
 * Feeds queued messages to reusable toast objects. Append fills the queue, and the Worker routine
 * takes one message per ShowInter and passes it to ShowText, which slides a toast and has Finished
 * return it to the free list. Toasts can overlap: with the default values one starts every 0.5
 * seconds but moves for 1.5.
 */
#include "shell/TipsControl.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widgets.h"

namespace {
engine::Ref<TipsControl> g_instance;
}

TipsControl* TipsControl::Instance() { return g_instance.Get(); }

void TipsControl::OnCreate() {
  g_instance = this;
  last.clear();
  queue.clear();
  busys.clear();
  frees.clear();
}

void TipsControl::OnDestroy() {
  // Clears the shared reference only if it still points here, so a newer container that has taken
  // over stays registered.
  if (g_instance.Get() == this) g_instance.Reset();
}

void TipsControl::OnStart() {
  engine::Object* obj = object();
  for (std::size_t i = 0; i < obj->ChildCount(); ++i) obj->GetChild(i)->SetActive(false);
  // The template itself serves as the first toast; clones are made only when no free one is left.
  if (obj->ChildCount() > 0) frees.emplace_back(obj->GetChild(0));
  StartRoutine(Worker());
}

void TipsControl::Append(const std::string& text) {
  // Compares with the latest accepted text only: A, B, A queues all three, while A, A queues one.
  if (text == last) return;
  last = text;
  queue.push_back(text);
}

engine::Routine TipsControl::Worker() {
  co_yield engine::WaitSeconds(ShowInter);
  for (;;) {
    if (!queue.empty()) {
      std::string text = std::move(queue.front());
      queue.pop_front();
      ShowText(text);
      co_yield engine::WaitSeconds(ShowInter);
    } else {
      co_yield engine::NextFrame();
    }
  }
}

void TipsControl::ShowText(const std::string& text) {
  engine::Object* toast = nullptr;
  // Entries whose object has been destroyed yield null and are dropped until a live toast turns
  // up.
  while (!frees.empty() && !toast) {
    toast = frees.front().Get();
    frees.pop_front();
  }
  if (!toast) toast = engine::ui::CloneTemplate(object()->GetChild(0), object());
  if (!toast) return;  // no template toast: logged by the clone
  busys.emplace_back(toast);
  toast->SetActive(true);

  engine::ui::RectTransform& rect = engine::ui::EnsureRect(toast);
  if (engine::Object* label = toast->Find("Text")) {
    if (auto* t = label->GetComponent<engine::ui::Text>()) {
      t->fit_width = true;
      t->SetText(text);
      t->RebuildLayout();
      const engine::ui::RectTransform& tr = engine::ui::EnsureRect(label);
      rect.SetWidth(tr.Width() + 40);
      rect.SetHeight(t->PreferredHeight());
    }
  }
  toast->SetLocalScale(1, 1, 1);
  toast->SetLocalPosition(StartPos);
  engine::Ref<TipsControl> self(this);
  engine::Ref<engine::Object> ref(toast);
  engine::ui::DoLocalMove(toast, StopPos, MoveTime).Id(toast->name()).OnComplete([self, ref, text] {
    if (TipsControl* tips = self.Get()) tips->Finished(ref, text);
  });
}

void TipsControl::Finished(engine::Ref<engine::Object> toast, const std::string& text) {
  engine::Object* obj = toast.Get();
  if (!obj) return;
  obj->SetActive(false);
  std::erase_if(busys, [obj](const auto& r) { return !r.Alive() || r.Get() == obj; });
  frees.push_back(toast);
  // Lets the same message be queued again, unless a different one has been accepted since.
  if (last == text) last.clear();
}
