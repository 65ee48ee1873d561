// The image writers of StorageTool: PNG and JPEG through stb_image_write (the
// implementation ships compiled in Debian's libstb).
#include <stb_image_write.h>

#include <string>

#include "engine/Files.h"
#include "engine/Log.h"
#include "framework/StorageTool.h"

namespace {

enum class Format { Png, Jpg };
constexpr int kJpegQuality = 90;

// Receives the encoded image from stb, which may deliver it in several pieces; context is the
// string that collects them, so each piece is appended in the order it comes.
void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

engine::Texture2D RgbCopy(const engine::Texture2D& image) {
  engine::Texture2D copy(image.width, image.height, 3);
  // Both factors are widened before multiplying, so the pixel count is not computed in int.
  const std::size_t n = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  const std::size_t ch = static_cast<std::size_t>(image.channels);
  for (std::size_t i = 0; i < n; ++i) {
    // The source advances by its own channel count and the copy by 3: for an RGBA image, pixel 2
    // is read from indices 8 to 10 and written to 6 to 8, and the alpha at 11 is passed over.
    for (std::size_t c = 0; c < 3; ++c) copy.pixels[i * 3 + c] = image.pixels[i * ch + c];
  }
  return copy;
}

// Encodes wholly into memory and touches the file only once that has succeeded, so an encoding
// failure leaves an existing file at path as it was.
bool Write(const std::string& path, const engine::Texture2D* image, Format format, bool copy) {
  if (!image) return false;
  if (!image->Valid()) {
    engine::Log::Error("StorageTool: cannot write " + path + ": the image has no valid pixels");
    return false;
  }
  // Declared outside the branch because src may point at it until the encoding is done.
  engine::Texture2D rgb;
  const engine::Texture2D* src = image;
  if (copy) {
    rgb = RgbCopy(*image);
    src = &rgb;
  }
  std::string bytes;
  // PNG wants the length of a row in bytes (100 RGB pixels make 300), where JPEG takes the quality
  // instead. Both return 0 on failure.
  const int ok = format == Format::Png
                     ? stbi_write_png_to_func(Append, &bytes, src->width, src->height, src->channels,
                                              src->pixels.data(), src->width * src->channels)
                     : stbi_write_jpg_to_func(Append, &bytes, src->width, src->height, src->channels,
                                              src->pixels.data(), kJpegQuality);
  if (!ok || bytes.empty()) {
    engine::Log::Error("StorageTool: encoding " + path + " failed");
    return false;
  }
  // Replaced atomically, so a failed write never leaves half a picture behind.
  std::string error;
  if (!engine::Files::WriteAtomic(path, bytes, &error)) {
    engine::Log::Error("StorageTool: writing " + path + " failed: " + error);
    return false;
  }
  return true;
}

}  // namespace

bool StorageTool::SavePngDirt(const std::string& path, const engine::Texture2D* image) {
  return Write(path, image, Format::Png, false);
}
bool StorageTool::SavePngCopy(const std::string& path, const engine::Texture2D* image) {
  return Write(path, image, Format::Png, true);
}
bool StorageTool::SaveJpgDirt(const std::string& path, const engine::Texture2D* image) {
  return Write(path, image, Format::Jpg, false);
}
bool StorageTool::SaveJpgCopy(const std::string& path, const engine::Texture2D* image) {
  return Write(path, image, Format::Jpg, true);
}
