/*
 * Sizes pixel buffers and keeps one process-wide pointer to the frame source.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace engine {

namespace {
IScreenSource* g_source = nullptr;
// Far above any real screen; keeps w × h × channels inside size_t and memory.
constexpr int kMaxSide = 16384;
}  // namespace

// A negative side becomes 0 and leaves no pixels; any channel count but 3 becomes 4, so 2 × 2 with
// 1 channel takes 16 bytes.
Texture2D::Texture2D(int w, int h, int ch)
    : width(std::clamp(w, 0, kMaxSide)), height(std::clamp(h, 0, kMaxSide)), channels(ch == 3 ? 3 : 4) {
  pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(channels),
                0);
}

bool Texture2D::Valid() const {
  // The fields are public, so the buffer is checked against their present values.
  return width > 0 && height > 0 && (channels == 3 || channels == 4) &&
         pixels.size() ==
             static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * static_cast<std::size_t>(channels);
}

IScreenSource* Screen::Source() { return g_source; }
void Screen::SetSource(IScreenSource* source) { g_source = source; }

}  // namespace engine
