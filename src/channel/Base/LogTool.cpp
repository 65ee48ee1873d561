#include "channel/Base/LogTool.h"

#include "engine/Log.h"

namespace chnl {

void LogTool::Norm(std::string_view text) { engine::Log::Info(text); }
void LogTool::Warn(std::string_view text) { engine::Log::Warning(text); }
void LogTool::Error(std::string_view text) { engine::Log::Error(text); }

std::string LogTool::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '{') {
      std::size_t close = format.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1 && close - i <= 4) {
        std::size_t index = 0;
        bool digits = true;
        for (std::size_t k = i + 1; k < close; ++k) {
          if (format[k] < '0' || format[k] > '9') {
            digits = false;
            break;
          }
          index = index * 10 + static_cast<std::size_t>(format[k] - '0');
        }
        if (digits && index < args.size()) {
          out += args[index];
          i = close + 1;
          continue;
        }
      }
    }
    out.push_back(c);
    ++i;
  }
  return out;
}

}  // namespace chnl
