/*
 * Small helpers that reach the game root and build parameters and names.
 */
#include "screens/assoc/AssocText.h"

#include "config/ConfManager.h"
#include "screens/common/ScreenData.h"
#include "world/ChiefData.h"

namespace assoc {

ChiefData& Root() { return *screen::Chief(); }

CntryData* Master() { return Root().Master(); }

JsonObjectPtr DataParam(int id) {
  auto p = JsonObject::Make();
  p->Set("data", id);
  return p;
}

// Scaling hundreds and remainder separately avoids forming money * ratio: 12345 at 30 gives 3690 +
// 13 = 3703.
std::int64_t Share(std::int64_t money, int ratio) { return money / 100 * ratio + money % 100 * ratio / 100; }

std::string FigureKindName(int type) { return RowName(ConfManager::Instance().FigureKinds, type); }

}  // namespace assoc
