// The advertising SDK as the advert service uses it: a start-up with a configuration,
// loaders for full-screen and rewarded video adverts, and listeners for loading,
// playing, downloads and events. This build has no vendor SDK: SimAdSdk stands in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace chnl {

struct AdUserSegment {
  int age = 0;
  std::string gender;
  std::vector<std::pair<std::string, std::string>> custom;
  std::string channel, sub_channel, user_id, user_value_group;
};

struct AdPrivacy {
  bool can_use_phone_state = true;
  bool can_use_location = true;
  double latitude = 0;
  double longitude = 0;
  bool may_use_oaid = true;
  bool limit_personal_ads = true;
  bool programmatic_recommend = true;
  bool forbid_caid = true;
};

struct AdSdkConfig {
  std::string app_id;
  std::string app_name;
  bool use_mediation = false;
  bool debug = false;
  std::string mediation_config;
  AdUserSegment segment;
  AdPrivacy privacy;
  int age_group = 0;
  bool paid = false;
  int title_bar_theme = 0;
  std::string keywords;
};

struct AdSlot {
  std::string code_id;
  bool vertical = true;
  std::string user_id;
  std::string reward_name;
  int reward_amount = 0;
  std::string media_extra;
  std::string scenario_id;
  bool surface_view = false;
  bool bid_notify = false;
  std::vector<std::pair<std::string, std::string>> extras;
};

class AdPlayListener {
 public:
  virtual ~AdPlayListener() = default;
  virtual void OnShow() = 0;
  virtual void OnBarClick() = 0;
  virtual void OnClose() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnSkip() = 0;
  virtual void OnVideoError() = 0;
  // Rewarded adverts only.
  virtual void OnReward(bool valid, int type, const std::string& extra) {
    (void)valid;
    (void)type;
    (void)extra;
  }
};

class AdDownloadListener {
 public:
  virtual ~AdDownloadListener() = default;
  virtual void OnIdle() = 0;
  virtual void OnActive(std::int64_t total, std::int64_t current, const std::string& file, const std::string& app) = 0;
  virtual void OnPaused(std::int64_t total, std::int64_t current, const std::string& file, const std::string& app) = 0;
  virtual void OnFailed(std::int64_t total, std::int64_t current, const std::string& file, const std::string& app) = 0;
  virtual void OnFinished(std::int64_t total, const std::string& file, const std::string& app) = 0;
  virtual void OnInstalled(const std::string& file, const std::string& app) = 0;
};

class AdEventListener {
 public:
  virtual ~AdEventListener() = default;
  virtual void OnAdEvent(int code, const std::string& map) = 0;
};

enum class AdKind { FullScreen, Reward };

// A loaded advert.
class VideoAd {
 public:
  virtual ~VideoAd() = default;
  virtual AdKind kind() const = 0;
  virtual void SetPlayListener(std::shared_ptr<AdPlayListener> listener) = 0;
  virtual void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) = 0;
  virtual void SetEventListener(std::shared_ptr<AdEventListener> listener) = 0;
  virtual void Show() = 0;
  virtual void Dispose() = 0;
  // The eCPM record of the advert's mediation, "" when it has none.
  virtual std::string EcpmInfo() const = 0;
};

class AdLoadListener {
 public:
  virtual ~AdLoadListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnLoad(std::shared_ptr<VideoAd> ad) = 0;
  virtual void OnCached() = 0;
  virtual void OnCached(std::shared_ptr<VideoAd> ad) = 0;
};

class AdSdk {
 public:
  using StartCallback = std::function<void(bool success, std::string message)>;
  virtual ~AdSdk() = default;
  virtual void Init(const AdSdkConfig& config) = 0;
  virtual void Start(StartCallback done) = 0;
  // main_thread: deliver the listener's callbacks on the main thread.
  virtual void LoadFullScreen(const AdSlot& slot, std::shared_ptr<AdLoadListener> listener, bool main_thread) = 0;
  virtual void LoadReward(const AdSlot& slot, std::shared_ptr<AdLoadListener> listener, bool main_thread) = 0;

  static AdSdk& Current();
  static void Install(std::unique_ptr<AdSdk> sdk);
};

// What a shown advert of the simulated SDK does.
enum class SimAdOutcome {
  Reward,  // played to the end (rewarded adverts: the reward arrives), then closed
  Skip,    // skipped, then closed without a reward
  Fail,    // every load fails
  Panel,   // the countdown panel on "Canvas" lets the player watch or skip
};

// The stand-in SDK. Its callbacks are queued and run by the per-frame dispatcher, so
// they always arrive on the main thread, in a later frame than the request. Outcome:
// set by a test, or TOLMAR_SIM_ADS = reward | skip | fail | panel (default panel; with
// no "Canvas" to show it on, the advert plays to the end).
class SimAdSdk : public AdSdk {
 public:
  SimAdSdk();
  void Init(const AdSdkConfig& config) override;
  void Start(StartCallback done) override;
  void LoadFullScreen(const AdSlot& slot, std::shared_ptr<AdLoadListener> listener, bool main_thread) override;
  void LoadReward(const AdSlot& slot, std::shared_ptr<AdLoadListener> listener, bool main_thread) override;

  SimAdOutcome outcome = SimAdOutcome::Panel;
  bool start_ok = true;
  // Length of the countdown panel.
  double countdown_seconds = 5.0;

  int start_calls = 0;
  std::vector<std::string> loads;  // "full <slot>" / "reward <slot>"
  int shows = 0;
  AdSdkConfig config;

 private:
  void Load(AdKind kind, const AdSlot& slot, std::shared_ptr<AdLoadListener> listener);
};

}  // namespace chnl
