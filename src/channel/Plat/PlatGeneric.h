// The channel layer's bridge to the operating system: clipboard, opening addresses in
// the system browser, the installed-app test and quitting. The clipboard and the URL
// opener are interfaces so that tests use doubles and the windowed backend can put in
// the system clipboard (this library links no SDL).
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace chnl {

// Facts about the running app that the services need.
struct AppEnv {
  // Inside the development environment: the outside SDKs are not started.
  static bool IsEditor();
  static void SetEditor(bool editor);
  static std::string ProductName() { return "Tolmar"; }
  static std::string CompanyName() { return "Morvek"; }
  static std::string PackageId() { return "com.vq.tolmar"; }
  // The installed app's version ("0.1.0"): the build's, unless a test set another.
  static std::string Version();
  static void SetVersion(std::string version);
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::string GetText() const = 0;
};

// Holds the text in memory: the default until a system clipboard is installed, and the
// double of the tests.
class MemoryClipboard : public Clipboard {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  std::string GetText() const override { return text_; }

 private:
  std::string text_;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands an address already checked to the system; false when that failed.
  virtual bool Open(const std::string& url) = 0;
};

// Runs `xdg-open URL` as a child process (no shell, so the address cannot become a
// command) and reaps it.
class XdgUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

// Records the addresses instead of opening them (tests, headless runs).
class RecordingUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class PlatGeneric {
 public:
  // Permission requests: nothing on this platform.
  static void CallPerm(const std::string* permission) { (void)permission; }
  static void CopyText(const std::string& text);
  // Time since the process started.
  static std::chrono::milliseconds OpenTime();
  // No group chat bridge on this platform.
  static bool JoinQQ(const std::string& key, const std::string& uid);
  static bool JumpApp(const std::string& path) {
    (void)path;
    return false;
  }
  // 1 installed, -1 not installed, 0 cannot tell (always 0 here: there is no package
  // manager to ask).
  static int CheckApp(const std::string& package_name);
  // Puts in another answer for CheckApp (tests); null restores the default.
  static void SetAppCheck(std::function<int(const std::string&)> check);
  // Asks the engine to finish the frame and stop (components are destroyed in order,
  // so preferences and play time are stored); never ends the process on the spot.
  static void ExitApp();
  // Times ExitApp was called (tests).
  static int ExitCount();

  // Opens an http(s) address in the system browser; anything else (another scheme,
  // control characters, blanks) is refused with an error line. Every opening is logged.
  static bool OpenUrl(const std::string& url);
  static bool IsOpenableUrl(std::string_view url);

  static Clipboard& GetClipboard();
  static void SetClipboard(std::unique_ptr<Clipboard> clipboard);
  static UrlOpener& GetUrlOpener();
  static void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
  // Back to the memory clipboard and the xdg-open opener; resets the exit count.
  static void Reset();
};

}  // namespace chnl
