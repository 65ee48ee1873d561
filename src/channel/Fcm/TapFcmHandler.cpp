#include "channel/Fcm/TapFcmHandler.h"

#include "channel/Base/LogTool.h"
#include "channel/Base/MainQueue.h"
#include "channel/Chnl/ChnlControl.h"
#include "channel/Plat/PlatGeneric.h"
#include "engine/Ref.h"

namespace chnl {

void TapFcmHandler::Init(const JsonValue& settings) {
  key = SettingText(settings, "key");
  token = SettingText(settings, "token");
  InitSDK();
}

void TapFcmHandler::InitSDK() {
  TapCoreOptions core{key, token};
  TapComplianceOptions compliance;
  compliance.show_switch_account = false;
  compliance.use_age_range = false;
  TapSdk& sdk = TapSdk::Current();
  sdk.Init(core, compliance);
  engine::Ref<TapFcmHandler> self(this);
  sdk.RegisterComplianceCallback([self](int code, std::string message) {
    MainQueue::Post([self, code, message = std::move(message)] {
      if (auto* h = self.Get()) h->OnCompliance(code, message);
    });
  });
  Back();
}

void TapFcmHandler::Call() {
  TapSdk::Current().StartCompliance(chnl_ctrl ? chnl_ctrl->OpenID() : std::string());
}

void TapFcmHandler::OnCompliance(int code, const std::string& message) {
  if (code == 500) {
    _complianced = true;
    Back();
  } else if (code == 1000 || code == 1100 || code == 9002) {
    PlatGeneric::ExitApp();
  }
  LogTool::Norm("TapFcm code: {0} error Message: {1}", code, message);
}

}  // namespace chnl
