// tolmar: the game. It runs seasons headless and checks data sets; the window comes with
// the game's screens.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "BuildConfig.h"
#include "config/ConfCheck.h"
#include "config/ConfManager.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "world/season/HeadlessRunner.h"

#ifdef TOLMAR_HAVE_WINDOW
#include <memory>

#include "SdlClipboard.h"
#include "WindowGame.h"
#include "engine/gfx/Window.h"
#endif

namespace {

enum class Mode { Window, Headless, CheckData };

// The options of the window the windowed backend reads, and how many values each takes.
struct WindowOption {
  const char* name;
  int values;
};
// An option missing here is refused by main before ParseWindowArgs gets to judge it. The count
// lets the scan step over values: "--after 5" advances by two, so 5 is not taken for an option.
constexpr WindowOption kWindowOptions[] = {{"--size", 1},  {"--mute", 0},   {"--hidden", 0},
                                           {"--screenshot", 1}, {"--after", 1}, {"--frames", 1}};

// Returns the exit status for a wrong command line, so callers can return its result directly.
int Usage(const std::string& why) {
  std::fprintf(stderr, "tolmar: %s (tolmar --help lists the options)\n", why.c_str());
  return 2;
}

// Why the path is no folder to read, or empty.
std::string NotAFolder(const std::string& option, const std::string& path) {
  // The error_code overloads report a failed lookup without throwing. The system's own message,
  // when there is one, goes before the two fixed reasons.
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return {};
  const std::string reason = ec ? ec.message() : std::filesystem::exists(path, ec) ? "it is not a folder" : "it does not exist";
  return option + " " + path + ": " + reason;
}

void PrintHelp() {
  // The number of slots comes from the data set; without one the help still prints.
  int slots = 0;
  {
    // The inner block ends the log capture and frees the tables as soon as the slot count is read.
    engine::LogCapture quiet;
    ConfManager conf;
    conf.LoadAll();
    slots = conf.GetConstInt("ArchiveTotalCount");
  }
  // The defaults printed below come from a fresh options object, so the help follows a change to
  // them.
  const HeadlessOptions d;
  // Slots count from 0: a total of 10 prints 9. With no usable total the formula is printed
  // instead.
  const std::string last = slots > 0 ? std::to_string(slots - 1) : "ArchiveTotalCount - 1";
  std::printf(
      "usage: tolmar [--headless | --check-data [DIR]] [options]\n"
      "Without a mode tolmar opens the game's window.\n"
      "\n"
      "modes:\n"
      "  --headless          run seasons without a window and print a report of each\n"
      "  --check-data [DIR]  check the configuration tables of DIR (default: the resource folder)\n"
      "  --version           print the version\n"
      "  -h, --help          print this help\n"
      "\n"
      "folders:\n"
      "  --data-dir DIR      where the saves are kept (default: %s)\n"
      "  --resources DIR     the shipped text resources and assets (default: %s)\n"
      "\n"
      "with --headless:\n"
      "  --slot K            the save slot, 0 to %s (default: %d); a slot holding a game goes on with it\n"
      "  --new               start a new game even when the slot holds one, replacing it\n"
      "  --seed N            seed of the random draws (default: %llu)\n"
      "  --years N           seasons to run, 0 to 1000 (default: %d)\n"
      "  --strict            exit 1 when anything was logged at error level\n"
      "\n"
      "with the window:\n"
      "  --size WxH          window size in pixels (default: 540x960)\n"
      "  --mute              no sound\n"
      "  --hidden            keep the window hidden\n"
      "  --screenshot FILE   write a PNG of the frame after --after N frames (default: 1), then quit\n"
      "  --after N           see --screenshot\n"
      "  --frames N          quit after N frames (default: 0, run until the window is closed)\n"
      "\n"
      "Exit status: 0 success, 1 failure, 2 a wrong command line.\n",
      engine::Storage::DefaultRoot().c_str(), engine::Resources::Folder().c_str(), last.c_str(), d.slot,
      static_cast<unsigned long long>(d.seed), d.years);
}

}  // namespace

