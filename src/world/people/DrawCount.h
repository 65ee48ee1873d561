// The packed draw counter of SpendPoints for outputs taken sixteen or four at a time. A round's
// open properties are 16-bit fields of one word, and a draw adds 1 << (16 slot) to it,
// slot being the number of running totals of the open weights the bounded draw reaches.
// A draw reaches the running total e exactly when its output is above
// floor((e * 2^64 - 1) / total), so the slot of a draw is a count of comparisons and no
// product is needed. A group is counted only when no field's top bit rises within it
// and none of its outputs might be rejected by the bounded draw; the group that stops
// the count is left to the caller's draw-at-a-time loop, which finds the exact draw.
#pragma once

#include <array>
#include <cstdint>

namespace DrawCount {

struct Bounds {
  // The comparison bounds of the three running totals, the sign bit flipped for signed
  // comparisons; a total no draw reaches has the largest value.
  std::array<std::uint64_t, 3> above{};
  std::uint64_t total = 0;
  bool usable = false;

  // ends: the running totals (UINT64_MAX where none), total: the whole weight. Not
  // usable for a round of fewer than eight points (the bounds would cost more than the
  // draws they count), nor for totals the lanes cannot hold.
  Bounds() = default;
  Bounds(const std::array<std::uint64_t, 3>& ends, std::uint64_t total, std::uint64_t round);
};

// Counts groups of sixteen outputs from p while one fits before end, then of four,
// adding their packed units to fields; returns where it stopped (the four outputs from
// there, or fewer at the end, are the caller's to draw one at a time). Counts nothing where the processor
// lacks 256-bit lanes (the caller's loop then counts every draw, with the same result).
const std::uint64_t* Groups(const std::uint64_t* p, const std::uint64_t* end, const Bounds& bounds,
                            std::uint64_t& fields);
// Whether Groups counts on this processor.
bool Wide();

}  // namespace DrawCount
