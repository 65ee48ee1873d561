// The engine's log: info, warning and error lines, sent to every registered sink.
// By default lines go to standard error; tests capture them with LogCapture.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Sinks receive every line in the order they were added; the returned id removes one.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Lines at or above this level go to standard error (Info by default; Error+1 = none).
  static void SetConsoleLevel(int level);
  // How many error-level lines were written since start (or the last reset).
  static std::size_t ErrorCount();
  static void ResetErrorCount();
};

// Collects the lines written while it lives; the console stays quiet meanwhile.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  std::vector<std::string> Texts(LogLevel level) const;
  std::size_t Count(LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  int sink_id_ = 0;
  int old_console_ = 0;
};

}  // namespace engine
