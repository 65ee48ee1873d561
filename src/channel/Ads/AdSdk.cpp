/*
 * Plays the part of an advertising SDK inside the process. A load request is logged in a list and
 * answered through MainQueue with an error or a new advert, and showing that advert either queues
 * a fixed series of play callbacks or puts up the countdown panel and queues them when it ends.
 * Each advert keeps a plain pointer to the SDK that made it and reads the outcome at show time, so
 * that SDK must outlive its adverts.
 */
#include "channel/Ads/AdSdk.h"

#include <cstdlib>
#include <cstring>

#include "channel/Ads/AdCountdownPanel.h"
#include "channel/Base/MainQueue.h"
#include "engine/Engine.h"

namespace chnl {
namespace {

std::unique_ptr<AdSdk>& Slot() {
  static std::unique_ptr<AdSdk> sdk = std::make_unique<SimAdSdk>();
  return sdk;
}

class SimVideoAd : public VideoAd, public std::enable_shared_from_this<SimVideoAd> {
 public:
  SimVideoAd(AdKind kind, SimAdSdk* sdk) : kind_(kind), sdk_(sdk) {}

  AdKind kind() const override { return kind_; }
  void SetPlayListener(std::shared_ptr<AdPlayListener> l) override { play_ = std::move(l); }
  void SetDownloadListener(std::shared_ptr<AdDownloadListener> l) override { download_ = std::move(l); }
  void SetEventListener(std::shared_ptr<AdEventListener> l) override { event_ = std::move(l); }
  void Dispose() override { disposed_ = true; }
  std::string EcpmInfo() const override { return "sim"; }

  void Show() override {
    if (disposed_ || !sdk_) return;
    ++sdk_->shows;
    // The local copy keeps the listener alive inside the queued callbacks, even if the advert is
    // released first.
    auto play = play_;
    if (!play) return;
    MainQueue::Post([play] { play->OnShow(); });
    SimAdOutcome outcome = sdk_->outcome;
    engine::Object* canvas = nullptr;
    if (outcome == SimAdOutcome::Panel) {
      if (auto* engine = engine::Engine::Current()) canvas = engine->FindObject("Canvas");
      if (!canvas) outcome = SimAdOutcome::Reward;
    }
    const bool reward = kind_ == AdKind::Reward;
    // The order matters to listeners: a watched rewarded advert gives OnVideoComplete, OnReward,
    // OnClose, and a skipped one OnSkip, OnClose.
    auto finish = [play, reward](bool watched) {
      if (watched) {
        play->OnVideoComplete();
        if (reward) play->OnReward(true, 0, "");
      } else {
        play->OnSkip();
      }
      play->OnClose();
    };
    if (outcome == SimAdOutcome::Panel) {
      AdCountdownPanel::Show(canvas, sdk_->countdown_seconds,
                             [finish](bool watched) { MainQueue::Post([finish, watched] { finish(watched); }); });
      return;
    }
    // Fail only stops loads, so an advert loaded before the outcome changed to Fail still counts
    // as watched.
    const bool watched = outcome != SimAdOutcome::Skip;
    MainQueue::Post([finish, watched] { finish(watched); });
  }

 private:
  AdKind kind_;
  SimAdSdk* sdk_;
  bool disposed_ = false;
  std::shared_ptr<AdPlayListener> play_;
  std::shared_ptr<AdDownloadListener> download_;
  std::shared_ptr<AdEventListener> event_;
};

}  // namespace

AdSdk& AdSdk::Current() { return *Slot(); }
// A null argument puts a fresh simulated SDK back. The old one is destroyed here, so references
// from an earlier Current no longer hold.
void AdSdk::Install(std::unique_ptr<AdSdk> sdk) { Slot() = sdk ? std::move(sdk) : std::make_unique<SimAdSdk>(); }

SimAdSdk::SimAdSdk() {
  // An unset or unknown value leaves the outcome at its Panel default.
  if (const char* env = std::getenv("TOLMAR_SIM_ADS")) {
    if (std::strcmp(env, "reward") == 0) outcome = SimAdOutcome::Reward;
    if (std::strcmp(env, "skip") == 0) outcome = SimAdOutcome::Skip;
    if (std::strcmp(env, "fail") == 0) outcome = SimAdOutcome::Fail;
    if (std::strcmp(env, "panel") == 0) outcome = SimAdOutcome::Panel;
  }
}

void SimAdSdk::Init(const AdSdkConfig& c) { config = c; }

void SimAdSdk::Start(StartCallback done) {
  ++start_calls;
  // The result is fixed at the request; changing start_ok before the callback runs has no effect.
  bool ok = start_ok;
  MainQueue::Post([done, ok] {
    if (done) done(ok, ok ? "simulated start" : "simulated start failure");
  });
}

void SimAdSdk::LoadFullScreen(const AdSlot& slot, std::shared_ptr<AdLoadListener> listener, bool) {
  Load(AdKind::FullScreen, slot, std::move(listener));
}

void SimAdSdk::LoadReward(const AdSlot& slot, std::shared_ptr<AdLoadListener> listener, bool) {
  Load(AdKind::Reward, slot, std::move(listener));
}

void SimAdSdk::Load(AdKind kind, const AdSlot& slot, std::shared_ptr<AdLoadListener> listener) {
  // Recorded before the listener and outcome checks, so failing loads are listed too.
  loads.push_back((kind == AdKind::Reward ? "reward " : "full ") + slot.code_id);
  if (!listener) return;
  if (outcome == SimAdOutcome::Fail) {
    MainQueue::Post([listener] { listener->OnError(40001, "simulated load failure"); });
    return;
  }
  auto ad = std::make_shared<SimVideoAd>(kind, this);
  MainQueue::Post([listener, ad] {
    listener->OnLoad(ad);
    listener->OnCached();
    listener->OnCached(ad);
  });
}

}  // namespace chnl
