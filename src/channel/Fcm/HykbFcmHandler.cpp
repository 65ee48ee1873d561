#include "channel/Fcm/HykbFcmHandler.h"

#include "channel/Base/MainQueue.h"
#include "channel/Plat/PlatGeneric.h"

namespace chnl {

void HykbFcmHandler::HykbFcmListenerProxy::OnSucceed(const std::string&) {
  engine::Ref<HykbFcmHandler> target = handler;
  MainQueue::Post([target] {
    if (auto* h = target.Get()) h->Succeeded();
  });
}

void HykbFcmHandler::HykbFcmListenerProxy::OnFailed(int code, const std::string&) {
  engine::Ref<HykbFcmHandler> target = handler;
  MainQueue::Post([target, code] {
    if (auto* h = target.Get()) h->Failed(code);
  });
}

void HykbFcmHandler::Init(const JsonValue& settings) {
  key = SettingText(settings, "key");
  Back();
}

void HykbFcmHandler::Call() {
  if (AppEnv::IsEditor()) {
    Back();
    return;
  }
  HykbSdk::Current().Init(key, HykbSdk::kScreenPortrait, std::make_shared<HykbFcmListenerProxy>(this));
}

void HykbFcmHandler::Succeeded() { Back(); }

void HykbFcmHandler::Failed(int code) {
  if (code >= 2001 && code <= 2005) PlatGeneric::ExitApp();
}

}  // namespace chnl
