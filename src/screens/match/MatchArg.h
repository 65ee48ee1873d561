// The competition an event screen's parameter names, looked up in the running game.
#pragma once

#include <string_view>

class FormControl;
class MatchData;

namespace screen {

// The competition whose id is under `key`; when none exists (a damaged or old save) the
// miss is logged and the screen closes, so its event ends with nothing done.
MatchData* MatchArg(FormControl& form, std::string_view key);

}  // namespace screen
