/*
 * Adds this group of screens to the shared form registry, each as a string name paired with the
 * address of its class's static Build function. No screen is built here; only the addresses are
 * taken.
 */
#include "screens/ScreensI.h"

#include "screens/award/AwardGive.h"
#include "screens/club/ClubCreate.h"
#include "screens/match/MatchControl.h"
#include "screens/match/MatchDual.h"
#include "screens/match/MatchFight.h"
#include "screens/match/MatchNotice.h"
#include "screens/match/MatchSetup.h"
#include "screens/match/RelayChose.h"
#include "screens/people/FigureProfile.h"
#include "screens/people/PersonEvents.h"
#include "shell/FormRegistry.h"

namespace screens {

void RegisterScreensI() {
  FormRegistry& r = FormRegistry::Instance();
  r.Register("MatchDual", &MatchDual::Build);
  r.Register("MatchFight", &MatchFight::Build);
  r.Register("MatchStart", &MatchStart::Build);
  r.Register("MatchOver", &MatchOver::Build);
  r.Register("MatchSetup", &MatchSetup::Build);
  r.Register("RelayChose", &RelayChose::Build);
  r.Register("MatchControl", &MatchControl::Build);
  r.Register("AwardGive", &AwardGive::Build);
  r.Register("AwardControl", &AwardControl::Build);
  r.Register("FigureOccur", &FigureOccur::Build);
  r.Register("CoachRenew", &CoachRenew::Build);
  r.Register("ClubCreate", &ClubCreate::Build);
  // ProfileOf in the assoc code returns this name and the two below as plain strings, so renaming
  // one here means changing it there too.
  r.Register("PlayerControl", &PlayerControl::Build);
  r.Register("CoachControl", &CoachControl::Build);
  r.Register("JudgeControl", &JudgeControl::Build);
}

}  // namespace screens
