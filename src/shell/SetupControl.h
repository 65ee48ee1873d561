// The settings screen: auto-save, music and effect switches (each kept at once), leaving
// the game for the start view (unsaved), and the channel's links and recommended-games
// panels. Each switch is a pair of buttons: the "open" one shown while it is on, the
// "close" one while it is off.
#pragma once

#include "engine/Object.h"
#include "shell/FormControl.h"

class SetupControl : public FormControl {
 public:
  static FormControl* Build(engine::Object* parent);

  void SaveOpenClick();
  void SaveCloseClick();
  void MusicOpenClick();
  void MusicCloseClick();
  void EffctOpenClick();
  void EffctCloseClick();
  void OnExitClick();
  void OnLinkClick();
  void OnRcmdClick();

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowSwitch(const char* open, const char* close, bool on);
  void ShowSwitches();
};
