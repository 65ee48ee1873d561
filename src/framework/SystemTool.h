// Questions to and requests of the operating system.
#pragma once

#include <string_view>

class SystemTool {
 public:
  // 1 installed, -1 not installed, 0 cannot tell. The desktop has no package manager
  // to ask, so the answer is always 0 here.
  static int CheckApp(std::string_view package);
  // Asks the running engine to quit; the main loop ends after the current frame.
  static void ExitApp();
};
