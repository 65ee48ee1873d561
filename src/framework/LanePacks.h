// Where the kept lanes of a vector of eight 32-bit values move to when they are packed to
// the front: for each 8-bit mask of kept lanes, the lane numbers for a permute, those
// kept first in order (the places after them are 0). Shared by the loops that pack ids
// kept by a test eight at a time.
#pragma once

#include <array>
#include <cstdint>

namespace lane_packs {

struct Packs8 {
  std::array<std::array<std::uint32_t, 8>, 256> at{};
  constexpr Packs8() {
    for (int mask = 0; mask < 256; ++mask) {
      int to = 0;
      for (int lane = 0; lane < 8; ++lane) {
        if (mask & (1 << lane)) at[mask][to++] = static_cast<std::uint32_t>(lane);
      }
      for (; to < 8; ++to) at[mask][to] = 0;
    }
  }
};
inline constexpr Packs8 kPacks8{};

}  // namespace lane_packs
