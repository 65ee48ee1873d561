// The competitions list and promotion, the friendlies with their viewer and the
// assistant, registered under their names. Calling this (once or more) also keeps the
// linker from dropping them from a static library.
#pragma once

namespace screens {
void RegisterScreensIV();
}  // namespace screens
