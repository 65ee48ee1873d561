// The screens of the own association and its operations, countries and their history,
// the continental associations, cities and founding, clubs and funding, sponsors and
// timed offers, registered under their names. Calling this (once or more) also keeps
// the linker from dropping them from a static library.
#pragma once

namespace screens {
void RegisterScreensIII();
}  // namespace screens
