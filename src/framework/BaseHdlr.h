// A handler bound to the game root that accepts every event and, when it finishes,
// removes the event it held from the front of the root's queue (the dispatcher leaves
// a handled event first until then).
#pragma once

#include "framework/BaseData.h"
#include "framework/EventHdlr.h"

class BaseHdlr : public EventHdlr<BaseData> {
 public:
  explicit BaseHdlr(BaseData* main) : EventHdlr<BaseData>(main) {}

 protected:
  bool OnHandle() override { return true; }
  void OnFinish() override {
    if (main) main->EventMgr()->Remove();
  }
};
