// Toasts: short messages queued and shown one at a time, each sliding from StartPos
// to StopPos. A message equal to the last queued one is dropped, so a repeated
// refusal does not pile up. The container's first child is the template toast, with
// a child "Text" whose width follows its content.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class TipsControl : public engine::Component {
 public:
  static TipsControl* Instance();

  // Scene values.
  float MoveTime = 1.5f;
  float ShowInter = 0.5f;
  engine::Vec3 StartPos{0, -80, 0};
  engine::Vec3 StopPos{0, 80, 0};

  void Append(const std::string& text);

  std::size_t QueueCount() const { return queue.size(); }
  // The text queued last while its toast has not ended ("" when none).
  const std::string& LastQueued() const { return last; }
  std::size_t BusyCount() const { return busys.size(); }
  std::size_t FreeCount() const { return frees.size(); }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  engine::Routine Worker();
  void ShowText(const std::string& text);
  void Finished(engine::Ref<engine::Object> toast, const std::string& text);

  std::string last;
  std::deque<std::string> queue;
  std::vector<engine::Ref<engine::Object>> busys;
  std::deque<engine::Ref<engine::Object>> frees;
};
