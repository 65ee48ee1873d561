// The channel layer's log, on top of the engine's. The format forms fill numbered
// placeholders {0}, {1}, ... from their arguments; a placeholder with no argument, or
// a brace that opens no placeholder, stays in the text as it is.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace chnl {

class LogTool {
 public:
  static void Norm(std::string_view text);
  static void Warn(std::string_view text);
  static void Error(std::string_view text);

  template <class A, class... Rest>
  static void Norm(std::string_view format, const A& a, const Rest&... rest) {
    Norm(std::string_view(Format(format, {ArgText(a), ArgText(rest)...})));
  }
  template <class A, class... Rest>
  static void Warn(std::string_view format, const A& a, const Rest&... rest) {
    Warn(std::string_view(Format(format, {ArgText(a), ArgText(rest)...})));
  }
  template <class A, class... Rest>
  static void Error(std::string_view format, const A& a, const Rest&... rest) {
    Error(std::string_view(Format(format, {ArgText(a), ArgText(rest)...})));
  }

  static std::string Format(std::string_view format, const std::vector<std::string>& args);

  template <class T>
  static std::string ArgText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return std::string(std::string_view(value));
    } else {
      std::ostringstream out;
      out << value;
      return out.str();
    }
  }
};

}  // namespace chnl
