/*
 * Resolves the id an event screen was given to a competition of the running game; with no argument
 * the id falls back to 0.
 */
#include "screens/match/MatchArg.h"

#include <string>

#include "engine/Log.h"
#include "engine/Object.h"
#include "screens/common/ScreenData.h"
#include "shell/FormControl.h"
#include "world/ChiefData.h"
#include "world/match/MatchMgr.h"

namespace screen {

MatchData* MatchArg(FormControl& form, std::string_view key) {
  const int id = ArgInt(form.show_param.get(), key, 0);
  ChiefData* chief = Chief();
  MatchData* match = chief ? chief->MatchMgr().GetData(id) : nullptr;
  if (!match) {
    engine::Log::Error("\"" + form.object()->name() + "\" names competition " + std::to_string(id) +
                       ", which does not exist; the screen closes");
    // The form is already closing when null comes back, so callers just return.
    form.Close();
  }
  return match;
}

}  // namespace screen
