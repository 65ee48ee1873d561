// Pictures in memory and the screen they can be read back from. The window installs
// its frame as the screen source; headless runs have none, and tests install a fake.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// An 8-bit image, rows top first, 3 (RGB) or 4 (RGBA) channels.
struct Texture2D {
  int width = 0;
  int height = 0;
  int channels = 4;
  std::vector<std::uint8_t> pixels;

  Texture2D() = default;
  Texture2D(int w, int h, int ch);
  bool Valid() const;
};

class IScreenSource {
 public:
  virtual ~IScreenSource() = default;
  // Size of the rendered frame in pixels.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Copies the rectangle (x, y, w, h) of the last completely rendered frame (y from the
  // top) into `into` at (0, 0), converting to its channel count; false when there is
  // no frame yet or the rectangle leaves it.
  virtual bool ReadPixels(int x, int y, int w, int h, Texture2D& into) = 0;
};

class Screen {
 public:
  // The installed source, or null when nothing is rendered (headless).
  static IScreenSource* Source();
  // Not owned; pass null to remove it.
  static void SetSource(IScreenSource* source);
};

}  // namespace engine
