/*
 * Pairs each screen name of this group with its class's Build function in the shared form
 * registry, without building a screen.
 */
#include "screens/ScreensII.h"

#include "screens/people/FigureControl.h"
#include "screens/people/FigureFoster.h"
#include "screens/team/CoachMarket.h"
#include "screens/team/TeamsControl.h"
#include "shell/FormRegistry.h"

namespace screens {

void RegisterScreensII() {
  FormRegistry& r = FormRegistry::Instance();
  r.Register("FigureControl", &FigureControl::Build);
  r.Register("FigureFoster", &FigureFoster::Build);
  // This class and the three below it have no include of their own name; the headers above bring
  // them in.
  r.Register("PlayerNatise", &PlayerNatise::Build);
  r.Register("CoachRecruit", &CoachRecruit::Build);
  r.Register("CoachEmploy", &CoachEmploy::Build);
  r.Register("CoachDismiss", &CoachDismiss::Build);
  r.Register("TeamsControl", &TeamsControl::Build);
}

}  // namespace screens
