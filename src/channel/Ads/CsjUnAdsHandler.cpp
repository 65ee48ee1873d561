/*
 * Keeps one full-screen and one rewarded advert in stock and reports how each showing ended. Init
 * reads the ids and starts the SDK, whose answer triggers the first loads. From then on each kind
 * runs its own cycle: a load request sets its state to 0, the load listener moves it to 1 or back
 * to -1, a show hands the advert its listeners, and closing it reports to the caller and loads the
 * next. The listeners reach the handler through a Ref and do nothing for it once that yields null.
 */
#include "channel/Ads/CsjUnAdsHandler.h"

#include "channel/Base/LogTool.h"
#include "channel/Plat/PlatGeneric.h"
#include "engine/Device.h"

namespace chnl {
std::string CsjUnAdsHandler::OnMain() const { return std::this_thread::get_id() == MainThread ? "True" : "False"; }

// The states, thread id and slot ids must be in place before InitSDK, because in the editor the
// start-up answer arrives within that call and elsewhere the loads it triggers read them.
void CsjUnAdsHandler::Init(const JsonValue& settings) {
  insert_load = -1;
  reward_load = -1;
  MainThread = std::this_thread::get_id();
  key = SettingText(settings, "key");
  insert_id = SettingText(settings, "insert");
  reward_id = SettingText(settings, "reward");
  InitSDK();
}

// Only the application id and product name vary; the user segment and privacy settings are
// constants, the same for every player.
AdSdkConfig CsjUnAdsHandler::GetMediationConfig() const {
  AdSdkConfig config;
  config.app_id = key;
  config.app_name = AppEnv::ProductName();
  config.use_mediation = true;
  config.debug = true;
  // The vendor's local mediation configuration; the stand-in SDK reads none.
  config.mediation_config = "{}";
  config.segment.age = 18;
  config.segment.gender = "male";
  config.segment.custom = {{"customKey", "customValue"}};
  config.segment.channel = "channel";
  config.segment.sub_channel = "sub-channel";
  config.segment.user_id = "user";
  config.segment.user_value_group = "group";
  config.privacy.can_use_phone_state = false;
  config.privacy.can_use_location = false;
  config.privacy.latitude = 39.4;
  config.privacy.longitude = 115.7;
  config.privacy.may_use_oaid = false;
  config.privacy.limit_personal_ads = false;
  config.privacy.programmatic_recommend = false;
  config.privacy.forbid_caid = false;
  config.age_group = 0;
  config.paid = false;
  config.title_bar_theme = 0;
  config.keywords = "";
  return config;
}

void CsjUnAdsHandler::InitSDK() {
  // The editor never touches the SDK. The failure is reported at once, so start-up still runs
  // through to Back.
  if (AppEnv::IsEditor()) {
    SdkInitCallback(false, "编辑器下");
    return;
  }
  AdSdk& sdk = AdSdk::Current();
  sdk.Init(GetMediationConfig());
  // The answer may come after the handler has gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<CsjUnAdsHandler> self(this);
  sdk.Start([self](bool success, std::string message) {
    if (auto* h = self.Get()) h->SdkInitCallback(success, message);
  });
}

// The success flag goes to the log only. What decides a load is a non-empty slot id outside the
// editor, so a channel without a rewarded id, for example, loads just the full-screen advert.
void CsjUnAdsHandler::SdkInitCallback(bool success, const std::string& message) {
  LogTool::Norm(std::string("[CsjUn SdkInitCallback] success: ") + (success ? "True" : "False") +
                ", message: " + message);
  if (!insert_id.empty() && !AppEnv::IsEditor()) loadInsertAd();
  if (!reward_id.empty() && !AppEnv::IsEditor()) loadRewardAd();
  // Reached on every path, with or without loads, and without waiting for them to finish.
  Back();
}

void CsjUnAdsHandler::loadInsertAd() {
  // At most one advert of this kind is held, so the old one is disposed of before its reference is
  // dropped.
  if (insert_ad) {
    insert_ad->Dispose();
    insert_ad.reset();
  }
  // Set before the request, so that CanInsert and ShowInsert do not start a second load while this
  // one runs, and so that the listener's later 1 or -1 is not overwritten.
  insert_load = 0;
  AdSlot slot;
  slot.code_id = insert_id;
  slot.vertical = true;
  slot.scenario_id = "ScenarioId";
  slot.surface_view = false;
  slot.bid_notify = true;
  AdSdk::Current().LoadFullScreen(slot, std::make_shared<InsertAdLoadListener>(this), true);
}

// Follows the same steps as loadInsertAd, with its own state and advert, and adds the user and the
// reward's name and amount to the slot.
void CsjUnAdsHandler::loadRewardAd() {
  if (reward_ad) {
    reward_ad->Dispose();
    reward_ad.reset();
  }
  reward_load = 0;
  AdSlot slot;
  slot.code_id = reward_id;
  // The device identifier serves as the user id here, unlike the constant one in the SDK
  // configuration.
  slot.user_id = engine::Device::UniqueIdentifier();
  slot.vertical = true;
  slot.reward_name = "金币";
  slot.reward_amount = 1;
  slot.media_extra = "media_extra";
  slot.extras = {{"reward_extra", "sample"}, {"custom_data", "sample"}};
  slot.scenario_id = "reward-m-scenarioId";
  slot.bid_notify = true;
  slot.surface_view = false;
  AdSdk::Current().LoadReward(slot, std::make_shared<RewardAdLoadListener>(this), true);
}

// Asking also restocks. The state is copied first, so a call that finds -1 starts a load and still
// answers false; 0 answers false without a new request, and 1 answers true.
bool CsjUnAdsHandler::CanInsert() {
  int state = insert_load;
  if (state == -1) loadInsertAd();
  return state == 1;
}

// A failed load is tried again by the next call here or to ShowReward, not by a timer.
bool CsjUnAdsHandler::CanReward() {
  int state = reward_load;
  if (state == -1) loadRewardAd();
  return state == 1;
}

// The caller must have checked that insert_ad is set. The listeners go in before Show because the
// simulated advert picks up its play listener on entry and shows nothing without one.
void CsjUnAdsHandler::showInsertAd() {
  insert_ad->SetPlayListener(std::make_shared<InsertAdPlayListener>(this));
  insert_ad->SetDownloadListener(std::make_shared<AppDownloadListener>(this));
  insert_ad->SetEventListener(std::make_shared<AdInteractListener>());
  insert_ad->Show();
}

// Needs a non-null reward_ad, which ShowReward checks.
void CsjUnAdsHandler::showRewardAd() {
  reward_ad->SetPlayListener(std::make_shared<RewardAdPlayListener>(this));
  reward_ad->SetDownloadListener(std::make_shared<AppDownloadListener>(this));
  reward_ad->SetEventListener(std::make_shared<AdInteractListener>());
  reward_ad->Show();
}

// Returns true when an advert was put on show, and the result then follows on closing. Otherwise
// the caller is answered with None before false is returned, and a load is started if none is
// running, so that a later request can succeed.
bool CsjUnAdsHandler::ShowInsert(AdCallback call) {
  if (insert_load == 1 && insert_ad) {
    // Stored before the advert is shown, so the callback is in place whenever the play listener
    // reports.
    ad_call = std::move(call);
    showInsertAd();
    return true;
  }
  if (insert_load == -1) loadInsertAd();
  ad_call = std::move(call);
  DoShowback(AdvertCode::None);
  return false;
}

// Works like ShowInsert, but a showing can report from two places: OnReward with Reward and
// OnClose with None.
bool CsjUnAdsHandler::ShowReward(AdCallback call) {
  ad_call = std::move(call);
  if (reward_load == 1 && reward_ad) {
    showRewardAd();
    return true;
  }
  if (reward_load == -1) loadRewardAd();
  DoShowback(AdvertCode::None);
  return false;
}

// --- listeners

void CsjUnAdsHandler::InsertAdLoadListener::OnError(int, const std::string& message) {
  auto* h = handler.Get();
  if (!h) return;
  LogTool::Error("CsjUn OnFullScreenError: {0}  on main thread: {1}", message, h->OnMain());
  // Back to -1 without a new request, so a slot that keeps failing does not loop; the next
  // CanInsert or ShowInsert tries again.
  h->insert_load = -1;
}
void CsjUnAdsHandler::InsertAdLoadListener::OnLoad(std::shared_ptr<VideoAd> ad) {
  auto* h = handler.Get();
  if (!h) return;
  LogTool::Norm("CsjUn OnFullScreenAdLoad  on main thread: {0}", h->OnMain());
  h->insert_ad = std::move(ad);
  // The advert counts as ready from here on. The OnCached calls that follow are only logged.
  h->insert_load = 1;
}
void CsjUnAdsHandler::InsertAdLoadListener::OnCached() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnFullScreenVideoCached  on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::InsertAdLoadListener::OnCached(std::shared_ptr<VideoAd>) {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnFullScreenVideoCached  on main thread: {0}", h->OnMain());
}

void CsjUnAdsHandler::RewardAdLoadListener::OnError(int, const std::string& message) {
  auto* h = handler.Get();
  if (!h) return;
  LogTool::Error("CsjUn OnRewardError:{0} on main thread:{1}", message, h->OnMain());
  // As with the full-screen advert, the retry waits for the next query or show request.
  h->reward_load = -1;
}
void CsjUnAdsHandler::RewardAdLoadListener::OnLoad(std::shared_ptr<VideoAd> ad) {
  auto* h = handler.Get();
  if (!h) return;
  LogTool::Norm("CsjUn OnRewardVideoAdLoad on main thread: {0}", h->OnMain());
  h->reward_ad = std::move(ad);
  h->reward_load = 1;
}
void CsjUnAdsHandler::RewardAdLoadListener::OnCached() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnRewardVideoCached on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::RewardAdLoadListener::OnCached(std::shared_ptr<VideoAd>) {
  if (auto* h = handler.Get()) {
    LogTool::Norm("CsjUn OnRewardVideoCached RewardVideoAd ad on main thread: {0}", h->OnMain());
  }
}

// Gives an empty string when the handler or its advert is gone, so the log line can still be
// built.
std::string CsjUnAdsHandler::InsertAdPlayListener::GetEcpmInfo() const {
  auto* h = handler.Get();
  return h && h->insert_ad ? h->insert_ad->EcpmInfo() : std::string();
}
void CsjUnAdsHandler::InsertAdPlayListener::OnShow() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnFullScreenShow ecpm:{0} on main thread: {1}", GetEcpmInfo(), h->OnMain());
}
void CsjUnAdsHandler::InsertAdPlayListener::OnBarClick() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnFullScreenBarClick on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::InsertAdPlayListener::OnClose() {
  auto* h = handler.Get();
  if (!h) return;
  LogTool::Norm("CsjUn OnFullScreenClose on main thread: {0}", h->OnMain());
  // Cleared before the caller hears the result, so a CanInsert made from that callback does not
  // report the finished advert as ready.
  h->insert_load = -1;
  // Insert is reported on closing whether the video was watched or skipped, since OnVideoComplete
  // and OnSkip only log.
  h->DoShowback(AdvertCode::Insert);
  // Disposes of the advert just shown and requests the next.
  h->loadInsertAd();
}
void CsjUnAdsHandler::InsertAdPlayListener::OnVideoComplete() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnFullScreenComplete on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::InsertAdPlayListener::OnSkip() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnFullScreenSkip on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::InsertAdPlayListener::OnVideoError() {
  if (auto* h = handler.Get()) LogTool::Error("CsjUn OnFullScreenError on main thread: {0}", h->OnMain());
}

