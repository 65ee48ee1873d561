// The root of a game: owns its calendar (T1) and its event queue (T2) for its whole
// life. Loading and new games re-initialise both in place; they are never replaced, so
// subscriptions to the calendar stay valid.
#pragma once

#include <memory>

#include "framework/GameData.h"

template <typename T1, typename T2>
class MainData : public GameData {
 public:
  MainData(const MainData&) = delete;
  MainData& operator=(const MainData&) = delete;

  // Inside a derived class these accessors hide the classes of the same name; write
  // `::EventMgr` there for the type.
  T1* TimeMgr() const { return time_mgr.get(); }
  T2* EventMgr() const { return event_mgr.get(); }

 protected:
  MainData() : time_mgr(std::make_unique<T1>()), event_mgr(std::make_unique<T2>()) {}

  const std::unique_ptr<T1> time_mgr;
  const std::unique_ptr<T2> event_mgr;
};
