// What every calendar answers: its current date, packed as an integer.
#pragma once

class ITimeMgr {
 public:
  virtual ~ITimeMgr() = default;
  virtual int CurrentDate() const = 0;
};
