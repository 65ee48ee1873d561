/*
 * Show and Hide change the object's active state only when it differs, yet call their hook every
 * time.
 */
#include "shell/ViewControl.h"

#include "engine/Object.h"

void ViewControl::Show() {
  if (object() && !object()->ActiveSelf()) object()->SetActive(true);
  OnShow();
}

void ViewControl::Hide() {
  if (object() && object()->ActiveSelf()) object()->SetActive(false);
  OnHide();
}

bool ViewControl::IsShow() const { return object() && object()->ActiveSelf(); }
