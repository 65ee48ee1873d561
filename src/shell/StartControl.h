// The start view: one row per save slot (locked, empty or in use). An empty slot
// starts a new game, a used one loads its game, a locked one opens after a rewarded
// advert, and a used one can be cleared after the confirmation screen. Creating and
// loading run stepped across frames behind a busy panel with the loading dots; a load
// that fails stays here with a toast and changes no file.
//
// OnfileDelete is the confirmation screen ("data": the slot number); SaveControl the
// saving screen, which runs the stepped save and closes itself only when it is done
// (it has no close control: a save stopped half-way would leave a summary naming a
// date the game file does not hold).
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "shell/FormControl.h"
#include "shell/ViewControl.h"

class BriefData;

class StartControl : public ViewControl {
 public:
  static StartControl* Build(engine::Object* parent);

  void ShowData();
  void OnSymbolClick();
  // Draws the row of one slot from its summary and binds its actions.
  void ShowRow(engine::Object* row, BriefData* brief);
  engine::Object* Row(int index) const;
  bool Busy() const { return busy_; }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void Create(int index);
  void Load(int index);
  void Unlock(int index);
  void Clear(int index);
  void Unlocked(int index);
  void SetBusy(bool busy);
  void StepBusy();

  bool busy_ = false;
  int busy_index_ = 0;
};

class OnfileDelete : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);
  BriefData* data = nullptr;
  void OnLeftClick();
  void OnRightClick() { Close(); }

 protected:
  void OnInit() override;
  void OnOpen() override;
};

class SaveControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);
  int show_index = 0;
  // Whether the last save wrote both files.
  bool LastSaved() const { return last_saved_; }

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowTips();
  std::string save_desc;
  bool saving_ = false;
  bool last_saved_ = false;
};

// The toast queue's entry point for the shell's own messages (a key of the language
// table); nothing happens without a toast container.
void ShowTip(const std::string& key);