std::string CsjUnAdsHandler::RewardAdPlayListener::GetEcpmInfo() const {
  auto* h = handler.Get();
  return h && h->reward_ad ? h->reward_ad->EcpmInfo() : std::string();
}
void CsjUnAdsHandler::RewardAdPlayListener::OnShow() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnRewardShow ecpm:{0} on main thread: {1}", GetEcpmInfo(), h->OnMain());
}
void CsjUnAdsHandler::RewardAdPlayListener::OnBarClick() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnRewardBarClick on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::RewardAdPlayListener::OnClose() {
  auto* h = handler.Get();
  if (!h) return;
  LogTool::Norm("CsjUn OnRewardClose on main thread: {0}", h->OnMain());
  h->reward_load = -1;
  // The simulated advert sends OnReward before OnClose, so after a watched video this None follows
  // a Reward; after a skip it is the only report.
  h->DoShowback(AdvertCode::None);
  h->loadRewardAd();
}
void CsjUnAdsHandler::RewardAdPlayListener::OnSkip() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnRewardSkip on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::RewardAdPlayListener::OnVideoComplete() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnRewardComplete on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::RewardAdPlayListener::OnVideoError() {
  if (auto* h = handler.Get()) LogTool::Error("CsjUn OnRewardError on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::RewardAdPlayListener::OnReward(bool valid, int type, const std::string& extra) {
  auto* h = handler.Get();
  if (!h) return;
  LogTool::Norm("CsjUn OnRewardVerify:{0} rewardType:{1} extraInfo:{2} on main thread: {3}", valid, type, extra,
                h->OnMain());
  // Reported while the advert is still open. Its state stays 1 and the advert is kept until
  // OnClose.
  h->DoShowback(AdvertCode::Reward);
}

// Has no handler to check, so it logs without the thread note.
void CsjUnAdsHandler::AdInteractListener::OnAdEvent(int code, const std::string& map) {
  LogTool::Norm("CsjUn OnAdEvent code:{0}, map:{1}", code, map);
}

// Download progress is logged only; none of these methods changes a load state or answers the
// caller.
void CsjUnAdsHandler::AppDownloadListener::OnIdle() {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnIdle 下载未开始 on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::AppDownloadListener::OnActive(std::int64_t, std::int64_t, const std::string&,
                                                    const std::string&) {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnDownloadActive 下载中 on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::AppDownloadListener::OnPaused(std::int64_t, std::int64_t, const std::string&,
                                                    const std::string&) {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnDownloadPaused 下载暂停 on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::AppDownloadListener::OnFailed(std::int64_t, std::int64_t, const std::string&,
                                                    const std::string&) {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnDownloadFailed 下载失败 on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::AppDownloadListener::OnFinished(std::int64_t, const std::string&, const std::string&) {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnDownloadFinished 下载完成 on main thread: {0}", h->OnMain());
}
void CsjUnAdsHandler::AppDownloadListener::OnInstalled(const std::string&, const std::string&) {
  if (auto* h = handler.Get()) LogTool::Norm("CsjUn OnInstalled 安装完成 on main thread: {0}", h->OnMain());
}

}  // namespace chnl
