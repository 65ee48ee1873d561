/*
 * Enters the names and Build functions of this group in the shared form registry.
 */
#include "screens/ScreensIV.h"

#include "screens/assist/AssistControl.h"
#include "screens/invite/InviteControl.h"
#include "screens/invite/InviteFight.h"
#include "screens/match/MatchsControl.h"
#include "shell/FormRegistry.h"

namespace screens {

void RegisterScreensIV() {
  FormRegistry& r = FormRegistry::Instance();
  r.Register("MatchsControl", &MatchsControl::Build);
  // MatchSpread has no include of its own name; one of the headers above declares it.
  r.Register("MatchSpread", &MatchSpread::Build);
  r.Register("InviteControl", &InviteControl::Build);
  r.Register("InviteFight", &InviteFight::Build);
  r.Register("AssistControl", &AssistControl::Build);
}

}  // namespace screens
