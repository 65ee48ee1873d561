// Short forms of the DataTool reads that every row constructor uses: a missing member
// gives the type's default, a text that does not parse gives 0 and is reported to the
// table loader (see RowReport), so the data check names every value it could not read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DataTool.h"
#include "framework/Json.h"
#include "framework/Ordered.h"

namespace conf_read {

// What the table loader learns about the row being read: its key once the row is filed,
// and the members that could not be read. Rows read with no loader around them report
// to no one.
struct RowReport {
  std::string key;
  std::vector<std::string> problems;
};

inline RowReport*& CurrentReport() {
  thread_local RowReport* report = nullptr;
  return report;
}

// Sets the report of the rows read while it lives.
class ReportScope {
 public:
  explicit ReportScope(RowReport& report) : old_(CurrentReport()) { CurrentReport() = &report; }
  ~ReportScope() { CurrentReport() = old_; }
  ReportScope(const ReportScope&) = delete;
  ReportScope& operator=(const ReportScope&) = delete;

 private:
  RowReport* old_;
};

inline void Report(std::string what) {
  if (RowReport* r = CurrentReport()) r->problems.push_back(std::move(what));
}

inline std::string Shown(const JsonValue& v) {
  if (v.IsArray()) return "a list";
  if (v.IsObject()) return "an object";
  return Json::Write(v);
}

template <typename T>
T Scalar(const JsonObject* t, std::string_view key, const char* kind) {
  T v{};
  const JsonValue* m = t ? t->Find(key) : nullptr;
  if (m && !DataTool::TryRead(*m, v)) Report(std::string(key) + " " + Shown(*m) + " is not " + kind + "; read as 0");
  return v;
}

inline int Int(const JsonObject* t, std::string_view key) { return Scalar<int>(t, key, "a 32-bit whole number"); }
inline std::int64_t Long(const JsonObject* t, std::string_view key) {
  return Scalar<std::int64_t>(t, key, "a 64-bit whole number");
}
inline float Float(const JsonObject* t, std::string_view key) { return Scalar<float>(t, key, "a number"); }
inline std::string Str(const JsonObject* t, std::string_view key) {
  std::string v;
  DataTool::Parse(t, key, v, std::string_view{});
  return v;
}

template <typename T>
std::size_t Count(const std::vector<T>& c) { return c.size(); }
template <typename T>
std::size_t Count(const OrderedSet<T>& c) { return c.Size(); }
template <typename K, typename V>
std::size_t Count(const OrderedMap<K, V>& c) { return c.Size(); }

template <typename T>
constexpr bool IsMap(const std::vector<T>*) { return false; }
template <typename T>
constexpr bool IsMap(const OrderedSet<T>*) { return false; }
template <typename K, typename V>
constexpr bool IsMap(const OrderedMap<K, V>*) { return true; }

// Lists and maps: emptied, then filled from the member when it is of the right kind;
// elements that do not parse are left out.
template <typename C>
void Fill(const JsonObject* t, std::string_view key, C& collection) {
  DataTool::Parse(t, key, &collection);
  const JsonValue* m = t && CurrentReport() ? t->Find(key) : nullptr;
  if (!m) return;
  constexpr bool map = IsMap(static_cast<const C*>(nullptr));
  const std::size_t given = map ? (m->IsObject() ? m->ObjectPtr()->Size() : 0) : (m->IsArray() ? m->ArrayPtr()->Size() : 0);
  if (map ? !m->IsObject() : !m->IsArray()) {
    Report(std::string(key) + " " + Shown(*m) + " is not " + (map ? "an object" : "a list") + "; read as empty");
  } else if (Count(collection) < given) {
    Report(std::string(key) + ": " + std::to_string(given - Count(collection)) + " of " + std::to_string(given) +
           (map ? " entries" : " elements") + " cannot be read; left out");
  }
}

}  // namespace conf_read
