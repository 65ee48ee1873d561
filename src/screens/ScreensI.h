// The screens of match day, the competitions' events, the award ceremony, the event
// screens of people and clubs, the profiles and the competition screen, registered
// under their names. Calling this (once or more) also keeps the linker from dropping
// them from a static library.
#pragma once

namespace screens {
void RegisterScreensI();
}  // namespace screens
