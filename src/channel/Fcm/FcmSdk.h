// The two platforms' play-time compliance SDKs, as the anti-addiction services use
// them. This build has no vendor SDK: SimHykbSdk and SimTapSdk stand in. Their
// outcomes are scripted by a test or by the environment (TOLMAR_SIM_HYKB = "ok" or a
// failure code; TOLMAR_SIM_TAP = codes separated by commas, e.g. "1030,500"), and they
// answer from a thread of their own, as the real ones may.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace chnl {

class HykbListener {
 public:
  virtual ~HykbListener() = default;
  virtual void OnSucceed(const std::string& user) = 0;
  virtual void OnFailed(int code, const std::string& message) = 0;
};

class HykbSdk {
 public:
  static constexpr int kScreenPortrait = 1;
  virtual ~HykbSdk() = default;
  virtual void Init(const std::string& key, int orientation, std::shared_ptr<HykbListener> listener) = 0;

  static HykbSdk& Current();
  static void Install(std::unique_ptr<HykbSdk> sdk);
};

struct TapCoreOptions {
  std::string client_id;
  std::string client_token;
};

struct TapComplianceOptions {
  bool show_switch_account = true;
  bool use_age_range = true;
};

using TapComplianceCallback = std::function<void(int code, std::string message)>;

class TapSdk {
 public:
  virtual ~TapSdk() = default;
  virtual void Init(const TapCoreOptions& core, const TapComplianceOptions& compliance) = 0;
  virtual void RegisterComplianceCallback(TapComplianceCallback callback) = 0;
  virtual void StartCompliance(const std::string& user_id) = 0;

  static TapSdk& Current();
  static void Install(std::unique_ptr<TapSdk> sdk);
};

// Runs the SDK side's answers on worker threads, joined when the next answer starts
// and when the SDK goes away.
class SimWorkers {
 public:
  ~SimWorkers() { JoinAll(); }
  void Run(std::function<void()> fn);
  void JoinAll();

 private:
  std::mutex mu_;
  std::vector<std::thread> threads_;
};

class SimHykbSdk : public HykbSdk {
 public:
  // One outcome per Init: 0 = success, anything else a failure code. Empty: success.
  // The first construction reads TOLMAR_SIM_HYKB.
  SimHykbSdk();
  void Init(const std::string& key, int orientation, std::shared_ptr<HykbListener> listener) override;
  void Wait() { workers_.JoinAll(); }

  std::deque<int> script;
  // false: nothing answers until the test calls the listener itself.
  bool auto_answer = true;
  int init_calls = 0;
  std::shared_ptr<HykbListener> last_listener;
  int last_orientation = 0;
  bool had_key = false;

 private:
  SimWorkers workers_;
};

class SimTapSdk : public TapSdk {
 public:
  // Codes sent, in order, for each compliance check; empty: 500. Reads TOLMAR_SIM_TAP.
  SimTapSdk();
  void Init(const TapCoreOptions& core, const TapComplianceOptions& compliance) override;
  void RegisterComplianceCallback(TapComplianceCallback callback) override;
  void StartCompliance(const std::string& user_id) override;
  // Sends one code now, from the calling thread (tests).
  void Send(int code, const std::string& message);
  void Wait() { workers_.JoinAll(); }

  std::vector<int> script;
  // false: no code is sent until the test calls Send.
  bool auto_answer = true;
  int init_calls = 0;
  TapComplianceOptions compliance;
  std::vector<std::string> checked_users;

 private:
  TapComplianceCallback callback_;
  SimWorkers workers_;
};

}  // namespace chnl
