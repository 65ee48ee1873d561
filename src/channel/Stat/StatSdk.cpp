/*
 * Holds the one StatSdk that callers share, created as a SimStatSdk on first use.
 */
#include "channel/Stat/StatSdk.h"

namespace chnl {
namespace {

std::unique_ptr<StatSdk>& Slot() {
  static std::unique_ptr<StatSdk> sdk = std::make_unique<SimStatSdk>();
  return sdk;
}

}  // namespace

StatSdk& StatSdk::Current() { return *Slot(); }

// Null installs a fresh SimStatSdk; references from Current die with the replaced object.
void StatSdk::Install(std::unique_ptr<StatSdk> sdk) { Slot() = sdk ? std::move(sdk) : std::make_unique<SimStatSdk>(); }

void SimStatSdk::Start(const std::string& app_key, const std::string& channel_id) {
  started = true;
  has_key = !app_key.empty();
  calls.push_back("start " + channel_id);
}

}  // namespace chnl
