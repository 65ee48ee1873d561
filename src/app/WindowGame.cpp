/*
 * Checks the options, the display and the save lock in that order, then opens the window,
 * registers the screens and scenes and hands the engine to RunWindow, starting from the "load"
 * scene. A failure on the way prints one line to stderr and returns 2 for wrong options, 1 for the
 * rest. The callback given to RunWindow logs the start-up times once, when the "main" scene is
 * first seen.
 */
#include "WindowGame.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/gfx/Window.h"
#include "screens/ScreensI.h"
#include "screens/ScreensII.h"
#include "screens/ScreensIII.h"
#include "screens/ScreensIV.h"
#include "shell/LoadControl.h"
#include "shell/ShellScenes.h"
#include "shell/SoundControl.h"
#include "shell/StartControl.h"
#include "world/season/DataManager.h"

namespace {

// An empty variable counts as unset. A set one does not prove that the display answers; a null
// result from Window::Open covers that case.
bool HaveDisplay() {
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* v = std::getenv(var);
    if (v && *v) return true;
  }
  return false;
}

// Seconds since the process began (the kernel's start time, to a hundredth of a
// second), or 0 when unknown: the start-up figure counts loading the program too.
double SinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The second field is the program's name in parentheses, which may itself hold spaces or a ')',
  // so counting starts after the last ')'.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  // After the name: state is field 3, the start time field 22.
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  // The loop has read 19 fields, 3 to 21, so the next one is field 22.
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return 0;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double since_boot = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
  // Both values count from boot, suspended time included. With 100 ticks a second, 4500 ticks is
  // 45 s; at 46.2 s after boot the result is 1.2 s.
  return since_boot - static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

int RunWindowGame(int argc, char** argv) {
  engine::gfx::WindowOptions options;
  std::string error;
  if (!engine::gfx::ParseWindowArgs(argc, argv, options, &error)) {
    std::fprintf(stderr, "tolmar: %s\n", error.c_str());
    return 2;
  }
  if (!HaveDisplay()) {
    std::fprintf(stderr, "tolmar: there is no display to open the window on; run without one with --headless\n");
    return 1;
  }
  // One game at a time writes the saves, as with the headless runner.
  std::string why;
  // Separates a lock held by another game from other failures, whose reason is in why.
  bool busy = false;
  if (!DataManager::Instance().Lock(&why, &busy)) {
    if (busy) {
      std::fprintf(stderr, "tolmar: another tolmar is using the saves in %sDatas; close it first\n",
                   engine::Storage::Root().c_str());
    } else {
      std::fprintf(stderr, "tolmar: %s\n", why.c_str());
    }
    return 1;
  }
  engine::Prefs::Install(std::make_unique<engine::FilePrefStore>(engine::Prefs::DefaultPath()));
  // The font atlas bakes, the audio device opens and the clips decode while the
  // loading scene already counts its frames.
  options.background_fonts = true;
  options.background_audio = true;
  // Music and effect names are joined into one list, which must be complete before Window::Open
  // gets the options.
  for (const auto* names : {&SoundControl::MusicNames(), &SoundControl::EffctNames()}) {
    options.audio_clips.insert(options.audio_clips.end(), names->begin(), names->end());
  }
  // Taken before the engine is built, so both logged times include that.
  const double started = engine::WallClock::Monotonic();
  // Declared before the window, so the window is destroyed first on return.
  engine::Engine engine;
  std::unique_ptr<engine::gfx::Window> win = engine::gfx::Window::Open(options, &error);
  if (!win) {
    std::fprintf(stderr, "tolmar: the window cannot be opened (%s); run without one with --headless\n", error.c_str());
    return 1;
  }
  const double opened = engine::WallClock::Monotonic() - started;
  screens::RegisterScreensI();
  screens::RegisterScreensII();
  screens::RegisterScreensIII();
  screens::RegisterScreensIV();
  ShellScenes::Register(engine);
  engine.LoadScene("load");
  bool reported = false;
  // The lambda refers to locals of this function, which outlive the RunWindow call. The reported
  // flag keeps a later return to "main" from logging again.
  return engine::gfx::RunWindow(engine, *win, options, [&] {
    if (!reported && engine.SceneName() == "main") {
      reported = true;
      std::string line = "start-up: the window open after " + std::to_string(opened) + " s, the start view after " +
                         std::to_string(engine::WallClock::Monotonic() - started) + " s (" +
                         std::to_string(SinceProcessStart()) + " s since the process began)";
      // Without a loader instance the line goes out without the single load times.
      if (LoadControl* loader = LoadControl::Instance()) {
        line += "; loads reported:";
        for (const LoadControl::Report& r : loader->Reports()) line += " " + r.load + " " + std::to_string(r.seconds) + " s";
      }
      engine::Log::Info(line);
    }
  });
}
