// tolmar: the game. Until the window and the headless runner exist it only says so.
#include <cstdio>
#include <cstring>

#include "BuildConfig.h"

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tolmar %s\n", tolmar::build::kVersion);
      return 0;
    }
  }
  std::fprintf(stderr,
               "tolmar %s: the game cannot be played yet; neither the window nor the headless "
               "season runner is built in this version.\n",
               tolmar::build::kVersion);
  return 1;
}
