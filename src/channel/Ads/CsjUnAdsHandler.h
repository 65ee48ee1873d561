// The advert service: starts the advertising SDK with the channel's application id,
// keeps one full-screen and one rewarded video advert loaded, shows them on request
// and hands each result to the caller's callback once, as an AdvertCode.
#pragma once

#include <memory>
#include <thread>

#include "channel/Ads/AdSdk.h"
#include "channel/Base/ServHandler.h"
#include "engine/Ref.h"

namespace chnl {

// Runs two separate stock cycles, one for full-screen and one for rewarded adverts, each made of
// an integer state and a shared pointer. The nested listeners are the only route by which the
// SDK's answers come back: load listeners fill the stock, play listeners report the result and
// restart the cycle. Init must run before the other calls, since it supplies the slot ids and
// starts the SDK.
class CsjUnAdsHandler : public AdsHandler {
 public:
  bool CanInsert() override;
  bool CanReward() override;
  bool ShowInsert(AdCallback call) override;
  bool ShowReward(AdCallback call) override;

  // -1 means nothing is loaded or on its way, 0 that a load is running, 1 that an advert has
  // arrived and has not yet been closed.
  int InsertLoad() const { return insert_load; }
  int RewardLoad() const { return reward_load; }

  class InsertAdLoadListener : public AdLoadListener {
   public:
    explicit InsertAdLoadListener(CsjUnAdsHandler* h) : handler(h) {}
    void OnError(int code, const std::string& message) override;
    void OnLoad(std::shared_ptr<VideoAd> ad) override;
    void OnCached() override;
    void OnCached(std::shared_ptr<VideoAd> ad) override;
    // The SDK may keep a listener longer than the handler lives, so every use checks this
    // reference for null first.
    engine::Ref<CsjUnAdsHandler> handler;
  };
  class RewardAdLoadListener : public AdLoadListener {
   public:
    explicit RewardAdLoadListener(CsjUnAdsHandler* h) : handler(h) {}
    void OnError(int code, const std::string& message) override;
    void OnLoad(std::shared_ptr<VideoAd> ad) override;
    void OnCached() override;
    void OnCached(std::shared_ptr<VideoAd> ad) override;
    engine::Ref<CsjUnAdsHandler> handler;
  };
  // OnClose is the one method here that changes the handler; the others write to the log.
  class InsertAdPlayListener : public AdPlayListener {
   public:
    explicit InsertAdPlayListener(CsjUnAdsHandler* h) : handler(h) {}
    void OnShow() override;
    void OnBarClick() override;
    void OnClose() override;
    void OnVideoComplete() override;
    void OnSkip() override;
    void OnVideoError() override;
    std::string GetEcpmInfo() const;
    engine::Ref<CsjUnAdsHandler> handler;
  };
  // Answers the caller from OnReward and OnClose, and only OnClose restarts the load cycle.
  class RewardAdPlayListener : public AdPlayListener {
   public:
    explicit RewardAdPlayListener(CsjUnAdsHandler* h) : handler(h) {}
    void OnShow() override;
    void OnBarClick() override;
    void OnClose() override;
    void OnVideoComplete() override;
    void OnSkip() override;
    void OnVideoError() override;
    void OnReward(bool valid, int type, const std::string& extra) override;
    std::string GetEcpmInfo() const;
    engine::Ref<CsjUnAdsHandler> handler;
  };
  class AdInteractListener : public AdEventListener {
   public:
    void OnAdEvent(int code, const std::string& map) override;
  };
  class AppDownloadListener : public AdDownloadListener {
   public:
    explicit AppDownloadListener(CsjUnAdsHandler* h) : handler(h) {}
    void OnIdle() override;
    void OnActive(std::int64_t, std::int64_t, const std::string&, const std::string&) override;
    void OnPaused(std::int64_t, std::int64_t, const std::string&, const std::string&) override;
    void OnFailed(std::int64_t, std::int64_t, const std::string&, const std::string&) override;
    void OnFinished(std::int64_t, const std::string&, const std::string&) override;
    void OnInstalled(const std::string&, const std::string&) override;
    engine::Ref<CsjUnAdsHandler> handler;
  };

 protected:
  void Init(const JsonValue& settings) override;
  // Called as the last step of Init, when the ids and the thread id are already set. This version
  // ends in SdkInitCallback, which calls Back.
  virtual void InitSDK();

 private:
  void SdkInitCallback(bool success, const std::string& message);
  AdSdkConfig GetMediationConfig() const;
  void loadInsertAd();
  void loadRewardAd();
  // Both show methods use their advert pointer unchecked, so ShowInsert and ShowReward test it
  // first.
  void showInsertAd();
  void showRewardAd();
  // "True" when called on the thread that ran Init.
  std::string OnMain() const;

  int insert_load = -1;
  int reward_load = -1;
  // Held from OnLoad until the next load of the same kind disposes of it, so it stays set after
  // closing until then.
  std::shared_ptr<VideoAd> insert_ad;
  std::shared_ptr<VideoAd> reward_ad;
  std::thread::id MainThread;
};

}  // namespace chnl
