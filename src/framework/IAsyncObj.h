// Something that loads, creates and saves itself in frame-sized steps.
#pragma once

#include "engine/Routine.h"

class IAsyncObj {
 public:
  virtual ~IAsyncObj() = default;
  virtual engine::Routine Load() = 0;
  virtual engine::Routine Create() = 0;
  virtual engine::Routine Save() = 0;
};
