// Work handed to the main thread. Outside SDKs may answer from their own threads; their
// callbacks are posted here and run, in the order posted, by the per-frame dispatcher
// (the facade drains the queue once a frame), so handlers and the flow only ever run
// on the main thread.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace chnl {

class MainQueue {
 public:
  // Safe from any thread.
  static void Post(std::function<void()> fn);
  // Runs what was posted before this call (work posted meanwhile waits for the next
  // drain, so a callback that posts again cannot spin the frame). Main thread only.
  static std::size_t Drain();
  static std::size_t Pending();
  // Drops everything pending (tests, shutdown).
  static void Clear();
};

}  // namespace chnl
