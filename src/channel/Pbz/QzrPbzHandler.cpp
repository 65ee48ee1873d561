#include "channel/Pbz/QzrPbzHandler.h"

#include "channel/Base/LogTool.h"
#include "engine/Files.h"

namespace chnl {

bool WordSet::Add(const std::string& word) {
  if (!index_.insert(word).second) return false;
  words_.push_back(word);
  return true;
}

void WordSet::Clear() {
  words_.clear();
  index_.clear();
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  auto value = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    clean.push_back(c);
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  std::size_t pad = 0;
  while (pad < 2 && pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
  std::string out;
  out.reserve(clean.size() / 4 * 3);
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::size_t i = 0; i < clean.size() - pad; ++i) {
    int v = value(clean[i]);
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  // The bits left over must be the zero fill of the last group.
  if ((acc & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

void QzrPbzHandler::Init(const JsonValue& settings) {
  extra_.Clear();
  url = SettingText(settings, "url");
  if (auto words = engine::Resources::Load("words")) Parse(*words);
  if (auto extra = engine::Resources::Load("extra")) {
    std::size_t start = 0;
    while (start <= extra->size()) {
      std::size_t end = extra->find('\n', start);
      if (end == std::string::npos) end = extra->size();
      if (end > start) extra_.Add(extra->substr(start, end - start));
      start = end + 1;
    }
  }
  StartGet(url);
}

void QzrPbzHandler::Parse(const std::string& text) {
  exist_.Clear();
  static constexpr std::string_view kOpen = "data\":\"";
  static constexpr std::string_view kClose = "\"}";
  std::size_t a = text.find(kOpen);
  std::size_t b = text.find(kClose);
  if (a == std::string::npos || b == std::string::npos || a >= b) return;
  std::size_t from = a + kOpen.size();
  if (b < from) return;
  std::string body = text.substr(from, b - from);
  if (body.size() > kMaxListText) {
    LogTool::Error("QzrPbzHandler.Parse: the word list is too large");
    return;
  }
  std::string plain;
  plain.reserve(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (body[i] == '\\' && i + 1 < body.size() && body[i + 1] == '/') {
      plain.push_back('/');
      ++i;
    } else {
      plain.push_back(body[i]);
    }
  }
  auto bytes = DecodeBase64(plain);
  if (!bytes) {
    LogTool::Error("QzrPbzHandler.Parse: the word list is not valid Base64");
    return;
  }
  // Invalid UTF-8 becomes the replacement character, as a UTF-8 decoder would give.
  std::string words = Utf16To8(Utf8To16(*bytes));
  std::size_t start = 0;
  while (start <= words.size()) {
    std::size_t end = words.find('|', start);
    if (end == std::string::npos) end = words.size();
    if (end > start) exist_.Add(words.substr(start, end - start));
    start = end + 1;
  }
}

bool QzrPbzHandler::CheckWord(const std::string& info, std::string& word) {
  word.clear();
  for (const auto* set : {&exist_, &extra_}) {
    for (const auto& w : set->words()) {
      if (info.find(w) != std::string::npos) {
        word = w;
        return true;
      }
    }
  }
  return false;
}

}  // namespace chnl
