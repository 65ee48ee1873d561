// Where the game keeps its files: the storage root of the running platform.
#pragma once

#include <string>

class StorageTool {
 public:
  // The storage root, always ending in "/" (the user's data folder, or the folder a
  // run chose); created when missing.
  static std::string DefaultPath();
};
