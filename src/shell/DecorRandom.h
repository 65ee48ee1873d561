// Draws that only decorate (which music clip plays, how a picture bobs) come from this
// generator of their own, never from the world's: the same seed then gives the same
// world in the window and in the headless runner, however the player listens.
#pragma once

#include <cstdint>

namespace DecorRandom {

// Uniform from min to max − 1; min when max ≤ min.
int Int(int min, int max);
// Uniform between min and max, both included (either order).
float Float(float min, float max);
void Seed(std::uint64_t seed);

}  // namespace DecorRandom
