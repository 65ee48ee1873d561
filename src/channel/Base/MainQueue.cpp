#include "channel/Base/MainQueue.h"

#include <exception>
#include <string>

#include "channel/Base/LogTool.h"

namespace chnl {
namespace {

std::mutex& Mutex() {
  static std::mutex mu;
  return mu;
}

std::vector<std::function<void()>>& Items() {
  static std::vector<std::function<void()>> items;
  return items;
}

}  // namespace

void MainQueue::Post(std::function<void()> fn) {
  if (!fn) return;
  std::lock_guard<std::mutex> lock(Mutex());
  Items().push_back(std::move(fn));
}

std::size_t MainQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(Mutex());
    batch.swap(Items());
  }
  for (auto& fn : batch) {
    try {
      fn();
    } catch (const std::exception& e) {
      LogTool::Error(std::string("channel callback failed: ") + e.what());
    } catch (...) {
      LogTool::Error("channel callback failed");
    }
  }
  return batch.size();
}

std::size_t MainQueue::Pending() {
  std::lock_guard<std::mutex> lock(Mutex());
  return Items().size();
}

void MainQueue::Clear() {
  std::lock_guard<std::mutex> lock(Mutex());
  Items().clear();
}

}  // namespace chnl
