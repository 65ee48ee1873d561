#include "screens/ScreensI.h"

#include "screens/match/MatchDual.h"
#include "screens/match/MatchFight.h"
#include "screens/match/MatchNotice.h"
#include "screens/match/MatchSetup.h"
#include "screens/match/RelayChose.h"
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
}

}  // namespace screens
