#include "world/union/TailText.h"

#include <algorithm>
#include <cstring>

#include "framework/JsonOut.h"

namespace {

void AddValue(std::string& text, int v) {
  char digits[24];
  char* const end = Json::IntChars(v, digits);
  text.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

void TailText::Write(const std::vector<int>& list) const {
  text_.assign(1, '[');
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text_.append(", ");
    AddValue(text_, list[i]);
  }
  text_.push_back(']');
  values_ = list;
  kept_ = true;
}

std::string_view TailText::Text(const std::vector<int>& list) const {
  if (kept_ && list == values_) return text_;
  if (!kept_) {
    Write(list);
    return text_;
  }
  // Values gone from the front such that what is left of the copy begins the list: first
  // as many as make room for one new value (the common change), then the fewest.
  const std::size_t old = values_.size();
  auto begins = [&](std::size_t drop) {
    const std::size_t left = old - drop;
    return left <= list.size() &&
           (left == 0 || std::memcmp(values_.data() + drop, list.data(), left * sizeof(int)) == 0);
  };
  std::size_t drop = old + 1 >= list.size() ? old + 1 - list.size() : old + 1;
  bool found = drop <= old && begins(drop);
  for (std::size_t d = 0; !found && d <= std::min(old, kDropsSought); ++d) {
    if (begins(d)) {
      drop = d;
      found = true;
    }
  }
  if (!found) {
    Write(list);
    return text_;
  }
  const std::size_t left = old - drop;
  if (left == 0) {
    text_.assign(1, '[');
  } else {
    // Past the separator after each value dropped; the closing bracket goes.
    std::size_t from = 1;
    for (std::size_t i = 0; i < drop; ++i) from = text_.find(", ", from) + 2;
    text_.erase(1, from - 1);
    text_.pop_back();
  }
  for (std::size_t i = left; i < list.size(); ++i) {
    if (i > 0) text_.append(", ");
    AddValue(text_, list[i]);
  }
  text_.push_back(']');
  values_ = list;
  return text_;
}
