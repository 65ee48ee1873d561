// The text a saved object's pack writes straight into a text, as a stepped save writes it.
#pragma once

#include <string>

#include "framework/JsonOut.h"

namespace testing_support {

template <typename T>
std::string PackText(const T& pack) {
  std::string text;
  {
    Json::TextOut out(text);
    Json::TextWriter(out).AddObject([&pack](Json::TextWriter& members) { pack.PackTo(members); });
  }
  return text;
}

}  // namespace testing_support
