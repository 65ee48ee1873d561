// The cached parabolic draw around a mean that gives a new person's ambition and a new
// referee's morality.
#pragma once

#include "framework/Ordered.h"

struct ChiefTool {
  // An int in [min, max] drawn with weights that peak at mean and fall to 0 at the
  // farther end of the range.
  static int RandomMean(int min, int max, int mean);
  // The weight map of the values 0 to max around mean.
  static OrderedMap<int, int> CreateMen(int max, int mean);
};
