// Windowed tests run in a child process of their suite, so that it can be given a
// display (xvfb-run when there is no DISPLAY, SDL's offscreen driver when Xvfb is not
// installed), a small llvmpipe thread count, and no leak check: Mesa and the X
// libraries keep allocations until exit that are none of ours.
#pragma once

#include <string>

namespace testing_support {

// Runs this test program again for one test (a gtest filter), with a display; its
// exit status.
int RunChild(const std::string& test);
// Inside that child.
bool InChild();

}  // namespace testing_support
