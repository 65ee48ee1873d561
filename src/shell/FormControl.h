// Base of every modal screen. A screen's object exists from the start, hidden; Open
// hands it a parameter table and a close action, Close hides it and runs the action
// once. While any screen is open the game is held (FormManager::CheckOpen).
#pragma once

#include <functional>

#include "engine/Component.h"
#include "framework/Json.h"

class FormControl : public engine::Component {
 public:
  JsonObjectPtr show_param;
  std::function<void()> close_event;

  void Init() { OnInit(); }
  void Open(JsonObjectPtr param, std::function<void()> close = nullptr);
  void Close();
  void Show();
  void Hide();
  bool IsShow() const;
  void Refresh() { OnOpen(); }

 protected:
  virtual void OnInit() {}
  virtual void OnOpen() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void OnClose() {}

  void OnCreate() override { OnInit(); }
};
