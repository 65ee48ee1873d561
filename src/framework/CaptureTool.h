// Pictures of the whole screen, written as "screenshot.png" under the storage root
// (each capture replaces the last). The pixels come from the installed screen source
// (the window); without one a capture fails and logs why.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

class CaptureTool {
 public:
  // Captures now; the written file's path, or "" on failure.
  static std::string FullScreen();
  // Captures at the end of the current frame on a routine of host and writes the file
  // at the end of the next one; then handler(written, path) when a handler is given
  // (the path is passed either way). Nothing runs when host is null or inactive.
  static void FullScreen(engine::Component* host, std::function<void(bool flag, std::string data)> handler);

  static constexpr const char* kFileName = "screenshot.png";
};
