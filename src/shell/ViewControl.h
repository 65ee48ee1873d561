// Base of the full views (start view, main game view) and the HUD. A shown view never
// holds the game.
#pragma once

#include "engine/Component.h"

class ViewControl : public engine::Component {
 public:
  void Init() { OnInit(); }
  void Show();
  void Hide();
  void Refresh() { OnRefresh(); }
  bool IsShow() const;

 protected:
  virtual void OnInit() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnRefresh() {}

  void OnCreate() override { OnInit(); }
};
