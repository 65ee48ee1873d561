// Short forms of the DataTool reads that every row constructor uses: a missing member
// gives the type's default, a text that does not parse gives 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/DataTool.h"

namespace conf_read {

inline int Int(const JsonObject* t, std::string_view key) {
  int v = 0;
  DataTool::Parse(t, key, v, 0);
  return v;
}
inline std::int64_t Long(const JsonObject* t, std::string_view key) {
  std::int64_t v = 0;
  DataTool::Parse(t, key, v, std::int64_t{0});
  return v;
}
inline float Float(const JsonObject* t, std::string_view key) {
  float v = 0.0f;
  DataTool::Parse(t, key, v, 0.0f);
  return v;
}
inline std::string Str(const JsonObject* t, std::string_view key) {
  std::string v;
  DataTool::Parse(t, key, v, std::string_view{});
  return v;
}
// Lists and maps: emptied, then filled from the member when it is of the right kind.
template <typename C>
void Fill(const JsonObject* t, std::string_view key, C& collection) {
  DataTool::Parse(t, key, &collection);
}

}  // namespace conf_read
