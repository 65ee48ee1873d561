// tolmar: the game. Until the window and the headless runner exist it only says so.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "BuildConfig.h"
#include "config/ConfCheck.h"
#include "engine/Files.h"

int main(int argc, char** argv) {
  bool check_data = false;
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
    } else if (std::strcmp(argv[i], "--check-data") == 0) {
      check_data = true;
      if (i + 1 < argc && argv[i + 1][0] != '-') check_dir = argv[++i];
    }
  }
  if (check_data) return RunCheckData(check_dir, std::cout);
  std::fprintf(stderr,
               "tolmar %s: the game cannot be played yet; neither the window nor the headless "
               "season runner is built in this version.\n",
               tolmar::build::kVersion);
  return 1;
}
