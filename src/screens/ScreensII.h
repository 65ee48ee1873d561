// The screens of the people, training and naturalisation, the coach market and the
// national teams, registered under their names. Calling this (once or more) also keeps
// the linker from dropping them from a static library.
#pragma once

namespace screens {
void RegisterScreensII();
}  // namespace screens
