// The text of a list of whole numbers (a JSON array) kept beside a copy of the list it
// was written from, for a history that gains its newest values at the end and drops its
// oldest from the front. The list is compared with the copy on every write: unchanged,
// the text is given again; the copy with values gone from its front and values come at
// its end, the text is cut and added to; anything else writes it anew.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TailText {
 public:
  // The array's text for the list (as the save writes it), valid until the next call.
  std::string_view Text(const std::vector<int>& list) const;

 private:
  // Writes the array of the list afresh.
  void Write(const std::vector<int>& list) const;

  // The most values a write looks for gone from the front before writing anew.
  static constexpr std::size_t kDropsSought = 4;

  mutable std::vector<int> values_;
  mutable std::string text_;
  mutable bool kept_ = false;
};
