// Where the game keeps its files: the storage root of the running platform.
#pragma once

#include <string>

#include "engine/Screen.h"

class StorageTool {
 public:
  // The storage root, always ending in "/" (the user's data folder, or the folder a
  // run chose); created when missing.
  static std::string DefaultPath();

  // Image files. Each writes the encoded image to path (creating or replacing it) and
  // returns true; an absent image gives false at once, any other failure is logged at
  // error level and gives false. The Dirt variants encode the image as it is; the Copy
  // variants encode an RGB copy of it (alpha dropped). JPEG uses quality 90.
  static bool SavePngDirt(const std::string& path, const engine::Texture2D* image);
  static bool SavePngCopy(const std::string& path, const engine::Texture2D* image);
  static bool SaveJpgDirt(const std::string& path, const engine::Texture2D* image);
  static bool SaveJpgCopy(const std::string& path, const engine::Texture2D* image);
};
