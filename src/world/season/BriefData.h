// The summary of one save slot, as the start view shows it: the game date, world rank
// and real time of the last save, the player's country (0 for an empty slot) and
// whether the slot may be used.
#pragma once

#include <cstdint>

#include "framework/SaveData.h"

class BriefData : public SaveData {
 public:
  BriefData() = default;

  void Init(int index) { index_ = index; }
  void Init(const JsonObject* table) override;
  JsonObjectPtr Pack() const override;

  // With a country, records the game date, rank and the present real time; with
  // country 0 the slot reads as empty again. The slot number and its lock stay.
  void Refresh(int cntry, int time, int rank);

  int Index() const { return index_; }
  void Index(int value) { index_ = value; }
  int Time() const { return time_; }
  void Time(int value) { time_ = value; }
  int Rank() const { return rank_; }
  void Rank(int value) { rank_ = value; }
  std::int64_t Stamp() const { return stamp_; }
  void Stamp(std::int64_t value) { stamp_ = value; }
  int Cntry() const { return cntry_; }
  void Cntry(int value) { cntry_ = value; }
  int Unlock() const { return unlock_; }
  void Unlock(int value) { unlock_ = value; }
  bool Empty() const { return cntry_ == 0; }

 private:
  int index_ = 0;
  int time_ = 0;
  int rank_ = 0;
  std::int64_t stamp_ = 0;
  int cntry_ = 0;
  int unlock_ = 0;
};
