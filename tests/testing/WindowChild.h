// Windowed tests run in a child process of their suite so that it can be given a display
// (xvfb-run when there is no DISPLAY, SDL's offscreen driver when Xvfb is not
// installed), a small llvmpipe thread count, and no leak check: Mesa and the X
// libraries keep allocations until exit that are none of ours.
#pragma once

#include <string>

namespace testing_support {

// Runs this test program again for one test with a display, the environment variable
// `flag` set in the child; its exit status.
int RunWindowChild(const std::string& test, const char* flag);
// Whether this process is such a child.
bool InWindowChild(const char* flag);

}  // namespace testing_support
