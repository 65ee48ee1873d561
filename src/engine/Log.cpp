/*
 * Passes log lines to standard error and to registered sinks, and counts the errors. The sinks,
 * console level and error count sit in one process-wide LogState, created on first use, which
 * LogCapture also works on: it registers a sink of its own and silences the console until it is
 * destroyed.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  int next_id = 1;
  int console_level = 0;
  std::size_t errors = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& st = State();
  // Counted before the console test, so errors are counted even while the console is silent.
  if (level == LogLevel::Error) ++st.errors;
  if (static_cast<int>(level) >= st.console_level) {
    // The precision is needed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
  // Copy so that a sink may add or remove sinks while it runs.
  auto sinks = st.sinks;
  for (auto& [id, sink] : sinks) sink(level, text);
}

int Log::AddSink(Sink sink) {
  auto& st = State();
  // Ids start at 1 and are not reused, so an old id cannot remove a later sink.
  int id = st.next_id++;
  st.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  for (auto it = sinks.begin(); it != sinks.end(); ++it) {
    if (it->first == id) {
      sinks.erase(it);
      return;
    }
  }
}

void Log::SetConsoleLevel(int level) { State().console_level = level; }
std::size_t Log::ErrorCount() { return State().errors; }
void Log::ResetErrorCount() { State().errors = 0; }

LogCapture::LogCapture() {
  // Saved for the destructor; nested captures must therefore end in reverse order to restore the
  // right level.
  old_console_ = State().console_level;
  Log::SetConsoleLevel(static_cast<int>(LogLevel::Error) + 1);
  sink_id_ = Log::AddSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() {
  Log::RemoveSink(sink_id_);
  Log::SetConsoleLevel(old_console_);
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (auto& l : lines_)
    if (l.level == level) out.push_back(l.text);
  return out;
}

std::size_t LogCapture::Count(LogLevel level) const {
  std::size_t n = 0;
  for (auto& l : lines_)
    if (l.level == level) ++n;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (auto& l : lines_)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
