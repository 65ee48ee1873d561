// A saved object that can also be returned to its empty state, and raises its change
// notifications only when someone listens.
#pragma once

#include <utility>

#include "framework/GameNotifyEvent.h"
#include "framework/SaveData.h"

class GameData : public SaveData {
 public:
  // Returns the object to its empty state.
  virtual void Reset() {}

  // Raises the notification with the values when it has subscribers.
  template <typename... Ts, typename... Vs>
  static void DoNotifyEvent(GameNotifyEvent<Ts...>& notify, Vs&&... info) {
    if (notify.HasSubscribers()) notify.Invoke(std::forward<Vs>(info)...);
  }

 protected:
  GameData() = default;
  GameData(const GameData&) = default;
  GameData& operator=(const GameData&) = default;
};
