// The device identifier, kept in the preference store so that it stays the same for
// the life of the install even if the machine's own value changes.
#pragma once

#include <string>

class DeviceTool {
 public:
  static constexpr const char* kUniqueIdentKey = "DeviceTool.UniqueIdent";

  // The stored identifier; on the first call the machine's, stored and saved.
  static std::string UniqueCode();
};