// Goes over the arguments several times: first for help and version, then for the mode and the
// resource folder, and last by the rules of the chosen mode, which refuses what it does not know.
int main(int argc, char** argv) {
#ifdef TOLMAR_HAVE_WINDOW
  // Creating the clipboard starts nothing in SDL; that waits for the first copy or paste, so it
  // costs a headless run nothing here.
  chnl::PlatGeneric::SetClipboard(std::make_unique<SdlClipboard>());
#endif
  // The mode and the options every mode shares; each mode then reads its own.
  Mode mode = Mode::Window;
  const char* mode_name = nullptr;
  std::string check_dir;
  // Help and version win wherever they stand, even beside a wrong option. This runs before
  // --resources is applied, so the help shows the default resource folder.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-h" || arg == "--help") {
      PrintHelp();
      return 0;
    }
    if (arg == "--version") {
      std::printf("tolmar %s\n", tolmar::build::kVersion);
      return 0;
    }
  }
  // Arguments unknown to this pass are skipped, not refused; the mode's own pass judges them.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    Mode next = Mode::Window;
    if (arg == "--headless") {
      next = Mode::Headless;
    } else if (arg == "--check-data") {
      next = Mode::CheckData;
      // DIR is optional: the next argument is taken only if it does not begin with '-'. A folder
      // named that way has to be written with a leading "./".
      if (i + 1 < argc && argv[i + 1][0] != '-') check_dir = argv[++i];
    } else if (arg == "--resources") {
      if (i + 1 >= argc) return Usage("--resources needs a folder");
      // The increment moves i onto the value, which SetFolder then reads and the loop steps past.
      const std::string why = NotAFolder("--resources", argv[++i]);
      if (!why.empty()) return Usage(why);
      // Set before any mode runs, since --check-data without DIR falls back on this folder.
      engine::Resources::SetFolder(argv[i]);
      continue;
    } else {
      continue;
    }
    // Repeating the same mode is accepted; only two different ones clash. The name stays null
    // until a mode is given, so the first never clashes.
    if (mode_name && mode != next) return Usage(std::string(mode_name) + " and " + std::string(arg) + " cannot be used together");
    mode = next;
    mode_name = arg == "--headless" ? "--headless" : "--check-data";
  }

  if (mode == Mode::CheckData) {
    // Has to skip values exactly as the pass above does, or a folder would be refused as an
    // option. That pass already made sure --resources has a value.
    for (int i = 1; i < argc; ++i) {
      const std::string_view arg = argv[i];
      if (arg == "--resources") {
        ++i;
      } else if (arg == "--check-data") {
        if (i + 1 < argc && argv[i + 1][0] != '-') ++i;
      } else {
        return Usage("--check-data takes no option " + std::string(arg));
      }
    }
    // Only this test puts the resource folder in place of an empty name; RunCheckData below still
    // receives the empty one.
    const std::string why = NotAFolder("--check-data", check_dir.empty() ? engine::Resources::Folder() : check_dir);
    if (!why.empty()) return Usage(why);
    return RunCheckData(check_dir, std::cout);
  }
  if (mode == Mode::Headless) {
    HeadlessOptions options;
    std::string error;
    // Gets the whole command line, including --headless and --resources, which were already
    // handled above.
    if (!ParseHeadless(argc, argv, options, error)) return Usage(error);
    // Someone reading the report from a file or a pipe still sees how far the run got.
    options.progress = ::isatty(STDOUT_FILENO) == 0;
    return RunHeadless(options, std::cout, std::cerr);
  }

  // The window: its own options, the folders, nothing else.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // -1 marks an unknown option, because 0 is a valid count for flags such as --mute.
    int values = -1;
    if (arg == "--resources" || arg == "--data-dir") values = 1;
    for (const WindowOption& o : kWindowOptions) {
      if (arg == o.name) values = o.values;
    }
    if (values < 0) return Usage("unknown option " + std::string(arg));
    // With "--size" last, at i = 3 of argc = 4, 3 + 1 reaches argc and is refused. A flag without
    // values always passes.
    if (i + values >= argc) return Usage(std::string(arg) + " needs a value");
    // The root must be set before RunWindowGame, which takes the save lock and names this folder
    // in its message.
    if (arg == "--data-dir") engine::Storage::SetRoot(argv[i + 1]);
    i += values;
  }
#ifdef TOLMAR_HAVE_WINDOW
  {
    // Parsed here only to report a bad value with the usage hint; the result is dropped and
    // RunWindowGame parses again.
    engine::gfx::WindowOptions window;
    std::string error;
    if (!engine::gfx::ParseWindowArgs(argc, argv, window, &error)) return Usage(error);
  }
  return RunWindowGame(argc, argv);
#else
  // Reached only after the options were checked, so a mistyped one still gives 2 rather than 1.
  std::fprintf(stderr,
               "tolmar %s: this build has no window; run seasons with --headless, or check a data "
               "set with --check-data [DIR] (tolmar --help lists the options).\n",
               tolmar::build::kVersion);
  return 1;
#endif
}
