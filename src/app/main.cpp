// tolmar: the game. It runs seasons headless and checks data sets; the window comes with
// the game's screens.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "BuildConfig.h"
#include "config/ConfCheck.h"
#include "engine/Files.h"
#include "world/season/HeadlessRunner.h"

#ifdef TOLMAR_HAVE_WINDOW
#include <memory>

#include "SdlClipboard.h"
#include "WindowGame.h"
#endif

int main(int argc, char** argv) {
#ifdef TOLMAR_HAVE_WINDOW
  chnl::PlatGeneric::SetClipboard(std::make_unique<SdlClipboard>());
#endif
  bool check_data = false;
  bool headless = false;
  std::string check_dir;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tolmar %s\n", tolmar::build::kVersion);
      return 0;
    }
    if (std::strcmp(argv[i], "--resources") == 0) {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "tolmar: --resources needs a folder\n");
        return 2;
      }
      engine::Resources::SetFolder(argv[++i]);
    } else if (std::strcmp(argv[i], "--headless") == 0) {
      headless = true;
    } else if (std::strcmp(argv[i], "--check-data") == 0) {
      check_data = true;
      if (i + 1 < argc && argv[i + 1][0] != '-') check_dir = argv[++i];
    }
  }
  if (check_data) return RunCheckData(check_dir, std::cout);
  if (headless) {
    HeadlessOptions options;
    std::string error;
    if (!ParseHeadless(argc, argv, options, error)) {
      std::fprintf(stderr, "tolmar: %s\n", error.c_str());
      return 2;
    }
    return RunHeadless(options, std::cout, std::cerr);
  }
#ifdef TOLMAR_HAVE_WINDOW
  return RunWindowGame(argc, argv);
#else
  std::fprintf(stderr,
               "tolmar %s: this build has no window; run seasons with --headless [--seed N] [--years N] "
               "[--slot K] [--data-dir D] [--strict], or check a data set with --check-data [DIR].\n",
               tolmar::build::kVersion);
  return 1;
#endif
}
