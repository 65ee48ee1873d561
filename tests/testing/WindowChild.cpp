/*
 * Starts the test program again, filtered to one test, and hands back how it ended. The parent
 * settles the display and arguments before it forks; the child sets its environment and replaces
 * itself, while the parent waits.
 */
#include "testing/WindowChild.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

namespace testing_support {

namespace {

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "";
  std::size_t start = 0;
  while (start <= p.size()) {
    std::size_t end = p.find(':', start);
    if (end == std::string::npos) end = p.size();
    const std::string cand = p.substr(start, end - start) + "/" + name;
    // An empty PATH entry is skipped, as it would otherwise look for the name in the root folder.
    if (end > start && access(cand.c_str(), X_OK) == 0) return cand;
    start = end + 1;
  }
  return "";
}

}  // namespace

int RunWindowChild(const std::string& test, const char* flag) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  const char* display = std::getenv("DISPLAY");
  const bool have_display = display && *display;
  const std::string xvfb = have_display ? "" : FindOnPath("xvfb-run");
  std::vector<std::string> args;
  if (!xvfb.empty()) args = {xvfb, "-a", "-s", "-screen 0 1280x1024x24"};
  args.push_back(self);
  args.push_back("--gtest_filter=" + test);
  std::cout << "windowed run: " << (have_display ? "DISPLAY" : xvfb.empty() ? "offscreen driver" : "xvfb-run")
            << std::endl;
  const pid_t pid = fork();
  if (pid == 0) {
    setenv(flag, "1", 1);
    setenv("LP_NUM_THREADS", "2", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    if (!have_display && xvfb.empty()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit ends the copy without running the parent's exit
    // handlers.
    _exit(127);
  }
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  // A child killed by a signal gives 128 plus its number, so signal 11 gives 139; -1 means the
  // fork or the wait failed.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool InWindowChild(const char* flag) { return std::getenv(flag) != nullptr; }

}  // namespace testing_support
