// The per-install user code: the device identifier, the app's identifier and a random
// number kept in the preference store, joined with "_".
#pragma once

#include <string>

namespace GameTool {

inline constexpr const char* kUserIdentKey = "GameTool.UserIdent";

// The code of the stored number; a new one when none is stored yet.
std::string UserCode();
// Draws a new number from 10000 to 99998, stores and saves it, and returns its code.
std::string NewUser();

}  // namespace GameTool
