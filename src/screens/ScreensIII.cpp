/*
 * Enters this group of screens in the shared form registry by name and Build function. The
 * registration only stores the pairs, so the order of the lines does not matter as long as each
 * name is used once.
 */
#include "screens/ScreensIII.h"

#include "screens/city/CitysControl.h"
#include "screens/city/ClubBuild.h"
#include "screens/club/ClubControl.h"
#include "screens/club/ClubSupot.h"
#include "screens/club/ClubsControl.h"
#include "screens/club/FieldControl.h"
#include "screens/cntry/Cntry1Control.h"
#include "screens/cntry/Cntry2Control.h"
#include "screens/cntry/CntryHistory.h"
#include "screens/spons/SponssControl.h"
#include "screens/spons/TimingControl.h"
#include "screens/union/UnionControl.h"
#include "screens/union/UnionJoin.h"
#include "screens/union/UnionsControl.h"
#include "shell/FormRegistry.h"

namespace screens {

void RegisterScreensIII() {
  FormRegistry& r = FormRegistry::Instance();
  r.Register("Cntry1Control", &Cntry1Control::Build);
  r.Register("Cntry2Control", &Cntry2Control::Build);
  r.Register("CntryHistory", &CntryHistory::Build);
  // The plural and singular names here, and those of the clubs below, differ by one letter. The
  // compiler checks the class but not the string, so a mixed-up name would compile and open the
  // wrong screen.
  r.Register("UnionsControl", &UnionsControl::Build);
  r.Register("UnionControl", &UnionControl::Build);
  r.Register("UnionJoin", &UnionJoin::Build);
  r.Register("CitysControl", &CitysControl::Build);
  r.Register("ClubBuild", &ClubBuild::Build);
  r.Register("ClubsControl", &ClubsControl::Build);
  r.Register("ClubControl", &ClubControl::Build);
  r.Register("ClubSupot", &ClubSupot::Build);
  r.Register("FieldControl", &FieldControl::Build);
  r.Register("SponssControl", &SponssControl::Build);
  r.Register("TimingControl", &TimingControl::Build);
}

}  // namespace screens
