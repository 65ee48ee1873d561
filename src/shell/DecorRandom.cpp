/*
 * Draws whole numbers and floats from one shared generator, seeded from the random device on first
 * use and restarted by Seed.
 */
#include "shell/DecorRandom.h"

#include <random>

namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 gen{std::random_device{}()};
  return gen;
}
}  // namespace

namespace DecorRandom {

int Int(int min, int max) {
  // Without this, max - 1 could fall below min, which uniform_int_distribution does not allow.
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}

float Float(float min, float max) {
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  if (lo == hi) return lo;
  return std::uniform_real_distribution<float>(lo, hi)(Gen());
}

void Seed(std::uint64_t seed) { Gen().seed(seed); }

}  // namespace DecorRandom
