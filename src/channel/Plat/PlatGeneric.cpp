/*
 * Keeps the platform state of the channel layer in one object made on first use, with the editor
 * flag apart in an atomic. Setters put doubles or a system backend into that state, and the calls
 * that copy text, open an address or test for an app go through whatever is installed at that
 * moment. An address passes IsOpenableUrl before the opener sees it, and the default opener starts
 * a child process and waits for its result.
 */
#include "channel/Plat/PlatGeneric.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "BuildConfig.h"
#include "channel/Base/LogTool.h"
#include "engine/Engine.h"

extern char** environ;

namespace chnl {
namespace {

std::atomic<bool>& EditorFlag() {
  static std::atomic<bool> flag{false};
  return flag;
}

// The clipboard and the opener are never null: they start with defaults and the setters turn null
// into a default, so the getters dereference them without a test.
struct PlatState {
  std::unique_ptr<Clipboard> clipboard = std::make_unique<MemoryClipboard>();
  std::unique_ptr<UrlOpener> opener = std::make_unique<XdgUrlOpener>();
  int exit_count = 0;
  std::function<int(const std::string&)> app_check;
  std::string version;
};

PlatState& State() {
  static PlatState state;
  return state;
}

// Taken when this file's globals are initialised. The steady clock keeps OpenTime from jumping
// when the wall clock is set.
const auto kProcessStart = std::chrono::steady_clock::now();

}  // namespace

bool AppEnv::IsEditor() { return EditorFlag().load(); }
// An empty version means "not set", so SetVersion("") brings the build's version back.
std::string AppEnv::Version() { return State().version.empty() ? tolmar::build::kVersion : State().version; }
void AppEnv::SetVersion(std::string version) { State().version = std::move(version); }
void AppEnv::SetEditor(bool editor) { EditorFlag().store(editor); }

bool XdgUrlOpener::Open(const std::string& url) {
  std::string program = "xdg-open";
  // The list must end with a null pointer, and its strings belong to program and url, which
  // outlive the spawn call.
  std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself, so the message is made from rc and not from
  // errno.
  if (rc != 0) {
    LogTool::Error(std::string("cannot start xdg-open: ") + std::strerror(rc));
    return false;
  }
  // xdg-open hands the address to the browser and returns at once.
  int status = 0;
  // A signal may interrupt the wait. Without the retry the child would stay unreaped and status,
  // still 0, would read as success.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void PlatGeneric::CopyText(const std::string& text) { State().clipboard->SetText(text); }

std::chrono::milliseconds PlatGeneric::OpenTime() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProcessStart);
}

bool PlatGeneric::JoinQQ(const std::string& key, const std::string& uid) {
  (void)key;
  (void)uid;
  return false;
}

int PlatGeneric::CheckApp(const std::string& package_name) {
  return State().app_check ? State().app_check(package_name) : 0;
}

void PlatGeneric::SetAppCheck(std::function<int(const std::string&)> check) { State().app_check = std::move(check); }

void PlatGeneric::ExitApp() {
  ++State().exit_count;
  LogTool::Norm("quit requested by the channel layer");
  if (auto* engine = engine::Engine::Current()) engine->RequestQuit();
}

int PlatGeneric::ExitCount() { return State().exit_count; }

bool PlatGeneric::IsOpenableUrl(std::string_view url) {
  auto lower_starts = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    }
    return true;
  };
  std::size_t scheme = 0;
  if (lower_starts("http://")) {
    scheme = 7;
  } else if (lower_starts("https://")) {
    scheme = 8;
  } else {
    return false;
  }
  if (url.size() == scheme) return false;
  for (char c : url) {
    unsigned char u = static_cast<unsigned char>(c);
    // Refuses control characters, the blank and DEL. Bytes from 128 up pass, so UTF-8 text in an
    // address is accepted.
    if (u <= 32 || u == 127) return false;
  }
  return true;
}

bool PlatGeneric::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    // Control characters would forge log lines: shown as '?'.
    std::string shown = url.substr(0, 200);
    for (char& c : shown) {
      if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    }
    LogTool::Error("refused to open an address that is not http(s): " + shown);
    return false;
  }
  LogTool::Norm("open address: " + url);
  return State().opener->Open(url);
}

Clipboard& PlatGeneric::GetClipboard() { return *State().clipboard; }
void PlatGeneric::SetClipboard(std::unique_ptr<Clipboard> clipboard) {
  State().clipboard = clipboard ? std::move(clipboard) : std::make_unique<MemoryClipboard>();
}
UrlOpener& PlatGeneric::GetUrlOpener() { return *State().opener; }
void PlatGeneric::SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
  State().opener = opener ? std::move(opener) : std::make_unique<XdgUrlOpener>();
}

// The editor flag and the start time are left as they are; the app check and the set version go
// too.
void PlatGeneric::Reset() {
  State().clipboard = std::make_unique<MemoryClipboard>();
  State().opener = std::make_unique<XdgUrlOpener>();
  State().exit_count = 0;
  State().app_check = nullptr;
  State().version.clear();
}

}  // namespace chnl
