// Rows of the kinds of timed offers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfObject.h"

// A kind of timed offer (1 sponsorship, 2 funding, 3 work boost).
struct TimingKind : KindObject {
  std::string show_desc;
  std::string show_oprt;
  int show_day = 0;
  int span_day = 0;
  std::string end_desc;

  TimingKind() = default;
  explicit TimingKind(const JsonObject* table);
};
