#include "shell/FormControl.h"

#include <utility>

#include "engine/Object.h"
#include "shell/FormManager.h"

void FormControl::Open(JsonObjectPtr param, std::function<void()> close) {
  show_param = std::move(param);
  close_event = std::move(close);  // an earlier action that has not run is dropped
  // The newest screen goes on top of its siblings, so its backdrop covers whatever
  // was open before (a screen opened from another screen must not end up below it).
  if (object()) object()->BringToFront();
  Show();
  // Entered before OnOpen: a screen that closes itself while opening leaves the set
  // in its own Close, instead of being entered afterwards and holding the game.
  FormManager::Instance().FormOpen(this);
  OnOpen();
}

void FormControl::Close() {
  Hide();
  OnClose();
  // Taken out first: an action that reopens this screen stores its own new action.
  std::function<void()> action = std::move(close_event);
  close_event = nullptr;
  if (action) action();
  // The action may have opened this screen again; then it stays in the set.
  if (!IsShow()) FormManager::Instance().FormClose(this);
}

void FormControl::Show() {
  if (object() && !object()->ActiveSelf()) object()->SetActive(true);
  OnShow();
}

void FormControl::Hide() {
  if (object() && object()->ActiveSelf()) object()->SetActive(false);
  OnHide();
}

bool FormControl::IsShow() const { return object() && object()->ActiveSelf(); }
