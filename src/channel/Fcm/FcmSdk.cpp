#include "channel/Fcm/FcmSdk.h"

#include <cstdlib>

#include "channel/Base/JsonTool.h"

namespace chnl {
namespace {

std::vector<int> CodesFrom(const char* env) {
  std::vector<int> codes;
  const char* text = std::getenv(env);
  if (!text) return codes;
  std::string s = text;
  std::size_t start = 0;
  while (start <= s.size()) {
    std::size_t end = s.find(',', start);
    if (end == std::string::npos) end = s.size();
    std::string part = s.substr(start, end - start);
    if (part == "ok") {
      codes.push_back(0);
    } else if (auto code = ParseInt32(part)) {
      codes.push_back(*code);
    }
    start = end + 1;
  }
  return codes;
}

std::unique_ptr<HykbSdk>& HykbSlot() {
  static std::unique_ptr<HykbSdk> sdk = std::make_unique<SimHykbSdk>();
  return sdk;
}

std::unique_ptr<TapSdk>& TapSlot() {
  static std::unique_ptr<TapSdk> sdk = std::make_unique<SimTapSdk>();
  return sdk;
}

}  // namespace

HykbSdk& HykbSdk::Current() { return *HykbSlot(); }
void HykbSdk::Install(std::unique_ptr<HykbSdk> sdk) {
  HykbSlot() = sdk ? std::move(sdk) : std::make_unique<SimHykbSdk>();
}
TapSdk& TapSdk::Current() { return *TapSlot(); }
void TapSdk::Install(std::unique_ptr<TapSdk> sdk) { TapSlot() = sdk ? std::move(sdk) : std::make_unique<SimTapSdk>(); }

void SimWorkers::Run(std::function<void()> fn) {
  JoinAll();
  std::lock_guard<std::mutex> lock(mu_);
  threads_.emplace_back(std::move(fn));
}

void SimWorkers::JoinAll() {
  std::vector<std::thread> done;
  {
    std::lock_guard<std::mutex> lock(mu_);
    done.swap(threads_);
  }
  for (auto& t : done) t.join();
}

SimHykbSdk::SimHykbSdk() {
  for (int code : CodesFrom("TOLMAR_SIM_HYKB")) script.push_back(code);
}

void SimHykbSdk::Init(const std::string& key, int orientation, std::shared_ptr<HykbListener> listener) {
  ++init_calls;
  last_orientation = orientation;
  had_key = !key.empty();
  last_listener = listener;
  if (!auto_answer) return;
  int outcome = 0;
  if (!script.empty()) {
    outcome = script.front();
    script.pop_front();
  }
  workers_.Run([listener, outcome] {
    if (!listener) return;
    if (outcome == 0) {
      listener->OnSucceed("sim-user");
    } else {
      listener->OnFailed(outcome, "simulated refusal");
    }
  });
}

SimTapSdk::SimTapSdk() { script = CodesFrom("TOLMAR_SIM_TAP"); }

void SimTapSdk::Init(const TapCoreOptions& core, const TapComplianceOptions& options) {
  (void)core;
  ++init_calls;
  compliance = options;
}

void SimTapSdk::RegisterComplianceCallback(TapComplianceCallback callback) { callback_ = std::move(callback); }

void SimTapSdk::StartCompliance(const std::string& user_id) {
  checked_users.push_back(user_id);
  if (!auto_answer) return;
  std::vector<int> codes = script.empty() ? std::vector<int>{500} : script;
  TapComplianceCallback callback = callback_;
  workers_.Run([callback, codes] {
    if (!callback) return;
    for (int code : codes) callback(code, "simulated code " + std::to_string(code));
  });
}

void SimTapSdk::Send(int code, const std::string& message) {
  if (callback_) callback_(code, message);
}

}  // namespace chnl
