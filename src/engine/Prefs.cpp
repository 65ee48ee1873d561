/*
 * Stores typed preferences in a map and, for FilePrefStore, in a text file. The file is read once,
 * in the constructor; after that the map is what counts, until Save writes all of it out again.
 * Prefs gives access to one current store, which is a memory store until Install replaces it.
 */
#include "engine/Prefs.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

bool MemoryPrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int MemoryPrefStore::GetInt(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // A value stored under another type is not converted: after SetFloat, GetInt on that key returns
  // def.
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return def;
}

float MemoryPrefStore::GetFloat(std::string_view key, float def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return def;
}

std::string MemoryPrefStore::GetString(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return std::string(def);
}

void MemoryPrefStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }
void MemoryPrefStore::SetFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void MemoryPrefStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}
void MemoryPrefStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}
void MemoryPrefStore::DeleteAll() { values_.clear(); }
// Has nothing to write; it just counts the calls.
bool MemoryPrefStore::Save() {
  ++save_count_;
  return true;
}

// File form: one entry per line, "<type> <escaped key> <escaped value>", type i, f or s;
// backslash, tab and line breaks are escaped so that any text survives.
namespace {

// The backslash is escaped too, so that a backslash followed by 't' in the text is not read back
// as a tab.
std::string Escape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      char n = s[++i];
      // Any other character stands for itself, which also turns a doubled backslash into one. A
      // lone backslash at the end is kept.
      out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

FilePrefStore::FilePrefStore(std::string path) : path_(std::move(path)) { Load(); }

void FilePrefStore::Load() {
  std::ifstream in(path_, std::ios::binary);
  // A file that cannot be opened leaves the store empty, without a message.
  if (!in) return;
  std::string line;
  while (std::getline(in, line)) {
    auto t1 = line.find('\t');
    auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    // The type must be a single character. In "i", tab, "volume", tab, "7" the tabs are at 1 and
    // 8, so the key is the 8 - 2 = 6 characters from 2. Tabs inside a key are escaped, so the
    // second tab is a real separator.
    if (t1 != 1 || t2 == std::string::npos) continue;
    std::string key = Unescape(std::string_view(line).substr(2, t2 - 2));
    std::string value = Unescape(std::string_view(line).substr(t2 + 1));
    // stoi and stof throw on text that is no number or is out of range; this costs that one entry,
    // and loading goes on.
    try {
      switch (line[0]) {
        case 'i': values_.insert_or_assign(key, std::stoi(value)); break;
        case 'f': values_.insert_or_assign(key, std::stof(value)); break;
        case 's': values_.insert_or_assign(key, value); break;
        default: break;
      }
    } catch (const std::exception&) {
      Log::Warning("preference entry skipped: " + key);
    }
  }
}

bool FilePrefStore::Save() {
  ++save_count_;
  std::ostringstream out;
  for (auto& [key, value] : values_) {
    if (auto* i = std::get_if<int>(&value)) {
      out << "i\t" << Escape(key) << '\t' << *i << '\n';
    } else if (auto* f = std::get_if<float>(&value)) {
      char buf[64];
      // Nine significant digits bring any finite float back exactly; 0.1f is written as
      // 0.100000001.
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(*f));
      out << "f\t" << Escape(key) << '\t' << buf << '\n';
    } else {
      out << "s\t" << Escape(key) << '\t' << Escape(std::get<std::string>(value)) << '\n';
    }
  }
  std::error_code ec;
  // The error code keeps this from throwing. It is not examined, because a missing directory shows
  // up as a failed write below.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  std::string error;
  if (!Files::WriteAtomic(path_, out.str(), &error)) {
    Log::Error("preferences not saved: " + error);
    return false;
  }
  return true;
}

namespace {
std::unique_ptr<PrefStore>& Current() {
  // Starting with a memory store, and ignoring null in Install, means Store always has an object
  // to return. Install destroys the old store, so references from Store must not be kept across
  // it.
  static std::unique_ptr<PrefStore> store = std::make_unique<MemoryPrefStore>();
  return store;
}
}  // namespace

PrefStore& Prefs::Store() { return *Current(); }
void Prefs::Install(std::unique_ptr<PrefStore> store) {
  if (store) Current() = std::move(store);
}

std::string Prefs::DefaultPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // An empty variable counts as unset. HOME=/srv/app gives /srv/app/.config/tolmar/prefs; with
  // neither variable the path starts at the working directory.
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.config";
  }
  return base + "/tolmar/prefs";
}

}  // namespace engine
