// Value texts built from language keys: compound names joined by '&', error texts,
// news texts with arguments, and amounts written with a country's unit words.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/ErrorType.h"

class DescribeTool {
 public:
  // Each '&'-separated piece translated on its own and joined without separator.
  static std::string GetNameDesc(std::string_view name);
  // The text of "ErrorDesc" followed by the code in decimal.
  static std::string GetErrorDesc(int code);
  static std::string GetErrorDesc(ErrorType code) { return GetErrorDesc(static_cast<int>(code)); }
  // The news text of a format key with up to nine arguments; each argument is
  // translated (as a compound name when it holds '&'), missing ones are empty.
  static std::string GetInfoDesc(std::string_view info, const std::vector<std::string>& args);
  // The amount in the unit words of number base `ascii` with at most `point` decimals;
  // none when the amount is at or above the fourth power of the base.
  static std::optional<std::string> AddUnitDesc(std::int64_t value, int ascii, int point);
  // One attempt of the above at unit index 1 to 4.
  static std::optional<std::string> AddUnitDesc(std::int64_t value, int ascii, int point, int index);

  // Fills the composite-format placeholders {0} to {n} ("{{" and "}}" are single
  // braces; an alignment such as {0,6} pads, a format part after ':' is ignored).
  // Never fails: a placeholder without an argument or an unbalanced brace is kept as
  // written, so a bad text in the data shows up on screen instead of stopping the game.
  static std::string Format(std::string_view format, const std::vector<std::string>& args);
};
